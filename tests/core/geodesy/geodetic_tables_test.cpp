/*
 * Pins the built-in ellipsoid and datum tables: their order, axes, flattenings, offsets, regions
 * and file indexes. It also checks the TDatumRecord helpers that reset a record to WGS 84 and
 * derive ellipsoid constants from it. Dialogs and stored files rely on these values, so the rows
 * are compared field by field.
 */
#include "core/geodesy/datum_record.h"
#include "core/geodesy/geodetic_tables.h"

#include <set>

#include <gtest/gtest.h>

#include "core/base/number_format.h"

namespace korvane {
namespace {

TEST(GeodeticTables, Wgs84AndUserRows) {
    // WGS 84 sits at kWgs84DatumPosition in the list but carries file index 103, so list positions
    // and file indexes are different numberings.
    const TDatum& wgs84 = Datums()[kWgs84DatumPosition];
    EXPECT_EQ(wgs84.Name, "WGS 84");
    EXPECT_EQ(wgs84.FileIndex, 103);
    EXPECT_EQ(wgs84.Ellipsoid, kWgs84EllipsoidNumber);
    EXPECT_EQ(wgs84.Dx, 0);
    EXPECT_EQ(wgs84.Dy, 0);
    EXPECT_EQ(wgs84.Dz, 0);
    EXPECT_EQ(wgs84.Region, "World Geodetic System 1984");
    EXPECT_EQ(EllipsoidOf(wgs84).Name, "WGS 84");
    EXPECT_EQ(EllipsoidOf(wgs84).A, 6378137.0);

    const TDatum& user = Datums()[kUserDatumPosition];
    EXPECT_EQ(user.Name, "User");
    EXPECT_EQ(user.FileIndex, 0);
    // The user ellipsoid has axis and flattening 0, so any use of 1/F for it divides by zero.
    EXPECT_EQ(user.Ellipsoid, kUserEllipsoidNumber);
    EXPECT_EQ(user.Dx, 0);
    EXPECT_EQ(user.Region, "");
    EXPECT_EQ(EllipsoidOf(user).Name, "User");
    EXPECT_EQ(EllipsoidOf(user).A, 0.0);
    EXPECT_EQ(EllipsoidOf(user).F, 0.0);
}

// The dialog shows 1/f to nine decimals; this column pins every stored flattening.
TEST(GeodeticTables, EllipsoidsInOrderWithTheirInverseFlattening) {
    struct Row {
        const char* name;
        double a;
        const char* inverseFlattening;
    };
    // Inverse flattening is compared as formatted text, so trailing zeros drop: 297.000000000
    // becomes "297".
    const Row rows[] = {
        {"Airy 1830", 6377563.396, "299.3249646"},
        {"Australian National", 6378160.0, "298.25"},
        {"Bessel 1841", 6377397.155, "299.1528128"},
        {"Bessel 1841 Namibia", 6377483.865, "299.1528128"},
        {"Clarke 1866", 6378206.4, "294.9786982"},
        {"Clarke 1880", 6378249.145, "293.465"},
        {"Everest 1830", 6377276.345, "300.8017"},
        {"GRS 80", 6378137.0, "298.257222101"},
        {"Helmert 1906", 6378200.0, "298.3"},
        {"Hough 1956/1960", 6378270.0, "297"},
        {"International 1924", 6378388.0, "297"},
        {"Krassovsky 1940", 6378245.0, "298.3"},
        {"Krassovsky 1942", 6378155.0, "298.257224044"},
        {"Modified Fischer 1960", 6378155.0, "298.3"},
        {"Modified Airy", 6377340.189, "299.3249646"},
        {"Modified Everest", 6377304.063, "298.257251924"},
        {"South American 1969", 6378160.0, "298.25"},
        {"WGS 72", 6378135.0, "298.26"},
        {"WGS 84", 6378137.0, "298.257223563"},
    };
    // The extra table entry is the user ellipsoid, left out of the rows because its flattening is
    // 0.
    ASSERT_EQ(Ellipsoids().size(), std::size(rows) + 1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TEllipsoid& e = Ellipsoids()[i];
        EXPECT_EQ(e.Name, rows[i].name) << i;
        EXPECT_EQ(e.A, rows[i].a) << e.Name;
        EXPECT_EQ(FormatPattern(1.0 / e.F, "###.#########"), rows[i].inverseFlattening) << e.Name;
    }
    // Exact equality: the two ellipsoids must hold the identical double, not just print alike.
    EXPECT_EQ(Ellipsoids()[10].F, Ellipsoids()[9].F); // Hough and International share f
}

TEST(GeodeticTables, DatumQuirksStayAsListed) {
    struct Row {
        int position;
        const char* name;
        int fileIndex;
        int ellipsoid;
        int dx, dy, dz;
        const char* region;
    };
    // Names and regions are pinned exactly as stored, so any respelling fails. File indexes drift
    // from positions and are not monotonic: 7 maps to 10, 10 to 8, and 54 to 55. Ellipsoid numbers
    // are one-based, so 11 is International 1924.
    const Row rows[] = {
        {0, "Adindan", 0, 6, -162, -12, 206, "Ethopita, Mali, Senegal, Sudan"},
        {7, "Astronomic Stn '52", 10, 11, 124, -234, -25, "Marcus Island"},
        {10, "Astro Beacon \"E\"", 8, 11, 145, 75, -272, "Iwo Jima"},
        {16, "Cape Canaveral", 19, 5, -2, 150, 181, "Florida, Bahama Islands"},
        {43, "Johnston Island", 43, 11, 191, -77, -204, "Kandawala- Sri Lanka"},
        {44, "Kandawala", 44, 7, -97, 787, 86, "Keine Bezeichnung"},
        {45, "Kerguelen Island", 45, 11, 145, -187, 103, ""},
        {54, "Midway Astro 1961", 55, 11, 912, -58, 1227, "Midway"},
        {68, "Nahrwn Saudi Arbia", 70, 6, -231, -196, 482, "Saudi Arbia"},
        {78, "Potsdam", 80, 3, 587, 16, 393, "Germany"},
        {84, "Reunion", 86, 11, 94, -948, -1262, "Mascarene Island"},
        {93, "Southeast Base", 95, 11, -499, -249, 314, "Porto Santo and Madiera Islands"},
        {102, "Zanderij", 104, 11, -265, 120, -358, "Surinam"},
    };
    for (const auto& row : rows) {
        const TDatum& d = Datums()[static_cast<std::size_t>(row.position)];
        EXPECT_EQ(d.Name, row.name);
        EXPECT_EQ(d.FileIndex, row.fileIndex) << row.name;
        EXPECT_EQ(d.Ellipsoid, row.ellipsoid) << row.name;
        EXPECT_EQ(d.Dx, row.dx) << row.name;
        EXPECT_EQ(d.Dy, row.dy) << row.name;
        EXPECT_EQ(d.Dz, row.dz) << row.name;
        EXPECT_EQ(d.Region, row.region) << row.name;
    }
    EXPECT_EQ(Datums()[28].Region, "Austria, Belgium, Denmark, Finland, France, Gibraltar, Greece, Italy, "
                                   "Luxembourg, Netherlands, Norway, Portugal, Spain");
}

// Collects file indexes to show they are neither contiguous nor unique, and checks every ellipsoid
// number lies in 1..kEllipsoidCount.
TEST(GeodeticTables, FileIndexIsNoPermutationOfThePositions) {
    std::set<int> indexes;
    for (const TDatum& d : Datums()) {
        indexes.insert(d.FileIndex);
        EXPECT_GE(d.Ellipsoid, 1) << d.Name;
        EXPECT_LE(d.Ellipsoid, kEllipsoidCount) << d.Name;
    }
    // User and Adindan both use index 0, so the set is one short of the row count.
    EXPECT_EQ(indexes.size(), static_cast<std::size_t>(kDatumCount) - 1); // "User" repeats 0
    // 50 and 75 are gaps, and 104 is the highest, which is more than the row count.
    EXPECT_EQ(indexes.count(50), 0u);
    EXPECT_EQ(indexes.count(75), 0u);
    EXPECT_EQ(*indexes.rbegin(), 104);
}

TEST(DatumRecord, AlwaysWgs84WhateverTheName) {
    TDatumRecord datum;
    datum.Name = "Potsdam";
    datum.Index = 80;
    datum.Dx = 587;
    datum.Da = 739.845;
    datum.Df = 0.1e-4;
    // The name argument does not matter: every field is overwritten with the WGS 84 row's values,
    // and the offsets and corrections are zeroed.
    SetWgs84Datum("Potsdam", datum);
    EXPECT_EQ(datum.Name.view(), "WGS 84");
    EXPECT_EQ(datum.Index, 103);
    EXPECT_EQ(datum.Dx, 0.0);
    EXPECT_EQ(datum.Da, 0.0);
    EXPECT_EQ(datum.Df, 0.0);
    EXPECT_EQ(datum.Name.view(), Datums()[kWgs84DatumPosition].Name);
    EXPECT_EQ(datum.Index, Datums()[kWgs84DatumPosition].FileIndex);

    // CurrentEllipsoid subtracts the record's corrections from the WGS 84 values: 6378137 − 10 =
    // 6378127, and 0.003352810664747481 − 0.000001 = 0.003351810664747481.
    const EllipsoidConstants ellipsoid = CurrentEllipsoid(Wgs84DatumRecord());
    EXPECT_EQ(ellipsoid.semiMajorAxis, 6378137.0);
    EXPECT_EQ(ellipsoid.flattening, 0.003352810664747481);
    TDatumRecord corrected = Wgs84DatumRecord();
    corrected.Da = 10;
    corrected.Df = 0.000001;
    EXPECT_EQ(CurrentEllipsoid(corrected).semiMajorAxis, 6378127.0);
    // The difference of two doubles is compared within a few ulps, not exactly.
    EXPECT_DOUBLE_EQ(CurrentEllipsoid(corrected).flattening, 0.003351810664747481);
}

} // namespace
} // namespace korvane
