#pragma once

#include <cstdint>
#include <string_view>

#include "core/messages/message_box.h"

namespace korvane {

// The rules of the recording dialog "NMEA Daten aufzeichnen" (TZeitinterval): the recording
// interval in hours, minutes and seconds, recording on or off, and drawing of the travelled
// path.
class RecordDialogModel {
public:
    static constexpr std::string_view kCaption = "NMEA Daten aufzeichnen";
    static constexpr std::string_view kIntervalLabel = "Speicherintervall:";
    static constexpr std::string_view kHoursLabel = "h";
    static constexpr std::string_view kMinutesLabel = "min";
    static constexpr std::string_view kSecondsLabel = "sec";
    static constexpr std::string_view kSaveLabel = "Speichern";
    static constexpr std::string_view kPlotLabel = "Plotten";
    static constexpr int kHelpContext = 406;

    // The controls that take the focus.
    enum class Control { Hours, Minutes, Seconds, Save, Plot };

    // A spin editor's range and arrow step; each holds at most two digits.
    struct SpinRange {
        int minimum;
        int maximum;
        int step;
    };
    static constexpr SpinRange kHoursRange{0, 99, 1};
    static constexpr SpinRange kMinutesRange{0, 59, 1};
    static constexpr SpinRange kSecondsRange{0, 59, 5};
    static constexpr int kMaxDigits = 2;

    // Opening: the interval split into hours, minutes and seconds (each held within its
    // editor's range), the check boxes as recording and path drawing stand, the focus on the
    // hours editor.
    void Activate(std::int32_t interval, bool recordOn, bool plotOn);

    void SetHours(int hours) { hours_ = Clamp(hours, kHoursRange); }
    void SetMinutes(int minutes) { minutes_ = Clamp(minutes, kMinutesRange); }
    void SetSeconds(int seconds) { seconds_ = Clamp(seconds, kSecondsRange); }
    void SetSave(bool save) { save_ = save; }
    void SetPlot(bool plot) { plot_ = plot; }
    void SetFocus(Control control) { focus_ = control; }

    // Enter in the minutes editor moves on to the seconds, Enter in the seconds editor to
    // "Speichern"; Escape in either closes the dialog as "Abbrechen" does. True when the key
    // was used there; elsewhere the dialog's default and cancel buttons take Enter and Escape.
    bool EnterPressed();
    bool EscapePressed();

    // OK takes every value the editors can hold: it always closes the dialog.
    bool Ok(MessageBoxes& /*dialogs*/) {
        result_ = true;
        return true;
    }
    void Cancel() { result_ = false; }

    int Hours() const { return hours_; }
    int Minutes() const { return minutes_; }
    int Seconds() const { return seconds_; }
    bool Save() const { return save_; }
    bool Plot() const { return plot_; }
    Control Focus() const { return focus_; }

    // After OK: the interval in seconds, recording on, path drawing on.
    bool Result() const { return result_; }
    std::int32_t Interval() const { return hours_ * 3600 + minutes_ * 60 + seconds_; }

private:
    static int Clamp(int value, const SpinRange& range);

    int hours_ = 0;
    int minutes_ = 0;
    int seconds_ = 0;
    bool save_ = false;
    bool plot_ = false;
    Control focus_ = Control::Hours;
    bool result_ = false;
};

} // namespace korvane
