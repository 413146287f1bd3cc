/*
 * Paints each list item by letting the stored draw function render through a Canvas onto an
 * off-screen image the size of the item. The image is then copied into the view, with a dotted
 * frame added when the item is selected.
 */
#include "ui/controls/canvas_item_delegate.h"

#include <QImage>
#include <QPainter>

#include "ui/view/qt_canvas.h"

namespace korvane {

void CanvasItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QImage image(option.rect.size(), QImage::Format_RGB32);
    {
        // The inner scope ends the image's painter before the image is drawn, as the image must
        // not be used while a QPainter is active on it.
        QPainter imagePainter(&image);
        QtCanvas canvas(imagePainter);
        draw_(canvas, {0, 0, image.width(), image.height()}, index.row());
    }
    painter->drawImage(option.rect.topLeft(), image);
    if ((option.state & QStyle::State_Selected) != 0) {
        painter->save();
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The -1 adjustment keeps the 1-pixel frame inside the item. An 80 by 20 item is framed on
        // pixels 0 to 79 by 0 to 19.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

QSize CanvasItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const {
    // The width follows the view's option; only the height is fixed.
    return {option.rect.width(), itemHeight_};
}

} // namespace korvane
