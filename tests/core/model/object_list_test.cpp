/*
 * Checks TObjectList's storage, lookups and removals, RestyleObject, and ObjectCombo, which lists
 * the objects by bare file name and keeps the list's current object in step with its selection and
 * notifies a listener. Object builds a TMapObject already marked Modified, so the tests can see
 * which operations clear that flag.
 */
#include "core/model/map_object.h"
#include "core/model/object_combo.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TMapObject Object(const char* fileName, std::uint16_t id, MapObjectKind kind = MapObjectKind::Track) {
    TMapObject fields;
    fields.FileName = fileName;
    fields.ObjectId = id;
    fields.ObjectKind = kind;
    fields.Modified = true;
    return fields;
}

TEST(ObjectList, AppendsUnmodifiedAndFindsByNameAndId) {
    TObjectList list;
    // AppendObject stores the object and returns it with Modified cleared.
    EXPECT_FALSE(list.AppendObject(Object("/maps/a.trk", 0)).Modified);
    list.AppendObject(Object("/other/b.wpt", 10, MapObjectKind::Waypoint));
    list.AppendObject(Object("/maps/a.trk", 20));

    // Full-path names may repeat, and the lookup returns the first match.
    const auto found = list.FindObjectByName("/maps/a.trk");
    EXPECT_EQ(found.object, list.At(0)) << "the first of two objects with the same name";
    EXPECT_EQ(found.index, 0);
    EXPECT_EQ(list.FindObjectByName("/other/b.wpt").index, 1);
    const auto missing = list.FindObjectByName("/MAPS/A.TRK");
    EXPECT_EQ(missing.object, nullptr) << "names compare case-sensitively";
    // A miss returns a null object with an index equal to Count, here 3.
    EXPECT_EQ(missing.index, 3);
    EXPECT_FALSE(list.NameIsFree("/other/b.wpt"));
    // NameIsFree compares the whole path, so a bare name that matches another object's file is
    // still free.
    EXPECT_TRUE(list.NameIsFree("b.wpt"));

    EXPECT_EQ(list.FindObjectById(20), list.At(2));
    EXPECT_EQ(list.FindObjectById(30), nullptr);
    EXPECT_EQ(list.At(0)->BareFileName(), "a.trk");
    EXPECT_EQ(Object("NONAME0.GRM", 0).BareFileName(), "NONAME0.GRM");
}

TEST(ObjectList, FreeingForgetsTheCurrentObject) {
    TObjectList list;
    list.AppendObject(Object("a", 0));
    list.AppendObject(Object("b", 10));
    list.AppendObject(Object("c", 20));
    list.SetCurrentObject(list.At(2));

    // Removing index 0 shifts the rest down, and current still follows c, now at index 1.
    list.RemoveObjectAt(0);
    EXPECT_EQ(list.CurrentObject(), list.At(1));
    // An out-of-range index is ignored.
    list.RemoveObjectAt(7);
    EXPECT_EQ(list.Count(), 2);
    // Removing the current object clears the current pointer.
    list.RemoveObjectAt(1);
    EXPECT_EQ(list.CurrentObject(), nullptr);
    EXPECT_EQ(list.At(0)->FileName, "b");

    list.SetCurrentObject(list.At(0));
    list.FreeAllObjects();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.CurrentObject(), nullptr);
}

TEST(ObjectList, RestyleOverwritesInPlace) {
    TObjectList list;
    TMapObject& object = list.AppendObject(Object("a.trk", 10));
    object.Modified = true;
    TMapObject fields = Object("a.grm", 10, MapObjectKind::Combined);
    fields.LineColor = 0xFF;
    // RestyleObject copies kind and colours from fields onto the existing object, keeping its
    // address and leaving it unmodified.
    RestyleObject(object, fields);
    EXPECT_EQ(list.At(0), &object);
    EXPECT_EQ(object.ObjectKind, MapObjectKind::Combined);
    EXPECT_EQ(object.LineColor, 0xFFu);
    EXPECT_FALSE(object.Modified);
}

class CountingListener : public ObjectComboListener {
public:
    void ObjectComboChanged() override { ++changes; }
    int changes = 0;
};

TEST(ObjectCombo, ShowsBareNamesAndFollowsTheSelection) {
    TObjectList list;
    ObjectCombo combo(list);
    CountingListener listener;
    combo.SetListener(&listener);

    // On an empty list Fill selects nothing, and SyncCurrent leaves the current object null.
    combo.Fill();
    EXPECT_EQ(combo.SelectedIndex(), -1);
    combo.SyncCurrent();
    EXPECT_EQ(list.CurrentObject(), nullptr);

    list.AppendObject(Object("/home/u/karten/tour.trk", 0));
    list.AppendObject(Object("/home/u/punkte.wpt", 10, MapObjectKind::Waypoint));
    list.AppendObject(Object("NONAME0.GRM", 20, MapObjectKind::Combined));
    // Refresh(true, 0) selects the last item, makes it current and notifies the listener.
    combo.Refresh(true, 0);
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"tour.trk", "punkte.wpt", "NONAME0.GRM"}));
    EXPECT_EQ(combo.SelectedIndex(), 2);
    EXPECT_EQ(list.CurrentObject(), list.At(2));
    EXPECT_GT(listener.changes, 0);

    // With false, the given index is selected and made current instead.
    combo.Refresh(false, 1);
    EXPECT_EQ(list.CurrentObject(), list.At(1));

    combo.SetSelectedIndex(-1);
    combo.SyncCurrent();
    EXPECT_EQ(list.CurrentObject(), list.At(0)) << "with nothing selected the first object is current";

    combo.Select(list.At(2));
    EXPECT_EQ(combo.SelectedIndex(), 2);
    EXPECT_EQ(list.CurrentObject(), list.At(2));

    // Fill on a non-empty list selects the first item.
    combo.Fill();
    EXPECT_EQ(combo.SelectedIndex(), 0);
}

TEST(ObjectCombo, DrawsWaypointObjectsInTheirWaypointColour) {
    TObjectList list;
    const MapObjectKind kinds[] = {MapObjectKind::Track, MapObjectKind::Waypoint, MapObjectKind::Combined,
                                   MapObjectKind::Route};
    for (MapObjectKind kind : kinds) {
        TMapObject fields = Object("x", 0, kind);
        fields.LineColor = 0x0000FF;
        fields.WaypointColor = 0x00FF00;
        list.AppendObject(fields);
    }
    ObjectCombo combo(list);
    combo.Fill();
    // Track and Combined objects are drawn in their line colour, and Waypoint and Route objects in
    // their waypoint colour.
    EXPECT_EQ(combo.ItemColor(0), 0x0000FFu);
    EXPECT_EQ(combo.ItemColor(1), 0x00FF00u);
    EXPECT_EQ(combo.ItemColor(2), 0x0000FFu);
    EXPECT_EQ(combo.ItemColor(3), 0x00FF00u);
    EXPECT_EQ(ObjectCombo::kItemHeight, 12);
}

} // namespace
} // namespace korvane
