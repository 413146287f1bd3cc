#pragma once

#include "core/editing/object_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLineEdit;
class QListWidget;

namespace korvane {

// The window "Objekt auswählen" over an activated ObjectDialogModel: the read-only name field
// Edit1 and the list ListBox1 of the loaded objects, each entry drawn in its object's colour.
class ObjectDialog : public ModelDialog<ObjectDialogModel> {
    Q_OBJECT
public:
    ObjectDialog(ObjectDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // The name in its colour, the selected entry and the focus on the list.
    void ShowModel() override;

private:
    QLineEdit* name_;
    QListWidget* list_;
};

} // namespace korvane
