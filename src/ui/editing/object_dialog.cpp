/*
 * Shows an ObjectDialogModel as a name field and a list whose rows are blank items that the model
 * paints itself through a CanvasItemDelegate. A change of the current row goes to the model first,
 * and ShowModel then reads back the name, its colour and the selection. A double click hands the
 * model's answer to Finish.
 */
#include "ui/editing/object_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"
#include "ui/controls/canvas_item_delegate.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

ObjectDialog::ObjectDialog(ObjectDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), name_(new QLineEdit(this)), list_(new QListWidget(this)) {
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setReadOnly(true);
    list_->setObjectName(QStringLiteral("ListBox1"));
    // The delegate paints every row by calling DrawItem with the row number, so the items need no
    // text; kItemHeight gives each row its height.
    list_->setItemDelegate(new CanvasItemDelegate(
        ObjectDialogModel::kItemHeight,
        [this](Canvas& canvas, const PixelRect& item, int row) { model_.DrawItem(canvas, item, row); }, list_));
    list_->setUniformItemSizes(true);
    list_->setMinimumWidth(200);
    // One empty item per model entry keeps row numbers equal to entry indices.
    for (std::size_t entry = 0; entry < model_.Entries().size(); ++entry) {
        list_->addItem(QString());
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.ClickItem(row);
        ShowModel();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Finish(model_.DoubleClickItem(list_->row(item), dialogs_)); });

    auto* label = new QLabel(FromUtf8(ObjectDialogModel::kNameLabel), this);
    label->setObjectName(QStringLiteral("Label1"));
    auto* fields = new QVBoxLayout;
    fields->addWidget(label);
    fields->addWidget(name_);
    fields->addWidget(list_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(StandardButtonColumn());
}

void ObjectDialog::ShowModel() {
    name_->setText(FromUtf8(model_.NameText()));
    QPalette palette = name_->palette();
    palette.setColor(QPalette::Text, ToQColor(model_.NameColour()));
    name_->setPalette(palette);
    // Setting the row emits currentRowChanged, which calls ClickItem and ShowModel again; the
    // comparison ends that loop once the list agrees with the model.
    if (list_->currentRow() != model_.Selected()) {
        list_->setCurrentRow(model_.Selected());
    }
    list_->setFocus();
}

} // namespace korvane
