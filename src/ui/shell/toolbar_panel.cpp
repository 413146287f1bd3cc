#include "ui/shell/toolbar_panel.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "ui/base/qt_text.h"
#include "ui/resources/toolbar_icons.h"
#include "ui/shell/object_combo_box.h"

namespace korvane {

namespace {

constexpr int kGroupGap = 8;

// A gap goes before the first button of each group: files, printing, tools, toggles.
bool StartsGroup(ToolbarButton button) {
    using enum ToolbarButton;
    return button == SB_Speichern || button == SB_Druckber || button == SB_Netz;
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
    for (const ToolbarButtonSpec& spec : ToolbarButtons()) {
        if (StartsGroup(spec.button)) {
            layout->addSpacing(kGroupGap);
        }
        auto* button = new QToolButton(this);
        button->setObjectName(FromUtf8(spec.name));
        button->setFixedSize(kToolbarButtonSize, kToolbarButtonSize);
        button->setIconSize(QSize(20, 20));
        button->setIcon(ToolbarIcon(spec.button));
        button->setToolTip(FromUtf8(spec.tooltip));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(spec.group != ButtonGroup::None);
        const int command = spec.command;
        connect(button, &QToolButton::clicked, this, [this, command] { emit commandChosen(command); });
        layout->addWidget(button);
        buttons_[static_cast<std::size_t>(spec.button)] = button;
    }
    layout->addSpacing(kGroupGap);
    layout->addWidget(combo_);
    layout->addStretch();
}

void ToolbarPanel::Apply(const MenuState& menu) {
    for (const ToolbarButtonSpec& spec : ToolbarButtons()) {
        const ItemState& state = menu.Button(spec.button);
        QToolButton* button = Button(spec.button);
        button->setVisible(state.visible);
        button->setEnabled(state.enabled);
        button->setChecked(state.checked);
    }
    combo_->setVisible(menu.ObjectCombo().visible);
    combo_->setEnabled(menu.ObjectCombo().enabled);
    setVisible(menu.ToolbarVisible());
}

} // namespace korvane
