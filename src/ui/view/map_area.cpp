/*
 * Shows the map in a scroll area as a single image the size of the viewport, painted through a
 * MapAreaPainter in paint-box coordinates. Every path that reads or changes that image
 * (paintEvent, RepaintPart, DrawOnMap, VisibleImage) first calls RenderIfStale. RenderIfStale
 * either paints the whole image again or, when only the scroll changed and the painter allows it,
 * shifts the pixels and paints just the uncovered bands. RepaintMap and resizeEvent set stale_ to
 * force a whole paint. Scrolling only asks for an update; the next paint compares ScrollPosition
 * with renderedScroll_ to find how far to move.
 */
#include "ui/view/map_area.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <cstring>

#include "ui/view/qt_canvas.h"

namespace korvane {

MapArea::MapArea(QWidget* parent) : TScrollBoxE(parent) {
    setObjectName("ScrollBoxE1");
    viewport()->setObjectName("PaintBox1");
    // Mouse tracking sends moves with no button pressed to mouseMoveEvent too, so MapMouseMoved
    // also fires while the pointer only hovers.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The image covers the whole viewport, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapArea::SetPainter(MapAreaPainter* painter) {
    // The painter is not owned; the repaint makes the picture come from the new painter, or leaves
    // it plain white when the painter is null.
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
    // Nothing has changed since the last paint: same size, same scroll and not stale, so the image
    // stands as it is.
    if (!stale_ && image_.size() == size && renderedScroll_ == scroll) {
        return;
    }
    // A move is tried only on an image that is still valid and of the same size; a stale or
    // resized image must be painted whole. MovePicture also refuses a jump of a whole viewport.
    const bool moved = !stale_ && image_.size() == size && painter_ != nullptr && painter_->PictureMoves() &&
                       MovePicture(scroll);
    if (!moved) {
        if (image_.size() != size) {
            image_ = QImage(size, QImage::Format_RGB32);
        }
        // This is set before Render, because Render translates the painter by renderedScroll_.
        renderedScroll_ = scroll;
        Render(std::nullopt);
    }
    stale_ = false;
}

bool MapArea::MovePicture(QPoint scroll) {
    const int dx = scroll.x() - renderedScroll_.x();
    const int dy = scroll.y() - renderedScroll_.y();
    const int width = image_.width();
    const int height = image_.height();
    // A jump of at least a whole width or height leaves no old pixel in sight, so the caller
    // paints everything.
    if (std::abs(dx) >= width || std::abs(dy) >= height) {
        return false;
    }
    // The pixel at (x, y) of the picture came from (x + dx, y + dy) of the one before.
    const qsizetype rowBytes = static_cast<qsizetype>(width - std::abs(dx)) * 4;
    const int fromX = std::max(dx, 0);
    const int toX = std::max(-dx, 0);
    const auto moveRow = [&](int y) {
        std::memmove(image_.scanLine(y) + toX * 4, image_.constScanLine(y + dy) + fromX * 4, rowBytes);
    };
    // Rows are copied in the order that reads each source row before it is overwritten: top down
    // when the source lies below (dy > 0), bottom up otherwise. When dy is 0, memmove handles the
    // overlap within a row.
    if (dy > 0) {
        for (int y = 0; y < height - dy; ++y) {
            moveRow(y);
        }
    } else {
        for (int y = height - 1; y >= -dy; --y) {
            moveRow(y);
        }
    }
    renderedScroll_ = scroll;
    // What came into sight: a band of rows across the whole width, then a band of columns
    // beside the rows that stayed.
    const int left = scroll.x();
    const int top = scroll.y();
    const PixelRect rows = dy > 0 ? PixelRect{left, top + height - dy, left + width, top + height}
                                  : PixelRect{left, top, left + width, top - dy};
    const int keptTop = dy > 0 ? top : top - dy;
    const int keptBottom = dy > 0 ? top + height - dy : top + height;
    // The column band covers only the kept rows, so the corner that is also in the row band is not
    // painted twice.
    const PixelRect columns = dx > 0 ? PixelRect{left + width - dx, keptTop, left + width, keptBottom}
                                     : PixelRect{left, keptTop, left - dx, keptBottom};
    for (const PixelRect& part : {rows, columns}) {
        // A band is empty when dx or dy is 0, and it is then skipped.
        if (!part.Empty()) {
            Render(part);
        }
    }
    return true;
}

void MapArea::Render(std::optional<PixelRect> part) {
    // A whole paint starts from white; a partial paint goes over the pixels already in the image.
    if (!part) {
        image_.fill(Qt::white);
    }
    const QSize size = image_.size();
    if (painter_ != nullptr && !size.isEmpty()) {
        QPainter painter(&image_);
        // After the translation, the image's pixel (0, 0) is paint-box point renderedScroll_, so
        // painters and DrawOnMap callers work in paint-box pixels.
        painter.translate(-renderedScroll_);
        QtCanvas canvas(painter);
        painter_->PaintMapArea(canvas, {renderedScroll_.x(), renderedScroll_.y()},
                               {size.width(), size.height()}, part);
    }
}

void MapArea::RepaintPart(const PixelRect& box) {
    // The image is brought up to date first, so the part lands on a picture at the current scroll
    // and not on one a later move would shift.
    RenderIfStale();
    const PixelRect visible{renderedScroll_.x(), renderedScroll_.y(), renderedScroll_.x() + image_.width(),
                            renderedScroll_.y() + image_.height()};
    if (!box.Intersects(visible)) {
        return;
    }
    Render(box);
    viewport()->update();
}

void MapArea::DrawOnMap(const std::function<void(Canvas&)>& draw) {
    RenderIfStale();
    // An empty viewport leaves image_ null, so there is nothing to draw on.
    if (image_.isNull()) {
        return;
    }
    {
        // The painter ends with this block, before update asks for a repaint from the image.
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

// This replaces the default, which would scroll the viewport's pixels itself. Here the next
// paintEvent moves image_ through RenderIfStale instead.
void MapArea::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void MapArea::resizeEvent(QResizeEvent* event) {
    TScrollBoxE::resizeEvent(event);
    // Marking the image stale makes the next RenderIfStale paint it whole at the new size rather
    // than move the old picture.
    stale_ = true;
}

QPoint MapArea::ToPaintBox(QPoint viewportPosition) const {
    return viewportPosition + ScrollPosition();
}

void MapArea::mousePressEvent(QMouseEvent* event) {
    // The event's position is in viewport pixels; ToPaintBox adds the scroll position.
    emit MapMousePressed(ToPaintBox(event->position().toPoint()), event->button(), event->modifiers());
}

void MapArea::mouseMoveEvent(QMouseEvent* event) {
    emit MapMouseMoved(ToPaintBox(event->position().toPoint()), event->buttons(), event->modifiers());
}

void MapArea::mouseReleaseEvent(QMouseEvent* event) {
    emit MapMouseReleased(ToPaintBox(event->position().toPoint()), event->button(), event->modifiers());
}

void MapArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // The event is forwarded unchanged, so MapMousePressed carries the double click's button,
    // position and modifiers.
    mousePressEvent(event);
}

} // namespace korvane
