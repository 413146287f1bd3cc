#pragma once

#include "core/calibration/screen_size_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLineEdit;

namespace korvane {

// The window "Bildschirmgröße" over a ScreenSizeDialogModel that the caller has activated:
// width (Edit1) and height (Edit2) in the unit the labels Label3 and Label4 name. It has no
// help button; F1 still asks for its topic.
class ScreenSizeDialog : public ModelDialog<ScreenSizeDialogModel> {
    Q_OBJECT
public:
    ScreenSizeDialog(ScreenSizeDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override; // also selects the width
    // Both sizes and the focus.
    void ShowModel() override;

private:
    QLineEdit* Edit(ScreenSizeField field) const {
        return field == ScreenSizeField::Width ? width_ : height_;
    }

    QLineEdit* width_;
    QLineEdit* height_;
};

} // namespace korvane
