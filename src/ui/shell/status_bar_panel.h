#pragma once

#include <QFrame>

#include <array>

#include "core/shell/status_panels.h"

class QLabel;

namespace korvane {

// The status bar (Panel2): five sunken panels in "Courier", legibly large, with the texts and
// tooltips the main window's core gives them; the position panel takes the width the others
// leave. A double click on a panel is reported.
class StatusBarPanel : public QFrame {
    Q_OBJECT
public:
    explicit StatusBarPanel(QWidget* parent = nullptr);

    void Apply(const StatusPanels& panels);
    QLabel* Panel(StatusPanel panel) const { return labels_[static_cast<std::size_t>(panel)]; }

signals:
    void panelDoubleClicked(korvane::StatusPanel panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, kStatusPanelCount> labels_{};
};

} // namespace korvane
