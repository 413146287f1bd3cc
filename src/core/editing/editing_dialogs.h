#pragma once

#include "core/calibration/calibration_dialogs.h"

namespace korvane {

class DistanceResultModel;
class ObjectDialogModel;
class SearchDialogModel;

// The windows of the editing tools. The point entry dialog they open belongs to calibration.
// Where nobody can see a window (a command-line run), it is not shown: that is what these do
// unless overridden.
class EditingDialogs : public virtual CalibrationDialogs {
public:
    // "Entfernung berechnen": shows the result until the user closes it.
    virtual void ShowDistanceResult(const DistanceResultModel& /*result*/) {}
    // "Suchen" and "Objekt auswählen".
    virtual void RunSearchDialog(SearchDialogModel& model);
    virtual void RunObjectDialog(ObjectDialogModel& model);
};

} // namespace korvane
