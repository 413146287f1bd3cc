#pragma once

#include <array>
#include <string_view>

namespace korvane {

class MessageBoxes;

// One system choice of the coordinate system dialog: its radio button, caption and number.
struct CoordSystemChoice {
    std::string_view name; // the radio button's object name
    int system;            // TCoordSystem number
    bool enabled;          // only the three geographic forms can be chosen: the grids have no projection
    bool doubleClickOk;    // a double click on it confirms the dialog
};

// The rules of the coordinate system dialog "Koordinatensystem" (TBtnKoordinatensys): which
// system positions are shown in, and hemisphere letters or signs.
class CoordSystemDialogModel {
public:
    static constexpr std::string_view kCaption = "Koordinatensystem";
    static constexpr std::string_view kSignGroupCaption = "Vorzeichen";
    static constexpr std::string_view kLetterCaption = "NS/EW";
    static constexpr std::string_view kSignCaption = " + / -";
    static constexpr int kHelpContext = 402;

    // In system order 0..8; the captions are those of the coordinate system table.
    static constexpr std::array<CoordSystemChoice, 9> kChoices = {{
        {"RadioButtonDEG", 0, true, true},
        {"RadioButtonDM", 1, true, true},
        {"RadioButtonDMS", 2, true, true},
        {"RadioButtonUTM", 3, false, true},
        {"RadioButtonGK", 4, false, true},
        {"RadioButtonGrad", 5, false, true},
        {"RadioButtonSUI", 6, false, false},
        {"RadioButtonBNG", 7, false, false},
        {"RadioButtonITM", 8, false, false},
    }};
    static std::string_view CaptionOf(int system);

    // Opening: the current system's button is selected (and has the focus), and the sign
    // button of the current mode.
    void Activate(int coordSystem, bool letterMode);

    // A click on a system: the geographic forms and Gon take hemisphere marks, so the sign
    // buttons are enabled for them and disabled for the grids. Disabled choices take no click.
    void ClickSystem(int system);
    void ClickSign(bool letterMode);
    // A double click on a system or a sign button that confirms the dialog selects it and
    // answers as OK; true when the dialog closes.
    bool DoubleClickSystem(int system);
    bool DoubleClickSign(bool letterMode);

    bool Ok(MessageBoxes& dialogs);
    void Cancel() { result_ = false; }

    int SelectedSystem() const { return system_; }
    bool LetterMode() const { return letterMode_; }
    bool SignButtonsEnabled() const { return signButtonsEnabled_; }
    bool Result() const { return result_; }

private:
    static const CoordSystemChoice* Choice(int system);

    int system_ = 2;
    bool letterMode_ = true;
    bool signButtonsEnabled_ = true;
    bool result_ = false;
};

} // namespace korvane
