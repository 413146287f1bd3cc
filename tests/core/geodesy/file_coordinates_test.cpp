#include "core/geodesy/file_coordinates.h"

#include <string>

#include <gtest/gtest.h>

#include "core/base/real48.h"

namespace korvane {
namespace {

TEST(FileCoordinates, WritesZeroPaddedFields) {
    struct Case {
        double value;
        FileCoordForm form;
        const char* latitude;
        const char* longitude;
    };
    const double lat = RoundReal48(47.6543);
    const double lon = RoundReal48(9.1701);
    const Case cases[] = {
        {lat, FileCoordForm::kDeg, "N47.6543000", "E047.6543000"},
        {lat, FileCoordForm::kDm, "N4739.25798", "E04739.25798"},
        {lat, FileCoordForm::kDms, "N473915.479", "E0473915.479"},
        {lon, FileCoordForm::kDeg, "N09.1701000", "E009.1701000"},
        {lon, FileCoordForm::kDm, "N0910.20600", "E00910.20600"},
        {lon, FileCoordForm::kDms, "N091012.360", "E0091012.360"},
        {-7.1, FileCoordForm::kDeg, "S07.1000000", "W007.1000000"},
        {-9.5, FileCoordForm::kDms, "S093000.000", "W0093000.000"},
        {-179.99999, FileCoordForm::kDm, "S17959.99940", "W17959.99940"},
        {0.0, FileCoordForm::kDeg, "S00.0000000", "W000.0000000"},
        {-0.0, FileCoordForm::kDm, "S0000.00000", "W00000.00000"},
        {0.00000004, FileCoordForm::kDeg, "N00.0000000", "E000.0000000"},
        {0.5 / 3600, FileCoordForm::kDms, "N000000.500", "E0000000.500"},
        // Padding follows the rounded number, so these read back as 10 and 100 degrees.
        {9.99999996, FileCoordForm::kDeg, "N10.0000000", "E010.0000000"},
        {99.99999996, FileCoordForm::kDeg, "N100.0000000", "E100.0000000"},
        {9.99999996, FileCoordForm::kDm, "N0959.99998", "E00959.99998"},
        // A remainder stored up to a whole degree shows as 60 minutes.
        {0.9999999999999999, FileCoordForm::kDm, "N0060.00000", "E00060.00000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileLatText(c.value, c.form), c.latitude) << c.value;
        EXPECT_EQ(FileLonText(c.value, c.form), c.longitude) << c.value;
    }
    std::string line = "T  ";
    AppendFileLatText(line, lat, FileCoordForm::kDeg);
    line += ' ';
    AppendFileLonText(line, lon, FileCoordForm::kDeg);
    EXPECT_EQ(line, "T  N47.6543000 E009.1701000");
}

TEST(FileCoordinates, ReadsFieldsByPosition) {
    struct Case {
        const char* token;
        FileCoordForm form;
        bool isLatitude;
        double value;
    };
    const Case cases[] = {
        {"N47.6543000", FileCoordForm::kDeg, true, 47.6543},
        {"S07.1000000", FileCoordForm::kDeg, true, -7.1},
        {"-47.5", FileCoordForm::kDeg, true, -47.5},
        {"E009.1701000", FileCoordForm::kDeg, false, 9.1701},
        {"W009.5", FileCoordForm::kDeg, false, -9.5},
        {"S009.5", FileCoordForm::kDeg, false, 9.5}, // "S" is no longitude hemisphere
        {"N4739.25798", FileCoordForm::kDm, true, 47 + 39.25798 / 60},
        {"E00910.20600", FileCoordForm::kDm, false, 9 + 10.206 / 60},
        {"N473915.479", FileCoordForm::kDms, true, 47 + 39 / 60.0 + 15.479 / 3600},
        {"W0091012.360", FileCoordForm::kDms, false, -(9 + 10 / 60.0 + 12.36 / 3600)},
        {"N0060.00000", FileCoordForm::kDm, true, 1},
        {"N47", FileCoordForm::kDeg, true, 47},
        {"N4739", FileCoordForm::kDm, true, 47.65},
        {"N47.6543 rest", FileCoordForm::kDeg, true, 47.6543}, // up to the first blank
        {"N47.5e1", FileCoordForm::kDeg, true, 52},            // the rest reads as "0.5e1"
        // Parts that do not read count as 0.
        {"", FileCoordForm::kDeg, true, 0},
        {"N", FileCoordForm::kDms, true, 0},
        {"Nxx.5", FileCoordForm::kDeg, true, 0.5},
        {"N47.65x", FileCoordForm::kDeg, true, 47},
        {"N47-5", FileCoordForm::kDeg, true, 47},
        {"N4x39.5", FileCoordForm::kDm, true, 39.5 / 60},
        {"N47.e5", FileCoordForm::kDeg, true, 47},
        {"N47e5", FileCoordForm::kDeg, true, 47},
        {"N47.1e999", FileCoordForm::kDeg, true, 47},
        {"N+4", FileCoordForm::kDeg, true, 4},
        // Other programs leave out the zero padding of the degrees; the decimal point tells where
        // they end, and fields of our own layout read as before.
        {"N117.41800", FileCoordForm::kDm, true, 1 + 17.418 / 60},
        {"E951.50000", FileCoordForm::kDm, false, 9 + 51.5 / 60},
        {"W17.5", FileCoordForm::kDm, false, -17.5 / 60}, // no degree digits at all
        {"N4.5000000", FileCoordForm::kDeg, true, 4.5},
        {"E8.25", FileCoordForm::kDeg, false, 8.25},
        {"N047.5", FileCoordForm::kDeg, true, 47.5},
        {"N13015.5", FileCoordForm::kDms, true, 1 + 30 / 60.0 + 15.5 / 3600},
        {"E1000000.000", FileCoordForm::kDms, false, 100},
        {"N4760.00000", FileCoordForm::kDm, true, 48}, // 60 minutes as another writer rounded them
        {"N.5", FileCoordForm::kDm, true, 0},          // too few digits for DM: the padded width
        {"N.5", FileCoordForm::kDeg, true, 0.5},
        {"N47 .5", FileCoordForm::kDeg, true, 47}, // the point of another field does not count
    };
    for (const auto& c : cases) {
        const double value = c.isLatitude ? ParseFileLat(c.token, c.form) : ParseFileLon(c.token, c.form);
        EXPECT_DOUBLE_EQ(value, c.value) << c.token;
    }
}

TEST(FileCoordinates, WrittenFieldsReadBackWithinTheirPrecision) {
    struct Form {
        FileCoordForm form;
        double precision; // degrees
    };
    // SplitDegrees cuts DM and DMS fields to whole thousandths of a second; DM rounds its minutes
    // to 5 decimals on top of that.
    constexpr double kThousandthSecond = 1e-3 / 3600;
    constexpr double kSlack = 1e-12;
    const Form forms[] = {{FileCoordForm::kDeg, 0.5e-7 + kSlack},
                          {FileCoordForm::kDm, kThousandthSecond + 0.5e-5 / 60 + kSlack},
                          {FileCoordForm::kDms, kThousandthSecond + kSlack}};
    for (const auto& form : forms) {
        for (double value = -179.99999; value < 180; value += 0.7654321) {
            const double lat = value / 2;
            EXPECT_NEAR(ParseFileLat(FileLatText(lat, form.form), form.form), lat, form.precision) << lat;
            EXPECT_NEAR(ParseFileLon(FileLonText(value, form.form), form.form), value, form.precision)
                << value;
        }
    }
}

// A field of our own is kept as a value that writes the field back as it stands, however the
// 6-byte real rounds and however the DM minutes fall between thousandths of a second.
TEST(FileCoordinates, StoredFieldsWriteBackAsTheyStand) {
    for (const FileCoordForm form : {FileCoordForm::kDeg, FileCoordForm::kDm, FileCoordForm::kDms}) {
        int moved = 0;
        for (double value = -179.99999; value < 180; value += 0.0123457) {
            const double lon = RoundReal48(value);
            const double lat = RoundReal48(value / 2);
            const std::string lonText = FileLonText(lon, form);
            const std::string latText = FileLatText(lat, form);
            const double storedLon = FileLonToStore(lonText, form);
            const double storedLat = FileLatToStore(latText, form);
            ASSERT_EQ(FileLonText(storedLon, form), lonText) << lon;
            ASSERT_EQ(FileLatText(storedLat, form), latText) << lat;
            EXPECT_EQ(storedLon, RoundReal48(storedLon));
            EXPECT_NEAR(storedLon, ParseFileLon(lonText, form), 0.002 / 3600);
            moved += storedLon != RoundReal48(ParseFileLon(lonText, form)) ? 1 : 0;
        }
        if (form == FileCoordForm::kDeg) {
            EXPECT_EQ(moved, 0) << "Deg fields keep the value read";
        } else {
            EXPECT_GT(moved, 0) << "the case this is for";
        }
    }
    // Fields of other layouts, which no value writes back, keep what they read.
    for (const char* token : {"N117.41800", "N4739.2579812", "E951.5", "N47"}) {
        EXPECT_EQ(FileLatToStore(token, FileCoordForm::kDm),
                  RoundReal48(ParseFileLat(token, FileCoordForm::kDm)))
            << token;
    }
}

} // namespace
} // namespace korvane
