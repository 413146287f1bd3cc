#pragma once

#include <QStyledItemDelegate>

#include <functional>

#include "core/view/canvas.h"

namespace korvane {

// The items of an owner-drawn list: each is drawn by `draw` (the row and the item's box, from
// 0, 0) onto an image of the item's size, so its pixels are the canvas's exact pixels; the
// selected item gets a dotted frame. Every item is `itemHeight` pixels high.
class CanvasItemDelegate : public QStyledItemDelegate {
public:
    using Draw = std::function<void(Canvas& canvas, const PixelRect& item, int row)>;

    CanvasItemDelegate(int itemHeight, Draw draw, QObject* parent)
        : QStyledItemDelegate(parent), itemHeight_(itemHeight), draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int itemHeight_;
    Draw draw_;
};

} // namespace korvane
