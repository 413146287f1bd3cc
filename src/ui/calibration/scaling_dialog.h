#pragma once

#include <array>

#include "core/calibration/scaling_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLabel;
class QLineEdit;

namespace korvane {

class Dialogs;

// The window "Karte skalieren" over a ScalingDialogModel that the caller has activated: the
// zone, latitude and longitude fields of both reference points. Messages of a refused OK go
// through `dialogs`.
class ScalingDialog : public FormDialog {
    Q_OBJECT
public:
    ScalingDialog(ScalingDialogModel& model, Dialogs& dialogs, QWidget* parent = nullptr);

    void reject() override;

protected:
    void okClicked() override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the model's texts, labels, enabled fields and focus.
    void ShowModel();
    QLineEdit* Edit(ScalingField field) const { return edits_[static_cast<std::size_t>(field)]; }

    ScalingDialogModel& model_;
    Dialogs& dialogs_;
    std::array<QLineEdit*, kScalingFieldCount> edits_{};
    std::array<QLabel*, ScalingDialogModel::kLabelCount> labels_{};
};

} // namespace korvane
