/*
 * Holds the state of the object selection dialog, taken from the object list. Activate builds one
 * entry per object and selects the current object's entry. Clicks move the selection and update
 * the name field, and OK sets the result. PickedIndex turns that result into an index only when
 * the selection moved. Entries and objects share indices, so entries_[i] always names
 * objects_.At(i).
 */
#include "core/editing/object_dialog_model.h"


namespace korvane {

namespace {

constexpr std::string_view kEntryFont = "Arial";
constexpr int kEntryFontSize = 8;
constexpr int kTextIndent = 2;

// The name field shows a track or combined object in its line colour, the others in their
// waypoint colour.
TColor NameColourOf(const TMapObject& object) {
    // Combined objects show their line colour here but their waypoint colour in the list, because
    // EntryColourOf gives the line colour only to tracks.
    return object.ObjectKind == MapObjectKind::Track || object.ObjectKind == MapObjectKind::Combined
               ? object.LineColor
               : object.WaypointColor;
}

// The list shows only a track object in its line colour.
TColor EntryColourOf(const TMapObject& object) {
    return object.ObjectKind == MapObjectKind::Track ? object.LineColor : object.WaypointColor;
}

} // namespace

void ObjectDialogModel::Activate() {
    entries_.clear();
    for (const TMapObject& object : objects_) {
        entries_.push_back(object.BareFileName());
    }
    // Cleared first, so a reopened dialog keeps nothing from an earlier run, and a missing current
    // object leaves no selection and an empty black name.
    selected_ = initial_ = -1;
    nameText_.clear();
    nameColour_ = kBlack;
    result_ = false;
    const TMapObject* current = objects_.CurrentObject();
    if (current == nullptr) {
        return;
    }
    nameText_ = current->BareFileName();
    nameColour_ = NameColourOf(*current);
    // The match is by bare name: if the current object is at index 3 and index 1 has the same file
    // name, index 1 is selected and becomes initial_.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index] == nameText_) {
            selected_ = initial_ = static_cast<int>(index);
            break;
        }
    }
}

void ObjectDialogModel::ShowName(int index) {
    // An index outside the object list leaves the name field as it was.
    if (const TMapObject* object = objects_.At(index)) {
        nameText_ = entries_[static_cast<std::size_t>(index)];
        nameColour_ = NameColourOf(*object);
    }
}

void ObjectDialogModel::ClickItem(int index) {
    if (index >= 0 && index < static_cast<int>(entries_.size())) {
        selected_ = index;
        ShowName(index);
    }
}

// OK always succeeds; the message boxes are not used.
bool ObjectDialogModel::Ok(MessageBoxes& /*dialogs*/) {
    result_ = true;
    return true;
}

bool ObjectDialogModel::DoubleClickItem(int index, MessageBoxes& dialogs) {
    ClickItem(index);
    return Ok(dialogs);
}

std::optional<int> ObjectDialogModel::PickedIndex() const {
    // With initial_ 2, choosing 2 again yields nothing and choosing 4 yields 4; when no entry
    // matched on opening (initial_ -1), any selection counts.
    if (!result_ || selected_ < 0 || selected_ == initial_) {
        return std::nullopt;
    }
    return selected_;
}

void ObjectDialogModel::DrawItem(Canvas& canvas, const PixelRect& item, int index) const {
    // The item is filled before the index is checked, so an invalid item is still cleared to
    // white.
    canvas.FillRect(item, kWhite);
    const TMapObject* object = objects_.At(index);
    if (object == nullptr || index >= static_cast<int>(entries_.size())) {
        return;
    }
    const FontSpec font{std::string(kEntryFont), kEntryFontSize, FontUnit::Points, 0, EntryColourOf(*object)};
    canvas.TextOut({item.left + kTextIndent, item.top}, entries_[static_cast<std::size_t>(index)], font,
                   TextAlign::TopLeft, Brush{kWhite, true});
}

} // namespace korvane
