#pragma once

#include <array>

#include "core/calibration/point_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace korvane {

// The window "Punkte setzen" over a PointDialogModel that the caller has activated: identifier,
// description, date and time, the coordinate system with zone, latitude and longitude, height,
// and the choice of waypoint or track with "Track bestätigen". Keys the identifier and the
// description do not take are dropped as they are typed; what they take shows in upper case.
class PointDialog : public ModelDialog<PointDialogModel> {
    Q_OBJECT
public:
    PointDialog(PointDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every field, the choices and what is enabled, and the focus where the model has it.
    void ShowModel() override;

private:
    QLineEdit* Edit(PointField field) const { return edits_[static_cast<std::size_t>(field)]; }

    std::array<QLineEdit*, kPointFieldCount> edits_{};
    QLabel* zoneLabel_;
    QLabel* systemName_;
    QLabel* date_;
    QLabel* time_;
    QRadioButton* waypoint_;
    QRadioButton* track_;
    QCheckBox* confirm_;
};

} // namespace korvane
