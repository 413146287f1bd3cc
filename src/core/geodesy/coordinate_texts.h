#pragma once

#include <string>

namespace korvane {

// The characters that mark the hemisphere in coordinate texts: letters N, S, W, E, or in
// sign mode "+" and "-".
struct HemisphereChars {
    char positiveLatitude = 'N';
    char negativeLatitude = 'S';
    char negativeLongitude = 'W';
    char positiveLongitude = 'E';

    friend bool operator==(const HemisphereChars&, const HemisphereChars&) = default;
};

HemisphereChars HemisphereCharsFor(bool letterMode);

// Texts shown to the user, in UTF-8. Numbers are magnitudes after the hemisphere character.

// Pair texts for the status bar: latitude and longitude of the cursor in one line. A value of
// 0 counts as north and east. All pair texts share one signature, so that the current one can
// be held as a function pointer.
using PairTextProc = std::string (*)(double longitude, double latitude, const HemisphereChars& chars);

std::string PairTextDeg(double longitude, double latitude, const HemisphereChars& chars);
std::string PairTextDM(double longitude, double latitude, const HemisphereChars& chars);
std::string PairTextDMS(double longitude, double latitude, const HemisphereChars& chars);
// Grads, with the longitude counted from 2.3377777° east.
std::string PairTextGon(double longitude, double latitude, const HemisphereChars& chars);
// The grid systems have no projection; these stand in for them with a fixed text.
std::string PairTextUtm(double longitude, double latitude, const HemisphereChars& chars);
std::string PairTextGaussKrueger(double longitude, double latitude, const HemisphereChars& chars);
std::string PairTextNationalGrid(double longitude, double latitude, const HemisphereChars& chars);

// Single-value texts for the dialogs: one latitude or longitude, degrees always with three
// digits. Unlike the pair texts, a value of 0 counts as south and west. Both the DM and the
// DMS form carry what rounds up to 60 minutes or seconds into the next unit, so that every
// text reads back (the pair texts show the parts as they are: "47°60.000'").
using ValueTextProc = std::string (*)(double value, bool isLatitude, const HemisphereChars& chars);

std::string ValueTextDeg(double value, bool isLatitude, const HemisphereChars& chars);
std::string ValueTextDM(double value, bool isLatitude, const HemisphereChars& chars);
std::string ValueTextDMS(double value, bool isLatitude, const HemisphereChars& chars);

// A grid spacing in whole seconds of arc as the printed grid labels show it:
// 3600 is "1° ", 5400 "1° 30' ", 90 "0° 1' 30"", -600 "-0° 10' ".
std::string AngleSecondsText(int seconds);

} // namespace korvane
