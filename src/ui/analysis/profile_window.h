#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "core/analysis/track_profile.h"

class QComboBox;
class QLabel;

namespace korvane {

// The graph of the profile window: it paints what TrackProfile draws and passes the mouse to it.
class ProfileGraph : public QWidget {
    Q_OBJECT
public:
    ProfileGraph(TrackProfile& profile, QWidget* parent);

signals:
    // The point under the mouse changed.
    void hoverChanged();
    // Dragging over the graph marked points on the map.
    void marksChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TrackProfile& profile_;
    QImage image_;
};

// The window "Profil": the current object's tracks as a graph over distance or time, the values
// of the point under the mouse, and the figures of the whole object and of its marked part. It
// does not keep the main window from taking input; the main window calls Refresh after every
// action, and the window follows edits, undo and the real-time recording from there.
class ProfileWindow : public QWidget {
    Q_OBJECT
public:
    ProfileWindow(TrackProfile& profile, QWidget* mainWindow);

    // Takes the document as it now stands and shows it.
    void Refresh();
    // Shows the window beside the main window the first time, brings it to the front after.
    void ShowPlaced();

    ProfileGraph* Graph() const { return graph_; }

signals:
    // F1 or the help button: the window's help topic.
    void helpRequested(int context);
    // Points were marked from the graph; the main window shows its state.
    void marksChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowTexts();
    // The values of the point under the mouse, or how to use the graph.
    void ShowHoverText();

    TrackProfile& profile_;
    QWidget* mainWindow_;
    QLabel* objectLabel_;
    QComboBox* modeBox_;
    ProfileGraph* graph_;
    QLabel* hoverLabel_;
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> wholeValues_;
    std::vector<QLabel*> markedValues_;
    bool placed_ = false;
};

} // namespace korvane
