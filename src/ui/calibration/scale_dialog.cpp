#include "ui/calibration/scale_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace korvane {

ScaleDialog::ScaleDialog(ScaleDialogModel& model, Dialogs& dialogs, QWidget* parent)
    : FormDialog(ScaleDialogModel::kCaption, ScaleDialogModel::kHelpContext, parent), model_(model),
      dialogs_(dialogs), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
    auto* label = new QLabel(Text(ScaleDialogModel::kLabel), this);
    label->setObjectName(QStringLiteral("Label1"));
    edit_->setObjectName(QStringLiteral("Edit1"));
    list_->setObjectName(QStringLiteral("ListBox1"));
    label->setBuddy(edit_);

    connect(edit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetEditText(text.toStdString()); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        model_.ClickItem(list_->row(item));
        ShowText(edit_, model_.EditText());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        CloseWhenChosen(model_.DoubleClickItem(list_->row(item), dialogs_));
    });

    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(edit_);
    fields->addWidget(list_);
    auto* buttons = new QVBoxLayout;
    AddOkButton(buttons);
    AddCancelButton(buttons);
    AddHelpButton(buttons);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    ShowText(edit_, model_.EditText());
    ShowList();
    list_->setCurrentRow(model_.SelectedIndex());
}

void ScaleDialog::ShowList() {
    list_->clear();
    for (const std::string& item : model_.ListItems()) {
        list_->addItem(Text(item));
    }
}

void ScaleDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    edit_->setFocus();
}

void ScaleDialog::okClicked() {
    CloseWhenChosen(model_.Ok(dialogs_));
}

void ScaleDialog::CloseWhenChosen(bool chosen) {
    if (chosen) {
        ShowList();
        accept();
    } else {
        edit_->setFocus();
    }
}

void ScaleDialog::reject() {
    model_.Cancel();
    FormDialog::reject();
}

} // namespace korvane
