#pragma once

#include "core/editing/search_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QListWidget;

namespace korvane {

// The window "Suchen" over a filled SearchDialogModel: the sorted identifiers of the current
// object's waypoints, OK (or a double click) to open one, "Löschen" to delete one.
class SearchDialog : public ModelDialog<SearchDialogModel> {
    Q_OBJECT
public:
    SearchDialog(SearchDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // The entries, the selected one and the focus on the list.
    void ShowModel() override;

private:
    QListWidget* list_;
};

} // namespace korvane
