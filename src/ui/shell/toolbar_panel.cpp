/*
 * Builds the toolbar from the ToolbarButtons table: one icon button per entry with a gap before
 * each group start, followed by the object combo box and a stretch. A click only emits the entry's
 * command number. Apply sets each button's visibility, enabled state and checked state, and the
 * visibility and enabled state of the combo box, from the core's MenuState. It also sets whether
 * the bar itself is visible.
 */
#include "ui/shell/toolbar_panel.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "ui/base/qt_text.h"
#include "ui/resources/toolbar_icons.h"
#include "ui/shell/object_combo_box.h"

namespace korvane {

namespace {

// Extra pixels of space inserted before each group and before the combo box.
constexpr int kGroupGap = 8;

// Gaps set off saving and printing, the tools (printing an area is one), the toggles and the
// profile window.
bool StartsGroup(ToolbarButton button) {
    using enum ToolbarButton;
    return button == SB_Speichern || button == SB_Druckber || button == SB_Netz || button == SB_Profil;
}

} // namespace

ToolbarPanel::ToolbarPanel(ObjectCombo& combo, QWidget* parent)
    : QFrame(parent), combo_(new TObjectComboBox(combo, this)) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kToolbarHeight);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(1);
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        if (StartsGroup(entry.button)) {
            layout->addSpacing(kGroupGap);
        }
        auto* button = new QToolButton(this);
        button->setObjectName(FromUtf8(entry.name));
        button->setFixedSize(kToolbarButtonSize, kToolbarButtonSize);
        button->setIconSize(QSize(20, 20));
        button->setIcon(ToolbarIcon(entry.button));
        button->setToolTip(FromUtf8(entry.tooltip));
        // NoFocus keeps clicks from moving keyboard focus onto the button.
        button->setFocusPolicy(Qt::NoFocus);
        // Only buttons that belong to a group are checkable, so Apply's setChecked shows them as
        // down; on the other buttons it has no effect.
        button->setCheckable(entry.group != ButtonGroup::None);
        // The command is copied into the lambda, so each button emits its own number.
        const int command = entry.command;
        connect(button, &QToolButton::clicked, this, [this, command] { emit commandChosen(command); });
        layout->addWidget(button);
        buttons_[static_cast<std::size_t>(entry.button)] = button;
    }
    layout->addSpacing(kGroupGap);
    layout->addWidget(combo_);
    // The final stretch keeps buttons and combo box packed to the left.
    layout->addStretch();
}

void ToolbarPanel::Apply(const MenuState& menu) {
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        const ItemState& state = menu.Button(entry.button);
        QToolButton* button = Button(entry.button);
        button->setVisible(state.visible);
        button->setEnabled(state.enabled);
        button->setChecked(state.checked);
    }
    combo_->setVisible(menu.ObjectCombo().visible);
    combo_->setEnabled(menu.ObjectCombo().enabled);
    setVisible(menu.ToolbarVisible());
}

} // namespace korvane
