/*
 * Shows an InterfaceDialogModel as one grid row per port: a radio button up to kTestedPortCount or
 * a plain name above it, then the device path and its status text, beside a fixed list of models.
 * Clicks and finished path edits go to the model, and ShowModel then rewrites every row from it;
 * showEvent does the same each time the window appears. OK first hands every path to the model and
 * then calls Ok. reject calls Cancel before closing.
 */
#include "ui/gps/interface_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/settings/port_names.h"
#include "ui/base/qt_text.h"

namespace korvane {

TBtnCommPort::TBtnCommPort(InterfaceDialogModel& model, MessageBoxes& /*dialogs*/, QWidget* parent)
    : FormDialog(InterfaceDialogModel::kCaption, InterfaceDialogModel::kHelpContext, parent), model_(model) {
    auto* group = new QGroupBox(FromUtf8(InterfaceDialogModel::kPortGroup), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(group);
    // The heading stands in column 1 above the device fields; grid rows 1 to kPortCount hold the
    // ports.
    grid->addWidget(new QLabel(FromUtf8(InterfaceDialogModel::kDeviceLabel), group), 0, 1);
    // Ports are numbered from 1 for the model and PortName, while slot indexes the arrays from 0,
    // so port 3 uses slot 2.
    for (int index = 1; index <= kPortCount; ++index) {
        const auto slot = static_cast<std::size_t>(index - 1);
        const QString name = FromUtf8(PortName(index));
        if (index <= kTestedPortCount) {
            auto* button = new QRadioButton(name, group);
            button->setObjectName(QStringLiteral("RadioButton%1").arg(index));
            connect(button, &QRadioButton::clicked, this, [this, index] {
                model_.Choose(index);
                ShowModel();
            });
            buttons_[slot] = button;
            grid->addWidget(button, index, 0);
        } else {
            // These ports serve the NMEA input only: the link is never tested on them.
            grid->addWidget(new QLabel(name, group), index, 0);
        }
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Edit%1").arg(index));
        edit->setMinimumWidth(220);
        // editingFinished fires when the field loses focus or Enter is pressed, and the path then
        // goes to the model at once.
        connect(edit, &QLineEdit::editingFinished, this, [this, index] { DeviceEdited(index); });
        devices_[slot] = edit;
        grid->addWidget(edit, index, 1);
        auto* status = new QLabel(group);
        status->setObjectName(QStringLiteral("Status%1").arg(index));
        status->setMinimumWidth(300);
        status_[slot] = status;
        grid->addWidget(status, index, 2);
    }

    auto* modelLabel = new QLabel(FromUtf8(InterfaceDialogModel::kModelLabel), this);
    modelLabel->setObjectName(QStringLiteral("Label1"));
    auto* models = new QListWidget(this);
    models->setObjectName(QStringLiteral("ListBox1"));
    for (const std::string_view line : InterfaceDialogModel::kModels) {
        models->addItem(FromUtf8(line));
    }
    // Tall enough for three rows plus the frame above and below.
    models->setMaximumHeight(models->sizeHintForRow(0) * 3 + 2 * models->frameWidth());
    // The buddy lets a mnemonic in the label's text, if it has one, move the focus to the list.
    modelLabel->setBuddy(models);

    auto* fields = new QVBoxLayout;
    fields->addWidget(group);
    fields->addWidget(modelLabel);
    fields->addWidget(models);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(StandardButtonColumn());
}

void TBtnCommPort::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    ShowModel();
}

void TBtnCommPort::ShowModel() {
    for (int index = 1; index <= kPortCount; ++index) {
        const auto slot = static_cast<std::size_t>(index - 1);
        if (index <= kTestedPortCount) {
            buttons_[slot]->setEnabled(model_.PortEnabled(index));
            // Exclusive buttons cannot all be cleared while they are exclusive.
            buttons_[slot]->setAutoExclusive(false);
            buttons_[slot]->setChecked(model_.PortChecked(index));
            buttons_[slot]->setAutoExclusive(true);
        }
        ShowText(devices_[slot], model_.DevicePath(index));
        status_[slot]->setText(FromUtf8(model_.StatusText(index)));
    }
}

void TBtnCommPort::DeviceEdited(int portIndex) {
    // The field's text is turned into an operating-system path before the model gets it; ShowModel
    // then shows the status the model reports for that path.
    model_.SetDevicePath(portIndex, ToOsPath(devices_[static_cast<std::size_t>(portIndex - 1)]->text()));
    ShowModel();
}

void TBtnCommPort::okClicked() {
    // A path typed last counts even when OK is pressed with Enter inside its field.
    for (int index = 1; index <= kPortCount; ++index) {
        // Each DeviceEdited call also runs ShowModel, so every port is written back before Ok
        // runs.
        DeviceEdited(index);
    }
    model_.Ok();
    accept();
}

void TBtnCommPort::reject() {
    // Cancel reaches the model before the window closes.
    model_.Cancel();
    FormDialog::reject();
}

} // namespace korvane
