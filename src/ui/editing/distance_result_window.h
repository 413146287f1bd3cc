#pragma once

#include "core/editing/distance_result.h"
#include "ui/shell/form_dialog.h"

namespace korvane {

// The result window "Entfernung berechnen" (TBtnBerechnen): both points with latitude and
// longitude, the path length (left out when there is none), the great circle and the course,
// in a bold 8-point font, centred on the screen; "Schließen" closes it.
class DistanceResultWindow : public FormDialog {
    Q_OBJECT
public:
    explicit DistanceResultWindow(const DistanceResultModel& result, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void okClicked() override { accept(); }
};

} // namespace korvane
