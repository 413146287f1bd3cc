#pragma once

#include "core/calibration/screen_size_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLineEdit;

namespace korvane {

class Dialogs;

// The window "Bildschirmgröße" over a ScreenSizeDialogModel that the caller has activated:
// width (Edit1) and height (Edit2) in the unit the labels Label3 and Label4 name. It has no
// help button; F1 still asks for its topic.
class ScreenSizeDialog : public FormDialog {
    Q_OBJECT
public:
    ScreenSizeDialog(ScreenSizeDialogModel& model, Dialogs& dialogs, QWidget* parent = nullptr);

    void reject() override;

protected:
    void okClicked() override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit(ScreenSizeField field) const {
        return field == ScreenSizeField::Width ? width_ : height_;
    }
    void ShowModel();

    ScreenSizeDialogModel& model_;
    Dialogs& dialogs_;
    QLineEdit* width_;
    QLineEdit* height_;
};

} // namespace korvane
