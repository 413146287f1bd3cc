/*
 * Builds the status bar from the StatusPanelEntries table: one sunken fixed-pitch label per entry,
 * stored at its panel's index so that Panel can find it. Apply later copies each panel's text and
 * tooltip from the core's StatusPanels. An event filter on every label turns a double click into
 * panelDoubleClicked.
 */
#include "ui/shell/status_bar_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/base/legible_font.h"
#include "ui/base/qt_text.h"
#include "ui/shell/lifted_tooltip.h"

namespace korvane {

StatusBarPanel::StatusBarPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFixedHeight(kStatusBarHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const StatusPanelEntry& entry : StatusPanelEntries()) {
        auto* label = new QLabel(this);
        label->setObjectName(FromUtf8(entry.name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        QFont font(FromUtf8(kStatusPanelFont));
        // The TypeWriter hint and fixed pitch let Qt substitute a monospace face if the named
        // family is missing.
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setPixelSize(entry.fontPixels);
        label->setFont(WithLegibleCapitals(font));
        label->installEventFilter(this);
        new LiftedTooltip(label, kTooltipLift);
        // The position panel takes whatever width the window has beyond the panels' own.
        const bool takesTheRest = entry.panel == StatusPanel::Panel4;
        // Panel4 gets only a minimum width and stretch factor 1, so it grows with the window; the
        // other panels keep fixed widths at stretch 0.
        if (takesTheRest) {
            label->setMinimumWidth(entry.width);
        } else {
            label->setFixedWidth(entry.width);
        }
        layout->addWidget(label, takesTheRest ? 1 : 0);
        // Each label is stored at its panel's index, where Panel, Apply and eventFilter look it
        // up.
        labels_[static_cast<std::size_t>(entry.panel)] = label;
    }
}

void StatusBarPanel::Apply(const StatusPanels& panels) {
    for (const StatusPanelEntry& entry : StatusPanelEntries()) {
        QLabel* label = Panel(entry.panel);
        label->setText(FromUtf8(panels.Text(entry.panel)));
        label->setToolTip(FromUtf8(panels.Tooltip(entry.panel)));
    }
}

// Once the double-clicked label is found, the event is consumed; every other event and object
// passes on unchanged.
bool StatusBarPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const StatusPanelEntry& entry : StatusPanelEntries()) {
            if (watched == Panel(entry.panel)) {
                emit panelDoubleClicked(entry.panel);
                return true;
            }
        }
    }
    return false;
}

} // namespace korvane
