/*
 * Drives the scale dialog over a TScaleIO list of recent scales. Activate formats the current
 * scale into the edit text, fills the list and selects the item with matching text. ClickItem
 * copies list text into the edit text, and Ok parses it, records it as the most recent scale and
 * keeps it as the choice. RunScaleDialog loads the list from the settings path, runs the dialog,
 * saves the list back and reports whether the rounded scale changed.
 */
#include "core/calibration/scale_dialog_model.h"

#include <algorithm>

#include "core/base/number_format.h"
#include "core/base/rounding.h"
#include "core/calibration/calibration_dialogs.h"

namespace korvane {

namespace {

// Activate finds the selected item by comparing text, so a match needs kSelectionPattern and
// kListPattern to format the same number the same way.
constexpr std::string_view kEditPattern = "###,###,###,###";
constexpr std::string_view kListPattern = "#,###,###,###";
constexpr std::string_view kSelectionPattern = "###,###,###";

} // namespace

ScaleDialogModel::ScaleDialogModel(TScaleIO& scales, LocaleInfo locale)
    : scales_(scales), locale_(std::move(locale)) {}

void ScaleDialogModel::Activate(double scaleNumber) {
    chosen_.reset();
    editText_ = FormatPattern(scaleNumber, kEditPattern, locale_.thousandsSeparator);
    FillList();
    const std::string current = FormatPattern(scaleNumber, kSelectionPattern, locale_.thousandsSeparator);
    const auto match = std::find(listItems_.begin(), listItems_.end(), current);
    selectedIndex_ = match == listItems_.end() ? -1 : static_cast<int>(match - listItems_.begin());
}

void ScaleDialogModel::ClickItem(int index) {
    // An out-of-range index leaves both the selection and the edit text as they were.
    if (index >= 0 && index < static_cast<int>(listItems_.size())) {
        selectedIndex_ = index;
        editText_ = listItems_[static_cast<std::size_t>(index)];
    }
}

bool ScaleDialogModel::DoubleClickItem(int index, MessageBoxes& dialogs) {
    ClickItem(index);
    return Ok(dialogs);
}

bool ScaleDialogModel::Ok(MessageBoxes& dialogs) {
    const auto scale = ParseScaleText(editText_, locale_);
    // A refused text leaves chosen_ unset, so a later Cancel still yields nothing.
    if (!scale) {
        dialogs.Beep();
        return false;
    }
    scales_.UseScale(*scale);
    // The list is refilled because UseScale may have appended an entry. The new scale shows at the
    // end, since nothing re-sorts the list here.
    FillList();
    chosen_ = scale;
    return true;
}

void ScaleDialogModel::FillList() {
    listItems_.clear();
    for (const TScaleIO::Entry& entry : scales_.Entries()) {
        listItems_.push_back(FormatPattern(entry.Value, kListPattern, locale_.thousandsSeparator));
    }
}

bool RunScaleDialog(CalibrationDialogs& dialogs, const SettingsFile& settings, const LocaleInfo& locale,
                    double& scaleNumber) {
    TScaleIO scales(settings.Path(), locale);
    ScaleDialogModel model(scales, locale);
    model.Activate(scaleNumber);
    dialogs.RunScaleDialog(model);
    // The list is saved before the choice is checked, so the rank changes made by an accepted OK
    // reach the file.
    scales.Save(settings);
    const auto chosen = model.ChosenScale();
    if (!chosen) {
        return false;
    }
    // For example, 25000.4 against a chosen 25000 rounds equal, so the result is false, yet
    // `scaleNumber` still becomes 25000.
    const bool changed = RoundHalfEven(*chosen) != RoundHalfEven(scaleNumber);
    scaleNumber = *chosen;
    return changed;
}

} // namespace korvane
