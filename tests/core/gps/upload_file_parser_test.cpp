/*
 * Checks ParseUploadFile, which reads a text export of tracks, waypoints and routes and returns
 * the packets that one upload kind takes from it. It returns nothing when the file cannot be
 * opened or its coordinate form cannot be read. The Parsed helper writes the lines to a temporary
 * file and renders each packet as a record line, so every expectation compares text.
 */
#include <gtest/gtest.h>

#include "core/gps/garmin_records.h"
#include "core/gps/upload_file_parser.h"
#include "garmin_receiver_simulator.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

// The records an upload of `kind` takes from a file of `lines` (joined with CR LF), as the
// upload log writes them; nothing when the parse fails.
std::optional<std::vector<std::string>> Parsed(TransferKind kind,
                                               std::initializer_list<std::string_view> lines) {
    // Each call gets its own temporary directory, so one case never sees another case's file.
    testing::TempDir dir;
    std::string text;
    for (const std::string_view line : lines) {
        text.append(line).append("\r\n");
    }
    testing::WriteFileBytes(dir / "upload.pcx", text);
    const std::optional<std::vector<GarminPacket>> packets =
        ParseUploadFile((dir / "upload.pcx").string(), kind);
    if (!packets) {
        return std::nullopt;
    }
    std::vector<std::string> records;
    for (const GarminPacket& packet : *packets) {
        records.push_back(testing::RecordText(packet));
    }
    return records;
}

// Dates are compared as receiver seconds, built from the same EncodeDateTime and
// ReceiverSecondsFromDateTime path.
std::string Seconds(int year, int month, int day, int hour, int minute, int second) {
    return std::to_string(
        ReceiverSecondsFromDateTime(*EncodeDateTime({year, month, day, hour, minute, second, 0})));
}

// The field columns are taken from the header line, so the exact spacing of these headers is part
// of the test.
constexpr std::string_view kTrackHeader = "H  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track";
constexpr std::string_view kWaypointHeader =
    "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION                              "
    "PROXIMITY ;waypts";

TEST(ParseUploadFile, TakesTheLinesOfItsKindWithTheirSegments) {
    const auto lines = {
        std::string_view("H  COORDINATE SYSTEM"),
        std::string_view("U  LAT LON DM"),
        std::string_view(""),
        kTrackHeader,
        std::string_view("T  N4707.40740 E00807.40740 25-DEC-96 14:03:07   412"),
        std::string_view("T  S0030.00000 W07824.00000 05-JAN-01 08:00:00   412"),
        std::string_view(""),
        kWaypointHeader,
        std::string_view("W  HOME   N4739.25800 E00910.20600 25-DEC-96 14:03:07 -9999 Zuhause"),
        std::string_view(""),
        kTrackHeader,
        std::string_view("T  N4707.40740 E00807.40740 --------- --:--:-- 0"),
    };
    // N4707.40740, in degrees and decimal minutes, reads as 47 + 7.4074 / 60. The last value of a
    // track record is 1 for the first point after a track header and 0 for the points that follow
    // it.
    const std::string christmas = Seconds(1996, 12, 25, 14, 3, 7);
    EXPECT_EQ(Parsed(TransferKind::Track, lines),
              (std::vector<std::string>{"T 47.1234566 8.1234567 " + christmas + " 1",
                                        "T -0.5000000 -78.4000000 " + Seconds(2001, 1, 5, 8, 0, 0) + " 0",
                                        // No date reads as day 0, which is before 1990 and so taken a
                                        // century later.
                                        "T 47.1234566 8.1234567 " + Seconds(1999, 12, 30, 0, 0, 0) + " 1"}));
    // The ident is padded to six characters and the description to forty (7 + 33). The value after
    // the time is 0 in this layout, which has no SYMBOL column.
    EXPECT_EQ(Parsed(TransferKind::Waypoint, lines),
              (std::vector<std::string>{"W 35 \"HOME  \" 47.6543000 9.1701000 " + christmas + " 0 \"Zuhause" +
                                        std::string(33, ' ') + "\""}));
    // Route waypoints are only those after a route line's header.
    EXPECT_EQ(Parsed(TransferKind::Route, lines), std::vector<std::string>{});
}

// The description field runs forty characters from its column start, so it takes in the position
// text after it: 16 + 13 + 11 characters. The SYMBOL column supplies the 47 after the time.
TEST(ParseUploadFile, CutsTheFieldsAtTheColumnsOfTheirHeader) {
    // Another program's layout: the description before the position, wider columns, a symbol.
    EXPECT_EQ(
        Parsed(TransferKind::Waypoint,
               {"H  IDNT   DESCRIPTION     LATITUDE     LONGITUDE     DATE       TIME      SYMBOL",
                "W  TURM   Aussichtsturm   +47.5000000  -008.2500000  24-JUN-99  12:30:00  47"}),
        (std::vector<std::string>{"W 35 \"TURM  \" 47.4999999 -8.2499999 " + Seconds(1999, 6, 24, 12, 30, 0) +
                                  " 47 \"Aussichtsturm   +47.5000000  -008.250000\""}));
}

// In degrees, minutes and seconds, N473915.480 is 47 + 39/60 + 15.48/3600 = 47.6543, the same
// point the DM form gives in the first test. Route numbers lose their leading zero, and the route
// name does not appear in the record.
TEST(ParseUploadFile, RoutesAreTheRouteLinesWithTheWaypointsAfterThem) {
    EXPECT_EQ(
        Parsed(TransferKind::Route,
               {"H  COORDINATE SYSTEM", "U  LAT LON DMS", "", "R  07  AUSFLUG", "", kWaypointHeader,
                "W  A      N473915.480 E0091012.360 25-DEC-96 14:03:07 -9999 eins", "", "R  12", "",
                kWaypointHeader, "W  B      S000000.000 W0000000.000 25-DEC-96 14:03:07 -9999 zwei"}),
        (std::vector<std::string>{"R 7",
                                  "W 30 \"A     \" 47.6543000 9.1701000 " + Seconds(1996, 12, 25, 14, 3, 7) +
                                      " 0 \"eins" + std::string(36, ' ') + "\"",
                                  "R 12",
                                  "W 30 \"B     \" 0.0000000 0.0000000 " + Seconds(1996, 12, 25, 14, 3, 7) +
                                      " 0 \"zwei" + std::string(36, ' ') + "\""}));
}

// A U line announcing UTM after the coordinate system header fails the whole parse, while a lone U
// line with no such header is simply skipped. A missing file also gives nothing.
TEST(ParseUploadFile, FailsOnAFormItCannotReadAndOnAFileItCannotOpen) {
    EXPECT_EQ(Parsed(TransferKind::Track, {"H  COORDINATE SYSTEM", "U  UTM UPS", kTrackHeader}),
              std::nullopt);
    // A "U" line nobody announced is a line of another kind.
    EXPECT_EQ(Parsed(TransferKind::Track, {"U  UTM UPS"}), std::vector<std::string>{});
    EXPECT_EQ(ParseUploadFile("/nicht/vorhanden.trk", TransferKind::Track), std::nullopt);
}

} // namespace
} // namespace korvane
