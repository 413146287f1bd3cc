/*
 * Builds the search dialog's list from one object's waypoints and maps a selected entry back to a
 * list index. Fill collects the identifiers in list order and sorts them without regard to case.
 * It keeps both the stored text and its UTF-8 display. ResolveSelected counts same-text entries to
 * find the point that OK chooses or Delete removes.
 */
#include "core/editing/search_dialog_model.h"

#include <algorithm>
#include <numeric>

#include "core/base/cp1252.h"
#include "core/base/german_case.h"
#include "core/editing/clipboard.h"

namespace korvane {

bool SearchDialogModel::BelongsHere(const TGpsPoint& point) const {
    return point.Kind == kWaypointKind && ObjectIdOfTag(point.ObjectTag) == objectId_;
}

int SearchDialogModel::Fill() {
    std::vector<std::string> found;
    for (const TGpsPoint& point : model_.PointList()) {
        if (BelongsHere(point)) {
            found.emplace_back(point.Ident.view());
        }
    }
    // A list box sorts without regard to letter case; equal texts keep their order.
    std::vector<std::string> keys;
    keys.reserve(found.size());
    for (const std::string& text : found) {
        keys.push_back(UpperCaseGerman(text));
    }
    std::vector<std::size_t> order(found.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Keys compare first; texts with equal keys fall back to byte order, so e.g. "abc" and "ABC"
    // stand together with "ABC" first.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return keys[a] != keys[b] ? keys[a] < keys[b] : found[a] < found[b];
    });
    stored_.clear();
    entries_.clear();
    for (const std::size_t index : order) {
        stored_.push_back(found[index]);
        entries_.push_back(Cp1252ToUtf8(found[index]));
    }
    selected_ = entries_.empty() ? -1 : 0;
    chosen_ = -1;
    result_ = false;
    return static_cast<int>(entries_.size());
}

void SearchDialogModel::ClickItem(int index) {
    if (index >= 0 && index < static_cast<int>(entries_.size())) {
        selected_ = index;
    }
}

int SearchDialogModel::ResolveSelected() const {
    if (selected_ < 0) {
        return -1;
    }
    const std::string& text = stored_[static_cast<std::size_t>(selected_)];
    // The number of equal texts before the entry gives which occurrence to find. With entries A,
    // B, B and index 2 selected, wanted becomes 2: the second waypoint named B in list order.
    int wanted = 1;
    for (int k = selected_; k > 0 && stored_[static_cast<std::size_t>(k - 1)] == text; --k) {
        ++wanted;
    }
    int index = 0;
    for (const TGpsPoint& point : model_.PointList()) {
        if (BelongsHere(point) && point.Ident.view() == text && --wanted == 0) {
            return index;
        }
        ++index;
    }
    return -1;
}

bool SearchDialogModel::Ok(MessageBoxes& /*dialogs*/) {
    chosen_ = ResolveSelected();
    result_ = chosen_ >= 0;
    // OK always lets the dialog close; Result tells whether a waypoint was found.
    return true;
}

bool SearchDialogModel::DoubleClickItem(int index, MessageBoxes& dialogs) {
    ClickItem(index);
    return Ok(dialogs);
}

bool SearchDialogModel::Delete() {
    const int index = ResolveSelected();
    if (index < 0) {
        // With no entry selected, the dialog closes only if the list is empty.
        return entries_.empty();
    }
    auto* node = model_.PointList().Head();
    for (int walked = 0; walked < index; ++walked) {
        node = node->Next();
    }
    const int before = model_.PointCount();
    DeleteOne(model_, node, index, model_.MarkedCount);
    if (model_.PointCount() == before) {
        // No room for its undo record: the waypoint stays, and so does its entry.
        return false;
    }
    entries_.erase(entries_.begin() + selected_);
    stored_.erase(stored_.begin() + selected_);
    // After a deletion the selection goes back to the first entry.
    selected_ = entries_.empty() ? -1 : 0;
    if (TMapObject* current = model_.ObjectList.CurrentObject()) {
        current->Modified = true;
    }
    host_.RepaintMap();
    return entries_.empty();
}

} // namespace korvane
