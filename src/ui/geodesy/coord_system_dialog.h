#pragma once

#include <array>

#include "core/geodesy/coord_system_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QRadioButton;

namespace korvane {

// The window "Koordinatensystem" over a CoordSystemDialogModel that the caller has activated:
// the nine systems (only Deg, DM and DMS enabled) and, in the group "Vorzeichen", hemisphere
// letters or signs. A double click on a choice confirms it.
class CoordSystemDialog : public ModelDialog<CoordSystemDialogModel> {
    Q_OBJECT
public:
    CoordSystemDialog(CoordSystemDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The selected buttons and the enabled sign buttons; the focus on the selected system.
    void ShowModel() override;

private:
    void ShowChoices();

    std::array<QRadioButton*, CoordSystemDialogModel::kChoices.size()> systems_{};
    QRadioButton* letters_;
    QRadioButton* signs_;
};

} // namespace korvane
