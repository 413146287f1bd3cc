#include "ui/view/map_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/view/qt_canvas.h"

namespace korvane {

MapArea::MapArea(QWidget* parent) : TScrollBoxE(parent) {
    setObjectName("ScrollBoxE1");
    viewport()->setObjectName("PaintBox1");
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The image covers the whole viewport, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapArea::SetPainter(MapAreaPainter* painter) {
    painter_ = painter;
    RepaintMap();
}

void MapArea::SetPaintBoxSize(PixelSize size) {
    SetContentSize(QSize(size.width, size.height));
    RepaintMap();
}

PixelSize MapArea::PaintBoxSize() const {
    return {ContentSize().width(), ContentSize().height()};
}

PixelSize MapArea::ClientSize() const {
    return {viewport()->width(), viewport()->height()};
}

PixelPoint MapArea::Scroll() const {
    const QPoint position = ScrollPosition();
    return {position.x(), position.y()};
}

void MapArea::SetScroll(PixelPoint scroll) {
    SetScrollPosition(QPoint(scroll.x, scroll.y));
}

void MapArea::RepaintMap() {
    stale_ = true;
    viewport()->update();
}

void MapArea::RenderIfStale() {
    const QSize size = viewport()->size();
    const QPoint scroll = ScrollPosition();
    if (!stale_ && image_.size() == size && renderedScroll_ == scroll) {
        return;
    }
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
    }
    image_.fill(Qt::white);
    if (painter_ != nullptr && !size.isEmpty()) {
        QPainter painter(&image_);
        painter.translate(-scroll);
        QtCanvas canvas(painter);
        painter_->PaintMapArea(canvas, {scroll.x(), scroll.y()}, {size.width(), size.height()});
    }
    renderedScroll_ = scroll;
    stale_ = false;
}

void MapArea::DrawOnMap(const std::function<void(Canvas&)>& draw) {
    RenderIfStale();
    if (image_.isNull()) {
        return;
    }
    {
        QPainter painter(&image_);
        painter.translate(-renderedScroll_);
        QtCanvas canvas(painter);
        draw(canvas);
    }
    viewport()->update();
}

const QImage& MapArea::VisibleImage() {
    RenderIfStale();
    return image_;
}

void MapArea::paintEvent(QPaintEvent* /*event*/) {
    RenderIfStale();
    QPainter painter(viewport());
    painter.drawImage(0, 0, image_);
}

void MapArea::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void MapArea::resizeEvent(QResizeEvent* event) {
    TScrollBoxE::resizeEvent(event);
    stale_ = true;
}

QPoint MapArea::ToPaintBox(QPoint viewportPosition) const {
    return viewportPosition + ScrollPosition();
}

void MapArea::mousePressEvent(QMouseEvent* event) {
    emit MapMousePressed(ToPaintBox(event->position().toPoint()), event->button(), event->modifiers());
}

void MapArea::mouseMoveEvent(QMouseEvent* event) {
    emit MapMouseMoved(ToPaintBox(event->position().toPoint()), event->buttons(), event->modifiers());
}

void MapArea::mouseReleaseEvent(QMouseEvent* event) {
    emit MapMouseReleased(ToPaintBox(event->position().toPoint()), event->button(), event->modifiers());
}

void MapArea::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace korvane
