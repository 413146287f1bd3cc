#include "ui/shell/status_bar_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/base/qt_text.h"
#include "ui/shell/lifted_tooltip.h"

namespace korvane {

StatusBarPanel::StatusBarPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFixedHeight(kStatusBarHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const StatusPanelSpec& spec : StatusPanelSpecs()) {
        auto* label = new QLabel(this);
        label->setObjectName(FromUtf8(spec.name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(spec.width);
        label->setIndent(2);
        QFont font(FromUtf8(kStatusPanelFont));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(spec.fontPixels);
        label->setFont(font);
        label->installEventFilter(this);
        new LiftedTooltip(label, kTooltipLift);
        layout->addWidget(label);
        labels_[static_cast<std::size_t>(spec.panel)] = label;
    }
    layout->addStretch();
}

void StatusBarPanel::Apply(const StatusPanels& panels) {
    for (const StatusPanelSpec& spec : StatusPanelSpecs()) {
        QLabel* label = Panel(spec.panel);
        label->setText(FromUtf8(panels.Text(spec.panel)));
        label->setToolTip(FromUtf8(panels.Tooltip(spec.panel)));
    }
}

bool StatusBarPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const StatusPanelSpec& spec : StatusPanelSpecs()) {
            if (watched == Panel(spec.panel)) {
                emit panelDoubleClicked(spec.panel);
                return true;
            }
        }
    }
    return false;
}

} // namespace korvane
