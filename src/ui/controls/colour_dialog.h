#pragma once

#include "core/controls/colour_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QSpinBox;

namespace korvane {

class ControlsDialogs;
class TFarbPa;

// The window "Farbe und Linienbreite auswählen" over a ColourDialogModel that the caller has
// activated: the colour grid FarbPa1 (foreground only), "Andere Farben" for any colour, and the
// line width SpinEdit1 in tenths of a point.
class ColourDialog : public ModelDialog<ColourDialogModel> {
    Q_OBJECT
public:
    ColourDialog(ColourDialogModel& model, ControlsDialogs& dialogs, QWidget* parent = nullptr);

protected:
    void ShowModel() override;

private:
    ControlsDialogs& controls_;
    TFarbPa* grid_;
    QSpinBox* width_;
};

} // namespace korvane
