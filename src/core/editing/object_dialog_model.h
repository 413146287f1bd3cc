#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/map_object.h"
#include "core/view/canvas.h"

namespace korvane {

class MessageBoxes;

// The rules of the object selection dialog "Objekt auswählen" (TBtnObjBox): the loaded objects
// by file name, each listed in its colour, and the name field Edit1 showing the one chosen.
// After OK with another object chosen, that object becomes current through the object combo
// box.
class ObjectDialogModel {
public:
    static constexpr std::string_view kCaption = "Objekt auswählen";
    static constexpr int kHelpContext = 108;
    static constexpr std::string_view kNameLabel = "Name:";
    static constexpr int kItemHeight = 16;

    explicit ObjectDialogModel(const TObjectList& objects) : objects_(objects) {}

    // Lists the objects by their file names without the directory and selects the first entry
    // with the current object's name.
    void Activate();

    const std::vector<std::string>& Entries() const { return entries_; }
    int Selected() const { return selected_; }
    // The name field: its text and colour.
    const std::string& NameText() const { return nameText_; }
    TColor NameColour() const { return nameColour_; }
    void ClickItem(int index);
    bool Ok(MessageBoxes& dialogs);
    bool DoubleClickItem(int index, MessageBoxes& dialogs);
    void Cancel() { result_ = false; }

    bool Result() const { return result_; }
    // After OK: the index of the object to make current, when it is not the one selected on
    // opening.
    std::optional<int> PickedIndex() const;

    // Draws the entry `index` into `item`: white, its text in the colour of its object.
    void DrawItem(Canvas& canvas, const PixelRect& item, int index) const;

private:
    void ShowName(int index);

    const TObjectList& objects_;
    std::vector<std::string> entries_;
    std::string nameText_;
    TColor nameColour_ = kBlack;
    int selected_ = -1;
    int initial_ = -1;
    bool result_ = false;
};

} // namespace korvane
