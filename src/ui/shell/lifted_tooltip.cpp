/*
 * Raises a tooltip by taking over Qt's tooltip event: the filter, a child of the widget, shows the
 * text itself at the lifted place.
 */
#include "ui/shell/lifted_tooltip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace korvane {

LiftedTooltip::LiftedTooltip(QWidget* widget, int lift) : QObject(widget), lift_(lift) {
    widget->installEventFilter(this);
}

bool LiftedTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (widget->toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos() - QPoint(0, lift_), widget->toolTip(), widget);
    }
    // Returning true keeps the widget from showing the tooltip a second time at Qt's usual place.
    return true;
}

} // namespace korvane
