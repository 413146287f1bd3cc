#pragma once

#include "core/calibration/symbol_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QListWidget;

namespace korvane {

// The window "Symbol ändern" over a SymbolDialogModel that the caller has activated: the list
// ListBox1 of the waypoint symbols, each item drawn by the model's rules.
class SymbolDialog : public ModelDialog<SymbolDialogModel> {
    Q_OBJECT
public:
    SymbolDialog(SymbolDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // The selected item and the focus on the list.
    void ShowModel() override;

private:
    QListWidget* list_;
};

} // namespace korvane
