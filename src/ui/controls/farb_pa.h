#pragma once

#include <QWidget>

#include "core/controls/colour_grid.h"

namespace korvane {

// The colour grid (TFarbPa): 16 cells of the standard colours; the left mouse button picks the
// foreground, the right one the background colour, each marked in its cell. Its rules are those
// of ColourGrid; the widget shows them and passes the mouse and the keys in. It starts 100 by
// 100 pixels in four rows of four and keeps exactly the size of its cells.
class TFarbPa : public QWidget {
    Q_OBJECT
public:
    explicit TFarbPa(QWidget* parent = nullptr);

    bool ClickEnablesColor() const { return grid_.ClickEnablesColor(); }
    void SetClickEnablesColor(bool enables) { grid_.SetClickEnablesColor(enables); }
    TGridOrdering GridOrdering() const { return grid_.GridOrdering(); }
    void SetGridOrdering(TGridOrdering ordering);
    int ForegroundIndex() const { return grid_.ForegroundIndex(); }
    void SetForegroundIndex(int index);
    int BackgroundIndex() const { return grid_.BackgroundIndex(); }
    void SetBackgroundIndex(int index);
    bool ForegroundEnabled() const { return grid_.ForegroundEnabled(); }
    void SetForegroundEnabled(bool enabled);
    bool BackgroundEnabled() const { return grid_.BackgroundEnabled(); }
    void SetBackgroundEnabled(bool enabled);
    int Selection() const { return grid_.Selection(); }
    void SetSelection(int index);
    bool Ctl3D() const { return grid_.Ctl3D(); }
    void SetCtl3D(bool ctl3D);
    // The colour of the foreground cell, as the grid's owner reads it.
    TColor ForegroundColor() const { return ColourGrid::CellColor(ForegroundIndex()); }
    const ColourGrid& Grid() const { return grid_; }

    QSize sizeHint() const override;

signals:
    // The foreground or background index changed.
    void OnChange();
    // A click with the left button, or the key "F" or "B".
    void OnClick();
    // A left press or the key "F" chose `index` as the foreground, also when it already was:
    // for an owner whose colour need not be a cell's, picking the marked cell is a choice too.
    void ForegroundPicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Changed(bool changed);
    void FitToCells();

    ColourGrid grid_;
};

} // namespace korvane
