#pragma once

#include <QMainWindow>

namespace korvane {

// The main window: menus, toolbar, rulers, the map and the status bar.
class TBtnForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TBtnForm(QWidget* parent = nullptr);
};

} // namespace korvane
