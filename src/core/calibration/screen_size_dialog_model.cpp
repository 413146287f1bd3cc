/*
 * Converts the screen's physical width and height between the millimetres kept by the caller and
 * the text typed in the dialog, which is in centimetres or inches depending on the locale's metric
 * flag. Activate fills both texts from millimetres, SetText takes the user's typing, and Ok reads
 * both texts back and checks them before any value is stored. RunScreenSizeDialog builds a fresh
 * model for each run and copies the sizes out only when Ok succeeded.
 */
#include "core/calibration/screen_size_dialog_model.h"

#include <cmath>

#include "core/base/number_format.h"
#include "core/base/real_text.h"
#include "core/base/trim_blanks.h"
#include "core/calibration/calibration_dialogs.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

ScreenSizeDialogModel::ScreenSizeDialogModel(const LocaleInfo& locale) : metric_(locale.metric) {}

void ScreenSizeDialogModel::Activate(double widthMM, double heightMM) {
    widthMM_ = widthMM;
    heightMM_ = heightMM;
    // Shown with two decimals in the display unit; for example, a metric locale and 345 mm give
    // "34.50".
    widthText_ = UnitTextOf(widthMM);
    heightText_ = UnitTextOf(heightMM);
    focus_ = ScreenSizeField::Width;
    result_ = false;
}

void ScreenSizeDialogModel::SetText(ScreenSizeField field, std::string text) {
    (field == ScreenSizeField::Width ? widthText_ : heightText_) = std::move(text);
}

std::string ScreenSizeDialogModel::UnitTextOf(double millimetres) const {
    return FormatFixed(millimetres / MillimetresPerUnit(), 2);
}

// The text is trimmed, parsed and scaled to millimetres. On failure only the focus moves to the
// field; no message is shown from here.
std::optional<double> ScreenSizeDialogModel::ReadSize(ScreenSizeField field) {
    const auto value = ParseRealText(TrimBlanks(Text(field)));
    // A size too large for a double once in millimetres is as unreadable as a word.
    if (!value || !std::isfinite(*value * MillimetresPerUnit())) {
        focus_ = field;
        return std::nullopt;
    }
    return *value * MillimetresPerUnit();
}

// Width is read before height, so an unreadable width leaves the focus on Edit1 even if the height
// is also wrong. Nothing is stored until every check passes.
bool ScreenSizeDialogModel::Ok(MessageBoxes& dialogs) {
    const auto width = ReadSize(ScreenSizeField::Width);
    if (!width) {
        return false;
    }
    const auto height = ReadSize(ScreenSizeField::Height);
    if (!height) {
        return false;
    }
    if (*width <= 0.0) {
        focus_ = ScreenSizeField::Width;
        ShowMessageCode(dialogs, kMsgWidthZero);
        // The field shows the size from opening again, because widthMM_ has not been changed by
        // this refused OK.
        widthText_ = UnitTextOf(widthMM_);
        return false;
    }
    if (*height <= 0.0) {
        focus_ = ScreenSizeField::Height;
        ShowMessageCode(dialogs, kMsgHeightZero);
        heightText_ = UnitTextOf(heightMM_);
        return false;
    }
    widthMM_ = *width;
    heightMM_ = *height;
    result_ = true;
    return true;
}

// The caller's arguments are written only after OK; after Cancel or a closed window they keep the
// values they came in with.
bool RunScreenSizeDialog(CalibrationDialogs& dialogs, const LocaleInfo& locale, double& widthMM,
                         double& heightMM) {
    ScreenSizeDialogModel model(locale);
    model.Activate(widthMM, heightMM);
    dialogs.RunScreenSizeDialog(model);
    if (!model.Result()) {
        return false;
    }
    widthMM = model.WidthMM();
    heightMM = model.HeightMM();
    return true;
}

} // namespace korvane
