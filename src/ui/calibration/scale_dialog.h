#pragma once

#include "core/calibration/scale_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLineEdit;
class QListWidget;

namespace korvane {

class Dialogs;

// The window "Maßstabseinstellung" over a ScaleDialogModel that the caller has activated: the
// scale number in Edit1 and the recent scales in ListBox1. A refused OK beeps through `dialogs`.
class ScaleDialog : public FormDialog {
    Q_OBJECT
public:
    ScaleDialog(ScaleDialogModel& model, Dialogs& dialogs, QWidget* parent = nullptr);

    void reject() override;

protected:
    void okClicked() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowList();
    void CloseWhenChosen(bool chosen);

    ScaleDialogModel& model_;
    Dialogs& dialogs_;
    QLineEdit* edit_;
    QListWidget* list_;
};

} // namespace korvane
