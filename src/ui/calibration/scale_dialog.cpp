/*
 * Builds the scale window's widgets and keeps them in step with ScaleDialogModel. Typed text goes
 * to the model. A click on a list item lets the model take the row, and the model's text is then
 * copied back into the edit. A double click hands the model's result to Finish. ShowModel writes
 * the edit, the list and its selection from the model, so the model alone holds the shown values.
 */
#include "ui/calibration/scale_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

ScaleDialog::ScaleDialog(ScaleDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
    auto* label = new QLabel(FromUtf8(ScaleDialogModel::kLabel), this);
    label->setObjectName(QStringLiteral("Label1"));
    edit_->setObjectName(QStringLiteral("Edit1"));
    list_->setObjectName(QStringLiteral("ListBox1"));
    label->setBuddy(edit_);

    // textEdited fires only on user typing, not when the text is set in code, so writing the
    // model's text back does not feed it into SetEditText again.
    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetEditText(text.toStdString()); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        model_.ClickItem(list_->row(item));
        // The click can change the model's text, so the edit is refreshed here from the model.
        ShowText(edit_, model_.EditText());
    });
    // A double click chooses and may close at once: the model's result goes straight to Finish,
    // and dialogs_ lets the model answer a refusal.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Finish(model_.DoubleClickItem(list_->row(item), dialogs_)); });

    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(edit_);
    fields->addWidget(list_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(StandardButtonColumn());
}

void ScaleDialog::ShowModel() {
    ShowText(edit_, model_.EditText());
    // The list only grows while the window is open. Its items are updated in place: this runs
    // inside the double click of an item, which must not be deleted under Qt's feet.
    const std::vector<std::string>& items = model_.ListItems();
    for (std::size_t row = 0; row < items.size(); ++row) {
        if (row < static_cast<std::size_t>(list_->count())) {
            list_->item(static_cast<int>(row))->setText(FromUtf8(items[row]));
        } else {
            list_->addItem(FromUtf8(items[row]));
        }
    }
    list_->setCurrentRow(model_.SelectedIndex());
    edit_->setFocus();
}

} // namespace korvane
