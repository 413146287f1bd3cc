/*
 * Checks the single-line parsers of the PCX5 text format on literal lines, with no file or model
 * involved. It covers which coordinate form a "U" line declares, how track and waypoint lines
 * split into position, date, time, altitude, identifier, description and proximity, and how an "R"
 * line yields a route name. A line that cannot be parsed shows as an empty result. Latitudes and
 * longitudes are compared after RoundReal48, because the parsed values are expected to equal that
 * rounding exactly.
 */
#include "core/files/pcx5_line_parser.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "core/base/real48.h"

namespace korvane {
namespace {

// Builds an expected timestamp. The result of EncodeDateTime is dereferenced unchecked, so it must
// only be given a valid date and time.
TDateTime At(int year, int month, int day, int hour, int minute, int second) {
    return *EncodeDateTime({year, month, day, hour, minute, second});
}

TEST(Pcx5LineParser, CoordinateSystemLine) {
    // current is the form in effect before the line and expected is what the call returns. A line
    // naming no known form hands current back unchanged, as the "something else" row keeps kDm.
    // "UTM UPS" clears the form to nullopt.
    struct Case {
        const char* line;
        DeclaredCoordForm current;
        DeclaredCoordForm expected;
    };
    const Case cases[] = {
        {"U  LAT LON DEG", std::nullopt, FileCoordForm::kDeg},
        {"U  LAT LON DM", FileCoordForm::kDeg, FileCoordForm::kDm},
        {"U  LAT LON DMS", std::nullopt, FileCoordForm::kDms},
        {"U  UTM UPS", FileCoordForm::kDeg, std::nullopt},
        {"U  something else", FileCoordForm::kDm, FileCoordForm::kDm},
        {"U  LAT LON DMS UTM UPS", std::nullopt, FileCoordForm::kDms}, // the first found in order wins
        {"U LAT LON DEG", std::nullopt, FileCoordForm::kDeg},
    };
    for (const Case& c : cases) {
        // Streaming the line into the failure message identifies which row failed.
        EXPECT_EQ(CoordFormOfLine(c.line, c.current), c.expected) << c.line;
    }
}

TEST(Pcx5LineParser, TrackLine) {
    const auto point =
        ParseTrackLine("T  N47.6543000 E009.1701000 25-DEC-96 14:03:07   412", FileCoordForm::kDeg);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Kind, 'T');
    EXPECT_EQ(point->Lat, RoundReal48(47.6543)); // as the records keep it
    EXPECT_EQ(point->Lon, RoundReal48(9.1701));
    EXPECT_EQ(point->DateTime, At(1996, 12, 25, 14, 3, 7));
    EXPECT_EQ(point->Alt, 412);
    EXPECT_TRUE(point->Ident.empty());

    // In the DMS form, S and W give negative values, and the seconds carry three decimals.
    const auto dms =
        ParseTrackLine("T  S473915.479   W0091012.360 05-JAN-01 00:00:00 -9999", FileCoordForm::kDms);
    ASSERT_TRUE(dms);
    // Within their thousandth of a second, where they are written back as they stand.
    EXPECT_NEAR(dms->Lat, -(47 + 39 / 60.0 + 15.479 / 3600), 0.001 / 3600);
    EXPECT_NEAR(dms->Lon, -(9 + 10 / 60.0 + 12.36 / 3600), 0.001 / 3600);
    // Formatting the parsed value back in the same form reproduces the input text, including the
    // trailing zero of 12.360.
    EXPECT_EQ(FileLatText(dms->Lat, FileCoordForm::kDms), "S473915.479");
    EXPECT_EQ(FileLonText(dms->Lon, FileCoordForm::kDms), "W0091012.360");
    EXPECT_EQ(dms->DateTime, At(2001, 1, 5, 0, 0, 0));
    // The altitude -9999 is kept as written and is not treated as a missing value.
    EXPECT_EQ(dms->Alt, -9999);
}

// The altitude is the rest of the line after the time; a blank after it moves on to what
// follows that blank.
TEST(Pcx5LineParser, TrackAltitude) {
    // Worked rows: leading blanks are skipped ("   412" gives 412). "412 " gives 0 because nothing
    // follows the blank, while "412 7" gives 7. Values beyond 16 bits clamp, so 99999 and a
    // 30-digit string give 32767 and -40000 gives -32768. "4x2", "--4" and "4.5" do not read and
    // give 0.
    struct Case {
        const char* rest;
        int alt;
    };
    const Case cases[] = {
        {"   412", 412},    {"412 ", 0},
        {"412 7", 7},       {"+412", 412},
        {"-40", -40},       {"", 0},
        {"4x2", 0},         {"99999", 32767},
        {"-40000", -32768}, {"123456789012345678901234567890", 32767},
        {"--4", 0},         {"4.5", 0},
    };
    for (const Case& c : cases) {
        // The prefix already ends in a blank after the time, so each rest is exactly what follows
        // that blank.
        const std::string line = std::string("T  N47.0000000 E009.0000000 25-DEC-96 14:03:07 ") + c.rest;
        const auto point = ParseTrackLine(line, FileCoordForm::kDeg);
        ASSERT_TRUE(point) << line;
        EXPECT_EQ(point->Alt, c.alt) << line;
    }
}

TEST(Pcx5LineParser, TrackLineWithoutAPosition) {
    // A point needs both latitude and longitude, so "T" alone and a line with only a latitude give
    // no point.
    EXPECT_FALSE(ParseTrackLine("T", FileCoordForm::kDeg));
    EXPECT_FALSE(ParseTrackLine("T  N47.0000000", FileCoordForm::kDeg));
    // Date and time may be missing: the date does not convert and stays 0.
    const auto point = ParseTrackLine("T  N47.0000000 E009.0000000", FileCoordForm::kDeg);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->DateTime, 0.0);
    EXPECT_EQ(point->Alt, 0);
    // An impossible day such as 32 leaves DateTime at 0, but the line still yields a point.
    EXPECT_EQ(
        ParseTrackLine("T  N47.0000000 E009.0000000 32-DEC-96 14:03:07 5", FileCoordForm::kDeg)->DateTime,
        0.0);
}

