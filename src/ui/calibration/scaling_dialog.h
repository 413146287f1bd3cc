#pragma once

#include <array>

#include "core/calibration/scaling_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QLabel;
class QLineEdit;

namespace korvane {

// The window "Karte skalieren" over a ScalingDialogModel that the caller has activated: the
// zone, latitude and longitude fields of both reference points. Messages of a refused OK go
// through `dialogs`.
class ScalingDialog : public ModelDialog<ScalingDialogModel> {
    Q_OBJECT
public:
    ScalingDialog(ScalingDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // The texts, labels, enabled fields and focus.
    void ShowModel() override;

private:
    QLineEdit* Edit(ScalingField field) const { return edits_[static_cast<std::size_t>(field)]; }

    std::array<QLineEdit*, kScalingFieldCount> edits_{};
    std::array<QLabel*, ScalingDialogModel::kLabelCount> labels_{};
};

} // namespace korvane
