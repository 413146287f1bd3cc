/*
 * A scroll area whose bars mirror a content size set from outside. UpdateBars derives ranges, page
 * steps and line steps from the viewport and runs on each content size change and resize. Bar
 * actions are translated into ScrollCode values and emitted through OnScroll, and a released thumb
 * reports kThumbPosition. Keys are handled by hand: arrows move by the line step on press, Page Up
 * and Page Down move the vertical bar on release.
 */
#include "ui/controls/scroll_box_e.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

#include "core/view/canvas.h"
#include "core/view/map_area_geometry.h"

namespace korvane {

TScrollBoxE::TScrollBoxE(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Both bars report through the same slot, told apart by the flag.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { ReportAction(action, true); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { ReportAction(action, false); });
    // A drag ends with kThumbPosition, after the kThumbTrack codes its SliderMove actions gave.
    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { emit OnScroll(kThumbPosition, true); });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { emit OnScroll(kThumbPosition, false); });
}

void TScrollBoxE::ReportAction(int action, bool horizontal) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        emit OnScroll(kLineUp, horizontal);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        emit OnScroll(kLineDown, horizontal);
        break;
    case QAbstractSlider::SliderPageStepSub:
        emit OnScroll(kPageUp, horizontal);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        emit OnScroll(kPageDown, horizontal);
        break;
    case QAbstractSlider::SliderMove:
        emit OnScroll(kThumbTrack, horizontal);
        break;
    case QAbstractSlider::SliderToMinimum:
        emit OnScroll(kTop, horizontal);
        break;
    case QAbstractSlider::SliderToMaximum:
        emit OnScroll(kBottom, horizontal);
        break;
    // Other actions, such as SliderNoAction, report nothing.
    default:
        break;
    }
}

void TScrollBoxE::SetContentSize(QSize size) {
    contentSize_ = size;
    UpdateBars();
}

QPoint TScrollBoxE::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TScrollBoxE::SetScrollPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void TScrollBoxE::SetScrolling(bool scrolling) {
    scrolling_ = scrolling;
    // With tracking off, a dragged thumb changes the value only when released, so the content
    // stays put during the drag.
    horizontalScrollBar()->setTracking(scrolling);
    verticalScrollBar()->setTracking(scrolling);
}

void TScrollBoxE::UpdateBars() {
    const QSize client = viewport()->size();
    // Line and page steps are held at 1 or more, so an empty viewport still gives valid steps.
    const PixelSize steps = ScrollIncrements({client.width(), client.height()});
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // The range is what exceeds the viewport: content 1000 wide in a 400 wide viewport gives 0 to
    // 600; smaller content gives 0 to 0 and the bar has nothing to scroll.
    horizontal->setRange(0, std::max(0, contentSize_.width() - client.width()));
    vertical->setRange(0, std::max(0, contentSize_.height() - client.height()));
    horizontal->setPageStep(std::max(1, client.width()));
    vertical->setPageStep(std::max(1, client.height()));
    horizontal->setSingleStep(std::max(1, steps.width));
    vertical->setSingleStep(std::max(1, steps.height));
}

void TScrollBoxE::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes both the ranges and the steps.
    UpdateBars();
}

// The arrows scroll by the bars' increments and then, like every other key, go on to whoever
// handles keys beyond the scroll box. The area's own key handling is left out: it would scroll
// a second time, and the page keys scroll only when they are let go.
void TScrollBoxE::keyPressEvent(QKeyEvent* event) {
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Left:
        // setValue clamps to the range, so an arrow at either end leaves the bar where it is.
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        break;
    default:
        break;
    }
    // QWidget's handler rather than the scroll area's, so the event stays unaccepted and travels
    // on to the parent.
    QWidget::keyPressEvent(event);
}

void TScrollBoxE::keyReleaseEvent(QKeyEvent* event) {
    QScrollBar* vertical = verticalScrollBar();
    // The step comes from the whole widget's height, bars and frame included, not the viewport's.
    const int step = PageScrollStep(height());
    switch (event->key()) {
    case Qt::Key_PageUp:
        vertical->setValue(vertical->value() - step);
        break;
    case Qt::Key_PageDown:
        vertical->setValue(vertical->value() + step);
        break;
    default:
        // Other keys get the area's own handling and keep whatever acceptance it gives them.
        QAbstractScrollArea::keyReleaseEvent(event);
        return;
    }
    event->accept();
}

} // namespace korvane
