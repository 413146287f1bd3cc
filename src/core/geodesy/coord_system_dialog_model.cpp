/*
 * Keeps the coordinate system dialog's state: the selected system, letter or sign mode, whether
 * the sign buttons take clicks, and the result. Activate loads the current settings, clicks change
 * the state under the rules of kChoices, and a qualifying double click or Ok sets the result while
 * Cancel clears it.
 */
#include "core/geodesy/coord_system_dialog_model.h"

#include "core/geodesy/coord_system.h"

namespace korvane {

namespace {

// Systems whose texts carry a hemisphere mark: the three geographic forms and Gon.
bool TakesHemisphereMarks(int system) {
    // Systems 0 to 2 are Deg, DM and DMS.
    return system <= 2 || system == static_cast<int>(TCoordSystem::kGon);
}

} // namespace

std::string_view CoordSystemDialogModel::CaptionOf(int system) {
    const CoordSystemInfo* info = FindCoordSystem(system);
    return info != nullptr ? info->dialogCaption : std::string_view();
}

const CoordSystemChoice* CoordSystemDialogModel::Choice(int system) {
    for (const CoordSystemChoice& choice : kChoices) {
        if (choice.system == system) {
            return &choice;
        }
    }
    return nullptr;
}

void CoordSystemDialogModel::Activate(int coordSystem, bool letterMode) {
    // A number without a choice keeps the previous selection, which is 2 in a new model.
    if (Choice(coordSystem) != nullptr) {
        system_ = coordSystem;
    }
    letterMode_ = letterMode;
    // The sign buttons start enabled whatever the system, until a click on a system decides.
    signButtonsEnabled_ = true;
    result_ = false;
}

void CoordSystemDialogModel::ClickSystem(int system) {
    const CoordSystemChoice* choice = Choice(system);
    if (choice == nullptr || !choice->enabled) {
        return;
    }
    system_ = system;
    signButtonsEnabled_ = TakesHemisphereMarks(system);
}

void CoordSystemDialogModel::ClickSign(bool letterMode) {
    if (signButtonsEnabled_) {
        letterMode_ = letterMode;
    }
}

bool CoordSystemDialogModel::DoubleClickSystem(int system) {
    const CoordSystemChoice* choice = Choice(system);
    if (choice == nullptr || !choice->enabled || !choice->doubleClickOk) {
        return false;
    }
    // ClickSystem sets the sign buttons just as a single click would.
    ClickSystem(system);
    result_ = true;
    return true;
}

bool CoordSystemDialogModel::DoubleClickSign(bool letterMode) {
    if (!signButtonsEnabled_) {
        return false;
    }
    ClickSign(letterMode);
    result_ = true;
    return true;
}

// Ok accepts any state; the dialogs are not used.
bool CoordSystemDialogModel::Ok(MessageBoxes& /*dialogs*/) {
    result_ = true;
    return true;
}

} // namespace korvane
