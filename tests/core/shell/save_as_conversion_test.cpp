/*
 * Checks ConvertForSave, which fits an object to the file name chosen for saving. It may change
 * the object's kind, its points' kinds and tags, the name's extension and the waypoint style
 * counter, asking through dialogs before names are lost or a file is overwritten.
 * ExtensionForObject picks an extension from an object's points, and an ObjectSnapshot taken
 * beforehand is put back with Restore. The fixture holds the model, a settings file in a temporary
 * directory and scripted dialog answers.
 */
#include "core/shell/save_as_conversion.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/settings_file.h"

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ScriptedDialogs;

class SaveAsConversionTest : public ::testing::Test {
protected:
    // Every point gets ObjectTag 10, the object's id, and the Ident WP; the object starts unnamed
    // with a .GRM file name.
    TMapObject& AddObject(MapObjectKind kind, std::initializer_list<char> pointKinds) {
        TMapObject fields;
        fields.FileName = "/daten/ALT.GRM";
        fields.ObjectId = 10;
        fields.ObjectKind = kind;
        fields.Unnamed = true;
        for (const char pointKind : pointKinds) {
            TGpsPoint point;
            point.Kind = pointKind;
            point.Ident = "WP";
            point.ObjectTag = 10;
            model_.AddPoint(point);
        }
        return model_.ObjectList.AppendObject(fields);
    }

    // The name goes by reference because the conversion may append an extension to it.
    SaveConversion Convert(std::string& name, TMapObject& object) {
        return ConvertForSave(name, object, model_, styles_, dialogs_);
    }

    // dir_ is declared first so it exists when styles_ builds its path from it.
    testing::TempDir dir_;
    SettingsFile styles_{dir_ / "Korvane.INI"};
    DocumentModel model_;
    ScriptedDialogs dialogs_;
};