TEST(Pcx5LineParser, WaypointLine) {
    // 13 characters plus 27 blanks fill the 40-character description column.
    const std::string description = "Kirche am See" + std::string(27, ' ');
    const auto point = ParseWaypointLine("W  01     N47.6543000 E009.1701000 25-DEC-96 14:03:07   412 " +
                                             description + " 1.50000e+02",
                                         FileCoordForm::kDeg);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Kind, 'W');
    EXPECT_EQ(point->Ident.view(), "01    ");    // the column as it stands
    EXPECT_EQ(point->Lat, RoundReal48(47.6543)); // as the records keep it
    EXPECT_EQ(point->Lon, RoundReal48(9.1701));
    EXPECT_EQ(point->DateTime, At(1996, 12, 25, 14, 3, 7));
    EXPECT_EQ(point->Alt, 412);
    EXPECT_EQ(point->Comment.view(), description);
    // The proximity text 1.50000e+02 reads as 150.
    EXPECT_EQ(point->Proximity, 150);
    EXPECT_TRUE(point->RouteName.empty());
}

TEST(Pcx5LineParser, WaypointColumns) {
    struct Case {
        const char* name;
        std::string line;
        std::string ident;
        std::string comment;
        double proximity;
    };
    // head starts with a blank, which ends the identifier column, so the identifier can be 6 or 8
    // characters wide.
    const std::string head = " N47.0000000 E009.0000000 25-DEC-96 14:03:07     0 ";
    const std::string full(40, 'd');
    // When the description is short and nothing follows it, the proximity is 0. "1,5" does not
    // read and also gives 0, while a leading sign is accepted.
    const Case cases[] = {
        {"a full description still gives the proximity", "W  ABCDEF" + head + full + " 2.50000e+01", "ABCDEF",
         full, 25},
        {"an identifier of 8 characters, as we write it", "W  ABCDEFGH" + head + full + " 0.00000e+00",
         "ABCDEFGH", full, 0},
        {"anything after the proximity is ignored", "W  X     " + head + full + " 1.00000e+01  18", "X     ",
         full, 10},
        {"a short description", "W  X     " + head + "kurz", "X     ", "kurz", 0},
        {"a proximity that does not read", "W  X     " + head + full + " 1,5", "X     ", full, 0},
        {"a proximity with sign", "W  X     " + head + full + " +2.5e1", "X     ", full, 25},
    };
    for (const Case& c : cases) {
        const auto point = ParseWaypointLine(c.line, FileCoordForm::kDeg);
        ASSERT_TRUE(point) << c.name;
        EXPECT_EQ(point->Ident.view(), c.ident) << c.name;
        EXPECT_DOUBLE_EQ(point->Lat, 47) << c.name;
        EXPECT_EQ(point->Comment.view(), c.comment) << c.name;
        EXPECT_EQ(point->Proximity, c.proximity) << c.name;
    }
    // A bare "W", or an identifier with no position after it, gives no point.
    EXPECT_FALSE(ParseWaypointLine("W", FileCoordForm::kDeg));
    EXPECT_FALSE(ParseWaypointLine("W  ABCDEF", FileCoordForm::kDeg));
}

TEST(Pcx5LineParser, RouteName) {
    struct Case {
        const char* line;
        const char* name;
    };
    // Names are cut to 20 characters, and trailing blanks are dropped. A route number of two or
    // three digits after "R  " is skipped. With a single blank, as in "R 1 Tour", the digits stay
    // part of the name.
    const Case cases[] = {
        {"R  00  Bodensee", "Bodensee"},
        {"R  01  A name longer than twenty characters", "A name longer than t"},
        {"R  00", ""}, // as received from a receiver
        {"R  00  ", ""},
        {"R  100  Hundert", "Hundert"},            // three-digit numbers from files with many routes
        {"R  Bodensee Runde  ", "Bodensee Runde"}, // other programs: no route number
        {"R 1 Tour", "1 Tour"},
        {"R", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RouteNameOfLine(c.line), c.name) << c.line;
    }
}

} // namespace
} // namespace korvane
