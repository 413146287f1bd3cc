#pragma once

#include <QFrame>

#include <array>

#include "core/model/object_combo.h"
#include "core/shell/menu_state.h"

class QToolButton;

namespace korvane {

class TObjectComboBox;

// The toolbar (Panel1): the speed buttons with our own icons and tooltips, and the object combo
// box. Clicks send the buttons' commands; what is visible, enabled and down comes from the main
// window's core.
class ToolbarPanel : public QFrame {
    Q_OBJECT
public:
    ToolbarPanel(ObjectCombo& combo, QWidget* parent = nullptr);

    void Apply(const MenuState& menu);
    QToolButton* Button(ToolbarButton button) const { return buttons_[static_cast<std::size_t>(button)]; }
    TObjectComboBox* ComboBox() const { return combo_; }

signals:
    void commandChosen(int command);

private:
    std::array<QToolButton*, kToolbarButtonCount> buttons_{};
    TObjectComboBox* combo_;
};

} // namespace korvane
