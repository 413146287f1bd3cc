#pragma once

#include "core/controls/style_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace korvane {

// The window "Track und Waypoint Einstellungen" over a StyleDialogModel that the caller has
// activated: the objects in ListBox1, each entry drawn in its object's style by the model's
// rules; the buttons for colour and width, label font and symbol of the selected object; the
// check boxes for saving, line widths and transparent labels. A double click on an entry
// acts by where it lands: on the line sample, the name or the symbol.
class StyleDialog : public ModelDialog<StyleDialogModel> {
    Q_OBJECT
public:
    StyleDialog(StyleDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowModel() override;
    // The window opens in the middle of the screen.
    void showEvent(QShowEvent* event) override;

private:
    // The entries, the selection and the buttons as the model now has them.
    void ShowEntries();

    QListWidget* list_;
    QPushButton* colours_;
    QPushButton* font_;
    QPushButton* symbol_;
    QCheckBox* save_;
    QCheckBox* lineWidths_;
    QCheckBox* transparent_;
};

} // namespace korvane
