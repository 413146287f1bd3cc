#pragma once

#include <QWidget>

#include <array>

#include "core/gps/realtime_labels.h"

class QLabel;

namespace korvane {

// The "Autopilot" window (TBtnREalTime): a small window that stays on top of the main window
// while the real-time plot runs, with course, speed, altitude and error estimate. A value the
// last cycle did not deliver keeps its text in white, invisible on the white window.
class TBtnREalTime : public QWidget {
    Q_OBJECT
public:
    explicit TBtnREalTime(QWidget* mainWindow);

    // Shows the window with its right edge 5 pixels left of the main window's right edge and its
    // top 80 pixels below the main window's top.
    void ShowPlaced();
    void ShowValues(const RealtimeLabels& labels);

    // The value labels in the order of their rows: track, speed, altitude, error estimate.
    QLabel* Value(int row) const { return values_[static_cast<std::size_t>(row)]; }

signals:
    // F1: the window's help topic.
    void helpRequested(int context);
    // A tick has shown its values.
    void valuesShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* mainWindow_;
    std::array<QLabel*, 4> values_{};
};

} // namespace korvane
