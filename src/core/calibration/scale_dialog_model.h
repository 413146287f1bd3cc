#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/locale_info.h"
#include "core/calibration/scale_io.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;

// The rules of the scale dialog "Maßstabseinstellung" (TBtnMasstab): the edit field Edit1 with
// the scale number, the list ListBox1 of recently used scale numbers beside it.
class ScaleDialogModel {
public:
    static constexpr std::string_view kCaption = "Maßstabseinstellung";
    static constexpr std::string_view kLabel = "Maßstab";
    static constexpr int kHelpContext = 310;

    // The list comes from and goes back to `scales`, which must outlive the model.
    ScaleDialogModel(TScaleIO& scales, LocaleInfo locale);

    // Opening: Edit1 shows `scaleNumber` with thousands separators, the list every recent
    // scale in list order, and the item that shows the same number is selected.
    void Activate(double scaleNumber);

    void SetEditText(std::string text) { editText_ = std::move(text); }
    // A click copies the item's text into Edit1; a double click then acts as OK.
    void ClickItem(int index);
    bool DoubleClickItem(int index, MessageBoxes& dialogs);

    // True when Edit1 holds a valid scale: it becomes the most recent one and the dialog closes.
    // Otherwise a warning beep, the focus goes back to Edit1 and the dialog stays open.
    bool Ok(MessageBoxes& dialogs);
    void Cancel() { chosen_.reset(); }

    const std::string& EditText() const { return editText_; }
    const std::vector<std::string>& ListItems() const { return listItems_; }
    int SelectedIndex() const { return selectedIndex_; } // -1: none
    // The scale chosen with OK; nothing after Cancel.
    std::optional<std::int32_t> ChosenScale() const { return chosen_; }

private:
    void FillList();

    TScaleIO& scales_;
    LocaleInfo locale_;
    std::string editText_;
    std::vector<std::string> listItems_;
    int selectedIndex_ = -1;
    std::optional<std::int32_t> chosen_;
};

// Lets the user choose a scale number to zoom to, starting from `scaleNumber`, with the
// recent scales kept in the settings file (written back however the dialog closes). A chosen
// scale replaces `scaleNumber`; true only when it differs from the old one after rounding both
// to whole numbers.
bool RunScaleDialog(CalibrationDialogs& dialogs, const SettingsFile& settings, const LocaleInfo& locale,
                    double& scaleNumber);

} // namespace korvane
