#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/locale_info.h"
#include "core/base/units_per_inch.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;

// The fields of the screen size dialog: Edit1 the width, Edit2 the height.
enum class ScreenSizeField { Width, Height };

// The rules of the screen size dialog "Bildschirmgröße" (TBtnBottomDlg): the physical width and
// height of the screen, shown and typed in centimetres or, where the system measures in
// inches, in inches; kept in millimetres.
class ScreenSizeDialogModel {
public:
    static constexpr std::string_view kCaption = "Bildschirmgröße";
    static constexpr std::string_view kWidthLabel = "Breite:";
    static constexpr std::string_view kHeightLabel = "Höhe:";
    // The window has no help button; the help key opens this topic.
    static constexpr int kHelpContext = 408;

    explicit ScreenSizeDialogModel(const LocaleInfo& locale);

    // Opening: both sizes in the unit with two decimals; the focus on Edit1 with its text
    // selected.
    void Activate(double widthMM, double heightMM);

    void SetText(ScreenSizeField field, std::string text);

    // True when both fields hold sizes above 0: they are kept and the dialog closes. A field
    // that is not a number gets the focus. A size of 0 or less gets the focus, message 218
    // (width) or 219 (height), and shows the old size again.
    bool Ok(MessageBoxes& dialogs);
    void Cancel() { result_ = false; }

    // "cm" or "Inch", for Label3 and Label4 beside the fields.
    std::string_view UnitText() const { return metric_ ? "cm" : "Inch"; }
    const std::string& Text(ScreenSizeField field) const {
        return field == ScreenSizeField::Width ? widthText_ : heightText_;
    }
    ScreenSizeField Focus() const { return focus_; }

    bool Result() const { return result_; }
    double WidthMM() const { return widthMM_; }
    double HeightMM() const { return heightMM_; }

private:
    double MillimetresPerUnit() const { return metric_ ? 10.0 : kMillimetresPerInch; }
    std::string UnitTextOf(double millimetres) const;
    std::optional<double> ReadSize(ScreenSizeField field);

    bool metric_;
    std::string widthText_;
    std::string heightText_;
    ScreenSizeField focus_ = ScreenSizeField::Width;
    double widthMM_ = 0.0;
    double heightMM_ = 0.0;
    bool result_ = false;
};

// Lets the user give the screen's size; true after OK, with the new sizes in the arguments.
bool RunScreenSizeDialog(CalibrationDialogs& dialogs, const LocaleInfo& locale, double& widthMM,
                         double& heightMM);

} // namespace korvane
