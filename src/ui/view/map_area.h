#pragma once

#include <QImage>

#include <functional>
#include <optional>

#include "core/view/canvas.h"
#include "ui/controls/scroll_box_e.h"

namespace korvane {

// Who paints the map: the main window, which knows the model and the view.
class MapAreaPainter {
public:
    virtual ~MapAreaPainter() = default;
    // Paints the visible part of the map, or of it only `part`. `canvas` takes paint-box
    // pixels and covers the rectangle at `scroll` of size `client`.
    virtual void PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client,
                              std::optional<PixelRect> part) = 0;
    // Whether a picture of the map, moved by whole pixels, shows what a paint at the new place
    // would: then scrolling moves the picture and paints only what comes into sight.
    virtual bool PictureMoves() const = 0;
};

// The map area (ScrollBoxE1 with its PaintBox1): a scroll box whose content is the paint box,
// as large as the zoomed map. Only the visible area exists as an image; it is painted again
// after resizing and RepaintMap, and the tools draw over it with DrawOnMap. Scrolling moves
// the picture and paints what comes into sight, where the painter allows it, and RepaintPart
// paints one part of it again: a million points cost a full paint only when the view or the
// map changes, not while the real-time plot follows a receiver. Mouse
// events are passed on in paint-box pixels; the second press of a quick double click, which
// Qt delivers as a double click, is passed on as the press it is.
class MapArea : public TScrollBoxE {
    Q_OBJECT
public:
    explicit MapArea(QWidget* parent = nullptr);

    // The painter stays owned by the caller and must outlive the widget or be unset.
    void SetPainter(MapAreaPainter* painter);

    // The zoomed map's size, at least the client area (PaintBoxSize of the view).
    void SetPaintBoxSize(PixelSize size);
    PixelSize PaintBoxSize() const;
    PixelSize ClientSize() const;
    PixelPoint Scroll() const;
    void SetScroll(PixelPoint scroll);

    // Paints the visible area again from the map (the map changed).
    void RepaintMap();
    // Paints the part `box` (paint-box pixels) again from the map; the rest stays.
    void RepaintPart(const PixelRect& box);
    // Draws over the picture as it stands, at once, in paint-box pixels: figures in not-xor
    // that the next call erases, points marked or set.
    void DrawOnMap(const std::function<void(Canvas&)>& draw);

    // The picture of the visible area as last painted.
    const QImage& VisibleImage();

signals:
    void MapMousePressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void MapMouseMoved(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void MapMouseReleased(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void RenderIfStale();
    // Moves the picture painted at renderedScroll_ to show `scroll`; false when nothing of it
    // would stay in sight.
    bool MovePicture(QPoint scroll);
    void Render(std::optional<PixelRect> part);
    QPoint ToPaintBox(QPoint viewportPosition) const;

    MapAreaPainter* painter_ = nullptr;
    QImage image_;
    QPoint renderedScroll_;
    bool stale_ = true;
};

} // namespace korvane
