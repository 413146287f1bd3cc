/*
 * Keeps the combo box's item texts and selected index in step with the object list, and tells the
 * listener after every rebuild or selection change. Fill and SetSelectedIndex only change the
 * combo's own data. SyncCurrent then turns the selection into the list's current object, which is
 * why Select and Refresh call it last.
 */
#include "core/model/object_combo.h"

namespace korvane {

void ObjectCombo::Fill() {
    items_.clear();
    for (const TMapObject& object : objects_) {
        items_.push_back(object.BareFileName());
    }
    selected_ = items_.empty() ? -1 : 0;
    Changed();
}

void ObjectCombo::SyncCurrent() {
    TMapObject* selected = objects_.At(selected_);
    // With no item selected, or an index the list has no object for, object 0 becomes current.
    objects_.SetCurrentObject(selected != nullptr ? selected : objects_.At(0));
}

void ObjectCombo::Select(const TMapObject* object) {
    SetSelectedIndex(objects_.IndexOf(object));
    SyncCurrent();
}

void ObjectCombo::Refresh(bool selectLast, int index) {
    Fill();
    // With selectLast on an empty list, size() - 1 is -1, so nothing is selected.
    SetSelectedIndex(selectLast ? static_cast<int>(items_.size()) - 1 : index);
    SyncCurrent();
}

void ObjectCombo::SetSelectedIndex(int index) {
    selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    Changed();
}

TColor ObjectCombo::ItemColor(int index) const {
    const TMapObject* object = objects_.At(index);
    if (object == nullptr) {
        return 0;
    }
    const bool waypointsOnly =
        object->ObjectKind == MapObjectKind::Waypoint || object->ObjectKind == MapObjectKind::Route;
    return waypointsOnly ? object->WaypointColor : object->LineColor;
}

void ObjectCombo::Changed() const {
    if (listener_ != nullptr) {
        listener_->ObjectComboChanged();
    }
}

} // namespace korvane
