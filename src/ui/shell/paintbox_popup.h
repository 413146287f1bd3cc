#pragma once

#include <QMenu>

#include <array>

#include "core/shell/menu_state.h"

namespace korvane {

// The map's pop-up menu (PaintboxPopup1) with the captions set at start; each item sends the
// command of its feature.
class PaintboxPopup : public QMenu {
    Q_OBJECT
public:
    explicit PaintboxPopup(QWidget* parent = nullptr);

    void Apply(const MenuState& menu);
    QAction* Action(PopupItem item) const { return actions_[static_cast<std::size_t>(item)]; }

signals:
    void commandChosen(int command);

private:
    std::array<QAction*, kPopupItemCount> actions_{};
};

} // namespace korvane
