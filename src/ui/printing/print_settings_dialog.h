#pragma once

#include <array>

#include "core/printing/print_settings_model.h"
#include "ui/shell/form_dialog.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace korvane {

// The window "Druckereinstellung" over a PrintSettingsModel that the caller has activated: the
// check boxes Netz1, StatusZeile1, Farbe1, Linienbreite and KarteDrucken, the title Edit1, and
// in the group "Fenster" the print areas with the scale box Masstab1, the check box EntlangTrack
// and the number of pages the choice takes.
class PrintSettingsDialog : public ModelDialog<PrintSettingsModel> {
    Q_OBJECT
public:
    PrintSettingsDialog(PrintSettingsModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // Checks, enabled controls, texts and the scale list as the model holds them.
    void ShowModel() override;
    // Enter in the scale box reaches OK with the focus still in the box, a click on OK does not.
    void okClicked() override;

private:
    QAbstractButton* Button(PrintSettingsControl control) const {
        return controls_[static_cast<std::size_t>(control)];
    }

    std::array<QAbstractButton*, kPrintSettingsControlCount> controls_{};
    QLineEdit* title_;
    QComboBox* scale_;
    QLabel* pages_; // how many pages the choice takes
};

} // namespace korvane
