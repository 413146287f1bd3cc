/*
 * Shows a CoordSystemDialogModel as one radio button per kChoices entry, plus two sign buttons in
 * a group box. Each click goes to the model, and ShowChoices reads back the checked system, the
 * sign mode and whether the sign buttons are enabled. An event filter on every button catches
 * double clicks and closes the window with Finish(true) when the model agrees. ShowModel also puts
 * the focus on the selected system.
 */
#include "ui/geodesy/coord_system_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

CoordSystemDialog::CoordSystemDialog(CoordSystemDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent) {
    auto* systemGroup = new QButtonGroup(this);
    auto* systemColumn = new QVBoxLayout;
    // systems_ has exactly kChoices.size() slots, so index walks kChoices in step with the
    // buttons.
    for (std::size_t index = 0; index < systems_.size(); ++index) {
        const CoordSystemChoice& choice = CoordSystemDialogModel::kChoices[index];
        auto* button = new QRadioButton(FromUtf8(CoordSystemDialogModel::CaptionOf(choice.system)), this);
        button->setObjectName(FromUtf8(choice.name));
        button->setEnabled(choice.enabled);
        button->installEventFilter(this);
        // The group's id is the choice's system; the group keeps the system buttons exclusive
        // among themselves, apart from the sign buttons.
        systemGroup->addButton(button, choice.system);
        systemColumn->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, system = choice.system] {
            model_.ClickSystem(system);
            ShowChoices();
        });
        systems_[index] = button;
    }
    systemColumn->addStretch();

    auto* signGroup = new QGroupBox(FromUtf8(CoordSystemDialogModel::kSignGroupCaption), this);
    signGroup->setObjectName(QStringLiteral("GroupBox2"));
    letters_ = new QRadioButton(FromUtf8(CoordSystemDialogModel::kLetterCaption), signGroup);
    letters_->setObjectName(QStringLiteral("RadioButtonNS"));
    signs_ = new QRadioButton(FromUtf8(CoordSystemDialogModel::kSignCaption), signGroup);
    signs_->setObjectName(QStringLiteral("RadioButtonPM"));
    auto* signColumn = new QVBoxLayout(signGroup);
    // Both sign buttons have the group box as parent, which makes them exclusive of each other;
    // letterMode is true only for letters_.
    for (QRadioButton* button : {letters_, signs_}) {
        button->installEventFilter(this);
        signColumn->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this, letterMode = button == letters_] {
            model_.ClickSign(letterMode);
            ShowChoices();
        });
    }
    signColumn->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addLayout(systemColumn);
    choices->addWidget(signGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(OkCancelHelpRow());
}

bool CoordSystemDialog::eventFilter(QObject* watched, QEvent* event) {
    // Any other event, and any double click the model does not accept, goes on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick) {
        bool closes = false;
        if (watched == letters_ || watched == signs_) {
            closes = model_.DoubleClickSign(watched == letters_);
        } else {
            for (std::size_t index = 0; index < systems_.size(); ++index) {
                if (watched == systems_[index]) {
                    closes = model_.DoubleClickSystem(CoordSystemDialogModel::kChoices[index].system);
                }
            }
        }
        if (closes) {
            Finish(true);
            // Returning true consumes the double click once the window has finished.
            return true;
        }
    }
    return ModelDialog::eventFilter(watched, event);
}

// Checking one button of an exclusive group unchecks the others.
void CoordSystemDialog::ShowChoices() {
    for (std::size_t index = 0; index < systems_.size(); ++index) {
        // When no choice matches the selected system, this loop checks nothing and any earlier
        // check stays.
        if (CoordSystemDialogModel::kChoices[index].system == model_.SelectedSystem()) {
            systems_[index]->setChecked(true);
        }
    }
    (model_.LetterMode() ? letters_ : signs_)->setChecked(true);
    letters_->setEnabled(model_.SignButtonsEnabled());
    signs_->setEnabled(model_.SignButtonsEnabled());
}

void CoordSystemDialog::ShowModel() {
    ShowChoices();
    for (std::size_t index = 0; index < systems_.size(); ++index) {
        if (CoordSystemDialogModel::kChoices[index].system == model_.SelectedSystem()) {
            systems_[index]->setFocus();
        }
    }
}

} // namespace korvane
