#pragma once

#include "core/calibration/scale_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLineEdit;
class QListWidget;

namespace korvane {

// The window "Maßstabseinstellung" over a ScaleDialogModel that the caller has activated: the
// scale number in Edit1 and the recent scales in ListBox1. A refused OK beeps through `dialogs`.
class ScaleDialog : public ModelDialog<ScaleDialogModel> {
    Q_OBJECT
public:
    ScaleDialog(ScaleDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // The scale, the list with its selection, and the focus on the scale.
    void ShowModel() override;

private:
    QLineEdit* edit_;
    QListWidget* list_;
};

} // namespace korvane
