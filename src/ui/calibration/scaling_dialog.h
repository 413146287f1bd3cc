#pragma once

#include <array>

#include "core/calibration/scaling_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace korvane {

// The window "Karte skalieren" over a ScalingDialogModel that the caller has activated: the
// zone, latitude and longitude fields of both reference points, and from the second point on
// the table of the points taken with their residuals, a warning about their spread, a choice
// of the loaded waypoints for the position, and the buttons "Weiterer Punkt", "Entfernen" and
// "Neu klicken". Messages of a refused OK go through `dialogs`.
class ScalingDialog : public ModelDialog<ScalingDialogModel> {
    Q_OBJECT
public:
    ScalingDialog(ScalingDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    // The texts, labels, enabled fields and focus, the table, the warning and the buttons.
    void ShowModel() override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit(ScalingField field) const { return edits_[static_cast<std::size_t>(field)]; }
    QWidget* CheckPointPart();
    void ShowRows();
    void Press(ScalingControl control);

    std::array<QLineEdit*, kScalingFieldCount> edits_{};
    std::array<QLabel*, ScalingDialogModel::kLabelCount> labels_{};
    QWidget* checkPoints_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* waypointLabel_ = nullptr;
    QComboBox* waypoints_ = nullptr;
    std::array<QPushButton*, 3> buttons_{}; // in the order of ScalingControl
};

} // namespace korvane
