#include "ui/calibration/symbol_dialog.h"

#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

// Draws a symbol item through the model onto an image of the item's size, so its pixels are
// the canvas's exact pixels; the item that has the choice gets a dotted frame.
class SymbolItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QImage image(option.rect.size(), QImage::Format_RGB32);
        {
            QPainter imagePainter(&image);
            QtCanvas canvas(imagePainter);
            SymbolDialogModel::DrawItem(canvas, {0, 0, image.width(), image.height()}, index.row());
        }
        painter->drawImage(option.rect.topLeft(), image);
        if ((option.state & QStyle::State_Selected) != 0) {
            painter->save();
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override {
        return {option.rect.width(), SymbolDialogModel::kItemHeight};
    }
};

} // namespace

SymbolDialog::SymbolDialog(SymbolDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), list_(new QListWidget(this)) {
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setItemDelegate(new SymbolItemDelegate(list_));
    list_->setUniformItemSizes(true);
    for (int item = 0; item < SymbolDialogModel::kItemCount; ++item) {
        list_->addItem(QString());
    }
    list_->setFixedHeight(SymbolDialogModel::kItemCount * SymbolDialogModel::kItemHeight +
                          2 * list_->frameWidth());
    list_->setFixedWidth(80);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
