/*
 * Shows a SearchDialogModel as a bold list of its entries with OK, Cancel and a delete button. A
 * click only tells the model the current row, and a double click passes the model's answer to
 * Finish. The delete button asks the model to delete, redraws, and closes the window when the
 * model reports it empty.
 */
#include "ui/editing/search_dialog.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

SearchDialog::SearchDialog(SearchDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), list_(new QListWidget(this)) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setUniformItemSizes(true);
    list_->setMinimumWidth(160);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { model_.ClickItem(row); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Finish(model_.DoubleClickItem(list_->row(item), dialogs_)); });

    auto* label = new QLabel(FromUtf8(SearchDialogModel::kIdentifierLabel), this);
    label->setObjectName(QStringLiteral("Label1"));
    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(list_);

    auto* buttons = new QVBoxLayout;
    AddOkButton(buttons);
    AddCancelButton(buttons);
    QPushButton* remove = AddButton(buttons, "Button3", SearchDialogModel::kDeleteButton.data());
    connect(remove, &QPushButton::clicked, this, [this] {
        // Delete returns true when no entry is left; ShowModel runs first so the list already
        // matches the model.
        const bool empty = model_.Delete();
        ShowModel();
        if (empty) {
            FormDialog::reject();
        }
    });
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void SearchDialog::ShowModel() {
    // The list is rebuilt only when its length differs from the model's, as after a delete has
    // removed one entry.
    if (list_->count() != static_cast<int>(model_.Entries().size())) {
        list_->clear();
        for (const std::string& entry : model_.Entries()) {
            list_->addItem(FromUtf8(entry));
        }
    }
    list_->setCurrentRow(model_.Selected());
    list_->setFocus();
}

} // namespace korvane
