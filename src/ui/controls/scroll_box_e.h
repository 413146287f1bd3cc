#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

namespace korvane {

// A scroll area over content of a given size (the map's paint box) that scrolls while a
// thumb is dragged, scrolls by the bars' increments with the arrow keys and by 90 % of its
// height with Page Up and Page Down (on release), and reports every scroll request of its bars.
class TScrollBoxE : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The scroll request codes that OnScroll reports.
    enum ScrollCode {
        kLineUp = 0,
        kLineDown = 1,
        kPageUp = 2,
        kPageDown = 3,
        kThumbPosition = 4,
        kThumbTrack = 5,
        kTop = 6,
        kBottom = 7,
    };

    explicit TScrollBoxE(QWidget* parent = nullptr);

    // The size of what is scrolled; the bars cover whatever of it exceeds the client area.
    void SetContentSize(QSize size);
    QSize ContentSize() const { return contentSize_; }

    // The content pixel at the client area's top left.
    QPoint ScrollPosition() const;
    void SetScrollPosition(QPoint position);

    // Whether the content follows the thumb while it is dragged (true at creation).
    bool Scrolling() const { return scrolling_; }
    void SetScrolling(bool scrolling);

signals:
    // A scroll request of a bar, before the bar moves: `code` is a ScrollCode, `horizontal`
    // tells the bar.
    void OnScroll(int code, bool horizontal);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateBars();
    void ReportAction(int action, bool horizontal);

    QSize contentSize_;
    bool scrolling_ = true;
};

} // namespace korvane
