#pragma once

#include <array>

#include "core/gps/interface_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace korvane {

// The window "Interface" (TBtnCommPort) over an activated InterfaceDialogModel: in the group
// "Port:" a row for each port name with its button (RadioButton1 and RadioButton2; COM3 and COM4
// are only named), the device behind it (Edit1-Edit4, tested again when the user leaves the
// field or presses Enter in it) and whether that device opens (Status1-Status4); below, the
// model list (ListBox1) under "Modell:".
class TBtnCommPort : public FormDialog {
    Q_OBJECT
public:
    TBtnCommPort(InterfaceDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

    void reject() override;

protected:
    void okClicked() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowModel();
    void DeviceEdited(int portIndex);

    InterfaceDialogModel& model_;
    std::array<QRadioButton*, kTestedPortCount> buttons_{};
    std::array<QLineEdit*, kPortCount> devices_{};
    std::array<QLabel*, kPortCount> status_{};
};

} // namespace korvane