TEST_F(SaveAsConversionTest, OnlyTracksToWaypointsAndWaypointsToTracksConvertPoints) {
    struct Case {
        MapObjectKind kind;
        const char* name;
        MapObjectKind newKind;
        char newPointKind;
    };
    const Case cases[] = {
        {MapObjectKind::Combined, "/d/A.TRK", MapObjectKind::Track, kWaypointKind},
        {MapObjectKind::Combined, "/d/A.WPT", MapObjectKind::Waypoint, kWaypointKind},
        // A route file keeps the object's kind.
        {MapObjectKind::Waypoint, "/d/A.rte", MapObjectKind::Waypoint, kWaypointKind},
        {MapObjectKind::Route, "/d/A.GRM", MapObjectKind::Combined, kWaypointKind},
        // A GPX file holds every kind as it is.
        {MapObjectKind::Route, "/d/A.Gpx", MapObjectKind::Route, kWaypointKind},
        {MapObjectKind::Waypoint, "/d/A.GPX", MapObjectKind::Waypoint, kWaypointKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model and list are emptied so each case starts with a single one-point object.
        model_.ClearPoints();
        model_.ObjectList.FreeAllObjects();
        TMapObject& object = AddObject(c.kind, {kWaypointKind});
        std::string name = c.name;
        const SaveConversion conversion = Convert(name, object);
        // No case asks anything, so no dialog is scripted.
        EXPECT_EQ(conversion.answer, ConvertAnswer::GoOn);
        EXPECT_FALSE(conversion.tracksBecameWaypoints || conversion.waypointsBecameTracks);
        // Extensions match in any case; .GRM makes a route a combined object.
        EXPECT_EQ(object.ObjectKind, c.newKind);
        EXPECT_FALSE(object.Unnamed);
        EXPECT_EQ(object.FileName, "/daten/ALT.GRM"); // named by the caller once written
        EXPECT_EQ(model_.PointList().begin()->Kind, c.newPointKind);
    }
}

TEST_F(SaveAsConversionTest, RoutePointsSavedAsATrackFileBecomeTrackPointsAsWaypointsDo) {
    TMapObject& object = AddObject(MapObjectKind::Route, {kWaypointKind, kWaypointKind});
    model_.PointList().begin()->RouteName = "NACH HAUSE";
    std::string name = "/d/A.TRK";
    // "Waypoint Bezeichnungen gehen beim Speichern verloren!"
    dialogs_.Expect(233, kButtonOk);
    // Route points count as waypoints here: once confirmed, they become track points under tag 11
    // and lose Ident and RouteName.
    EXPECT_TRUE(Convert(name, object).waypointsBecameTracks);
    EXPECT_EQ(object.ObjectKind, MapObjectKind::Track);
    for (const TGpsPoint& point : model_.PointList()) {
        EXPECT_EQ(point.Kind, kTrackPointKind);
        EXPECT_EQ(point.ObjectTag, 11);
        EXPECT_TRUE(point.Ident.empty());
        EXPECT_TRUE(point.RouteName.empty());
    }
}

TEST_F(SaveAsConversionTest, TheExtensionComesFromThePoints) {
    // No points carry tag 10 yet, so there is no extension.
    EXPECT_EQ(ExtensionForObject(model_, 10), "");
    AddObject(MapObjectKind::Combined, {kTrackPointKind});
    EXPECT_EQ(ExtensionForObject(model_, 10), ".TRK");
    EXPECT_EQ(ExtensionForObject(model_, 20), "");
    AddObject(MapObjectKind::Combined, {kWaypointKind});
    // Track and waypoint points under the same tag give .GRM.
    EXPECT_EQ(ExtensionForObject(model_, 10), ".GRM");
}

// A name without extension takes the one of the points; the object becomes that kind only when
// it overwrites a file of that name.
TEST_F(SaveAsConversionTest, ANameWithoutExtensionKeepsTheKindUnlessItOverwrites) {
    TMapObject& route = AddObject(MapObjectKind::Route, {kWaypointKind});
    const int waypointStyles = model_.WaypointStyleCounter;
    std::string name = (dir_ / "HEIMWEG").string();
    // No file of that name exists, so .WPT is appended but the route stays a route.
    EXPECT_EQ(Convert(name, route).answer, ConvertAnswer::GoOn);
    EXPECT_EQ(name, (dir_ / "HEIMWEG.WPT").string());
    EXPECT_EQ(route.ObjectKind, MapObjectKind::Route);
    EXPECT_EQ(model_.WaypointStyleCounter, waypointStyles);
    EXPECT_FALSE(route.Unnamed);

    // Creating the file makes the next conversion ask before overwriting it.
    std::ofstream(dir_ / "HEIMWEG.WPT") << "alt";
    name = (dir_ / "HEIMWEG").string();
    // "HEIMWEG.WPT besteht bereits. Möchten Sie, daß diese Datei überschrieben wird?"
    dialogs_.Expect(231, kButtonYes, "HEIMWEG.WPT");
    EXPECT_EQ(Convert(name, route).answer, ConvertAnswer::GoOn);
    EXPECT_EQ(route.ObjectKind, MapObjectKind::Waypoint);
    // Overwriting makes the route a waypoint object and raises the waypoint style counter by one.
    EXPECT_EQ(model_.WaypointStyleCounter, waypointStyles + 1);
}

TEST_F(SaveAsConversionTest, AnObjectWithoutPointsNeedsANameWithAKnownExtension) {
    TMapObject& object = AddObject(MapObjectKind::Combined, {});
    std::string name = (dir_ / "LEER").string();
    // "Unbekanntes Dateiformat!"
    dialogs_.Expect(232, kButtonOk).Expect(232, kButtonCancel);
    EXPECT_EQ(Convert(name, object).answer, ConvertAnswer::AskAgain);
    name = (dir_ / "LEER").string();
    EXPECT_EQ(Convert(name, object).answer, ConvertAnswer::Stop);
    // A stopped conversion leaves the object unnamed.
    EXPECT_TRUE(object.Unnamed);
}

TEST_F(SaveAsConversionTest, TheSnapshotPutsBackObjectPointsAndCounters) {
    TMapObject& object = AddObject(MapObjectKind::Track, {kTrackPointKind, kTrackPointKind});
    object.Modified = true;
    // The snapshot is taken before converting, while the object is a modified, unnamed track.
    const ObjectSnapshot before(model_, object);
    std::string name = "/d/A.WPT";
    ASSERT_TRUE(Convert(name, object).tracksBecameWaypoints);
    before.Restore(model_, object);
    EXPECT_EQ(object.ObjectKind, MapObjectKind::Track);
    EXPECT_TRUE(object.Modified);
    EXPECT_TRUE(object.Unnamed);
    // Restore also puts the waypoint style counter back to its earlier 0.
    EXPECT_EQ(model_.WaypointStyleCounter, 0);
    for (const TGpsPoint& point : model_.PointList()) {
        EXPECT_EQ(point.Kind, kTrackPointKind);
        EXPECT_EQ(point.Ident.view(), "WP");
    }
}

} // namespace
} // namespace korvane
