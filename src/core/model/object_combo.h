#pragma once

#include "core/model/map_object.h"
#include "core/model/map_styles.h"

#include <string>
#include <vector>

namespace korvane {

// Told whenever the combo box's items or selection change, so the toolbar's combo box can
// show them again. Changes made here are not user picks: the widget applies them without
// raising its change event.
class ObjectComboListener {
public:
    virtual ~ObjectComboListener() = default;
    virtual void ObjectComboChanged() = 0;
};

// The toolbar's object combo box as data: one item per object in list order, showing the
// file name without its directory, and the selected item, which decides the current object.
class ObjectCombo {
public:
    // Every item is this many pixels high; its text starts this far right of the item's left
    // edge, top aligned, on white.
    static constexpr int kItemHeight = 12;
    static constexpr int kTextIndent = 2;

    explicit ObjectCombo(TObjectList& objects) : objects_(objects) {}

    void SetListener(ObjectComboListener* listener) { listener_ = listener; }

    // Rebuilds the items from the object list and selects the first (none when empty).
    void Fill();
    // Makes the object at the selected index current; with nothing selected the first object;
    // with no objects none.
    void SyncCurrent();
    // Selects the item of `object` (none when it is not in the list) and syncs the current object.
    void Select(const TMapObject* object);
    // Fill, then select the last item or `index`, then sync the current object.
    void Refresh(bool selectLast, int index);
    // Selects the item at `index` (-1 or an index out of range: none) without syncing.
    void SetSelectedIndex(int index);

    const std::vector<std::string>& Items() const { return items_; }
    int SelectedIndex() const { return selected_; }
    // Waypoint and route objects show in their waypoint colour, the others in their line colour.
    TColor ItemColor(int index) const;

private:
    void Changed() const;

    TObjectList& objects_;
    std::vector<std::string> items_;
    int selected_ = -1;
    ObjectComboListener* listener_ = nullptr;
};

} // namespace korvane
