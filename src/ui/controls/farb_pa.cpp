/*
 * Wraps a ColourGrid in a Qt widget. Mouse and key events are turned into the grid's own button
 * and key values, the grid reports what changed, and the widget repaints and emits OnChange,
 * ForegroundPicked or OnClick. Painting draws the grid through a QtCanvas with the widget's focus
 * state and font. The setters forward to the grid and repaint. Those that move the foreground or
 * background go through Changed, which emits OnChange only when the grid reports a change. Resizes
 * and ordering changes refit the widget to the grid's control size.
 */
#include "ui/controls/farb_pa.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

FontSpec CanvasFontOf(const QFont& font) {
    FontSpec canvasFont;
    canvasFont.name = font.family().toStdString();
    // QFont gives -1 for pointSize when the size was set in pixels; then the pixel size is taken
    // with the pixel unit.
    if (font.pointSize() > 0) {
        canvasFont.size = font.pointSize();
    } else {
        canvasFont.size = font.pixelSize();
        canvasFont.unit = FontUnit::Pixels;
    }
    // Bold and italic become bit flags; no other font attribute is carried over.
    canvasFont.style =
        static_cast<std::uint8_t>((font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0));
    return canvasFont;
}

// Keys the grid does not handle give nullopt, and keyPressEvent then tries the typed character.
std::optional<GridKey> GridKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    case Qt::Key_Up:
        return GridKey::Up;
    case Qt::Key_Down:
        return GridKey::Down;
    case Qt::Key_Home:
        return GridKey::Home;
    case Qt::Key_End:
        return GridKey::End;
    case Qt::Key_Space:
        return GridKey::Space;
    default:
        return std::nullopt;
    }
}

// Any other button gives nullopt, and the press is passed to QWidget.
std::optional<GridButton> GridButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return GridButton::Left;
    case Qt::RightButton:
        return GridButton::Right;
    default:
        return std::nullopt;
    }
}

PixelPoint PointOf(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    return {at.x(), at.y()};
}

} // namespace

TFarbPa::TFarbPa(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FarbPa1"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    resize(100, 100);
    // The grid starts with the widget's own size; resizeEvent keeps the two equal after that.
    grid_.SetClientSize({100, 100});
}

QSize TFarbPa::sizeHint() const {
    const PixelSize size = grid_.ControlSize();
    return {size.width, size.height};
}

void TFarbPa::SetGridOrdering(TGridOrdering ordering) {
    grid_.SetGridOrdering(ordering);
    // A new ordering can change the grid's size, so the widget is fitted to it again.
    FitToCells();
    update();
}

void TFarbPa::SetForegroundIndex(int index) {
    Changed(grid_.SetForegroundIndex(index));
}

void TFarbPa::SetBackgroundIndex(int index) {
    Changed(grid_.SetBackgroundIndex(index));
}

void TFarbPa::SetForegroundEnabled(bool enabled) {
    grid_.SetForegroundEnabled(enabled);
    update();
}

void TFarbPa::SetBackgroundEnabled(bool enabled) {
    grid_.SetBackgroundEnabled(enabled);
    update();
}

void TFarbPa::SetSelection(int index) {
    grid_.SetSelection(index);
    update();
}

void TFarbPa::SetCtl3D(bool ctl3D) {
    grid_.SetCtl3D(ctl3D);
    update();
}

// update runs in either case, because a call can change what is drawn without changing the index.
void TFarbPa::Changed(bool changed) {
    update();
    if (changed) {
        emit OnChange();
    }
}

void TFarbPa::FitToCells() {
    const PixelSize size = grid_.ControlSize();
    // updateGeometry tells the layout that sizeHint, which is the grid's control size, may have
    // changed.
    updateGeometry();
    // Resizing only on a difference lets the nested call from resizeEvent stop once the widget has
    // the grid's size.
    if (width() != size.width || height() != size.height) {
        resize(size.width, size.height);
    }
}

void TFarbPa::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QtCanvas canvas(painter);
    grid_.Paint(canvas, hasFocus(), CanvasFontOf(font()));
}

void TFarbPa::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid_.SetClientSize({width(), height()});
    FitToCells();
}

void TFarbPa::mousePressEvent(QMouseEvent* event) {
    const std::optional<GridButton> button = GridButtonOf(event->button());
    if (!button) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only a widget that accepts tab focus takes the focus on a click; the StrongFocus set in the
    // constructor does.
    if ((focusPolicy() & Qt::TabFocus) != 0) {
        setFocus(Qt::MouseFocusReason);
    }
    const PixelPoint at = PointOf(event);
    Changed(grid_.MouseDown(*button, at));
    // ForegroundPicked is sent for every left press on a cell, even when the index did not change,
    // so re-clicking the marked cell still chooses it.
    if (*button == GridButton::Left && grid_.ForegroundEnabled() && grid_.CellAt(at)) {
        emit ForegroundPicked(grid_.ForegroundIndex());
    }
}

void TFarbPa::mouseMoveEvent(QMouseEvent* event) {
    Changed(grid_.MouseMove(PointOf(event)));
}

void TFarbPa::mouseReleaseEvent(QMouseEvent* event) {
    grid_.MouseUp();
    // The grid is told of every release, but OnClick needs the left button released inside the
    // widget.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit OnClick();
    }
}

void TFarbPa::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<GridKey> key = GridKeyOf(event->key())) {
        grid_.KeyDown(*key);
        update();
        return;
    }
    const QString text = event->text();
    // Only a single ASCII character goes to KeyPress; anything else falls through to QWidget.
    if (text.size() == 1 && text.at(0).unicode() < 128) {
        const char key = static_cast<char>(text.at(0).unicode());
        const ColourGrid::KeyOutcome outcome = grid_.KeyPress(key);
        // A character the grid does not take as a click also falls through to QWidget below.
        if (outcome.clicked) {
            Changed(outcome.changed);
            // F or f, in either case, also sends ForegroundPicked while foreground choosing is on.
            if ((key == 'F' || key == 'f') && grid_.ForegroundEnabled()) {
                emit ForegroundPicked(grid_.ForegroundIndex());
            }
            emit OnClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TFarbPa::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Paint receives hasFocus, so both gaining and losing the focus repaint.
    update();
}

void TFarbPa::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace korvane
