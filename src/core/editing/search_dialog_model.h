#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/window_services.h"
#include "core/model/document_model.h"

namespace korvane {

class MessageBoxes;

// What the search dialog needs from the main window while it is open.
class SearchHost : public virtual WindowServices {};

// The rules of the search dialog "Suchen" (TBtnAuswahl): the sorted list of the identifiers of
// one object's waypoints. OK chooses the selected waypoint; "Löschen" deletes it (one undo step)
// and leaves the dialog open for further deletions until the list is empty.
//
// Several waypoints may share an identifier; their entries then stand next to each other, and
// the n-th of them stands for the n-th such waypoint in list order.
class SearchDialogModel {
public:
    static constexpr std::string_view kCaption = "Suchen";
    static constexpr int kHelpContext = 211;
    static constexpr std::string_view kIdentifierLabel = "Identifikation:";
    static constexpr std::string_view kDeleteButton = "Löschen";
    static constexpr int kItemHeight = 13;

    // `objectId` is the current object's.
    SearchDialogModel(DocumentModel& model, std::uint16_t objectId, SearchHost& host)
        : model_(model), objectId_(objectId), host_(host) {}

    // Lists every waypoint of the object, each by its whole stored identifier (trailing blanks
    // included), sorted; the first entry is selected. Returns the number of entries.
    int Fill();

    const std::vector<std::string>& Entries() const { return entries_; } // UTF-8
    int Selected() const { return selected_; }
    void ClickItem(int index);
    // OK and a double click choose the selected waypoint and close.
    bool Ok(MessageBoxes& dialogs);
    bool DoubleClickItem(int index, MessageBoxes& dialogs);
    // "Löschen": deletes the selected waypoint. True when that was the last entry and the dialog
    // closes.
    bool Delete();
    void Cancel() { result_ = false; }

    bool Result() const { return result_; }
    // The index in PointList of the waypoint chosen by OK; -1 when there is none.
    int ChosenIndex() const { return chosen_; }

private:
    bool BelongsHere(const TGpsPoint& point) const;
    // The index in PointList of the waypoint the selected entry stands for, or -1.
    int ResolveSelected() const;

    DocumentModel& model_;
    std::uint16_t objectId_;
    SearchHost& host_;
    std::vector<std::string> entries_;
    std::vector<std::string> stored_; // the entries as stored in the points, for the exact match
    int selected_ = -1;
    int chosen_ = -1;
    bool result_ = false;
};

} // namespace korvane
