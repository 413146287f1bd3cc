/*
 * Builds the symbol list as fixed-size, owner-drawn rows. A CanvasItemDelegate calls
 * SymbolDialogModel::DrawItem for each row, the items carry no text, and a change of the current
 * row reaches the model as a click.
 */
#include "ui/calibration/symbol_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>

#include "ui/controls/canvas_item_delegate.h"

namespace korvane {

SymbolDialog::SymbolDialog(SymbolDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), list_(new QListWidget(this)) {
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setItemDelegate(new CanvasItemDelegate(
        SymbolDialogModel::kItemHeight,
        [](Canvas& canvas, const PixelRect& item, int row) {
            SymbolDialogModel::DrawItem(canvas, item, row);
        },
        list_));
    list_->setUniformItemSizes(true);
    // The empty items give the delegate one row each to draw.
    for (int item = 0; item < SymbolDialogModel::kItemCount; ++item) {
        list_->addItem(QString());
    }
    // The height fits every item plus the frame at the top and bottom, so with the scroll bars off
    // all items show. For example, 10 items of 20 pixels and a 1-pixel frame give 202.
    list_->setFixedHeight(SymbolDialogModel::kItemCount * SymbolDialogModel::kItemHeight +
                          2 * list_->frameWidth());
    list_->setFixedWidth(80);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // currentRowChanged also fires when ShowModel sets the row, which sends the model its own
    // index back.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { model_.ClickItem(row); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(StandardButtonColumn());
}

void SymbolDialog::ShowModel() {
    list_->setCurrentRow(model_.SelectedIndex());
    list_->setFocus();
}

} // namespace korvane
