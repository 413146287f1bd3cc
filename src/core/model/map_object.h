#pragma once

#include "core/base/fixed_string.h"
#include "core/model/map_styles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// What kind of file an object is; the numbers are those the undo record of a removed object
// keeps.
enum class MapObjectKind : std::uint8_t { Track = 0, Waypoint = 1, Combined = 2, Route = 3 };

constexpr bool KindHasTracks(MapObjectKind kind) {
    return kind == MapObjectKind::Track || kind == MapObjectKind::Combined;
}
constexpr bool KindHasWaypoints(MapObjectKind kind) {
    return kind != MapObjectKind::Track;
}
// The waypoint search offers waypoint and combined objects; a route's points belong to it.
constexpr bool KindIsSearchable(MapObjectKind kind) {
    return kind == MapObjectKind::Waypoint || kind == MapObjectKind::Combined;
}

// The id no object has, one beyond the ids (10000). Where points are chosen by object it stands
// for more than one: every object's points when they are written, the marked points when they
// are deleted; elsewhere it is the id of no object.
inline constexpr std::uint16_t kEveryObjectId = 10000;

// The last id a new object may take. Ids are multiples of 10 below 10000, the number that
// stands for every object where points are written and for the marked points where they are
// deleted: an object of that id would be saved with the points of all the others.
inline constexpr std::uint16_t kLastObjectId = 9990;

// One loaded or newly made file. Its points are the points whose ObjectTag carries ObjectId.
// Track objects leave the waypoint style fields empty and 0; waypoint and route objects leave
// the line style fields 0.
struct TMapObject {
    std::int16_t LineStyleIndex = 0;     // 0..15
    std::int16_t WaypointStyleIndex = 0; // 0..9
    std::string FileName;                // absolute path, or NONAME<n>.GRM for a new object
    bool Unnamed = false;                // no file on disk yet: saving asks for a name
    bool Modified = false;
    std::uint16_t ObjectId = 0; // a multiple of 10
    std::int16_t LineWidth = 0; // tenths of a point
    TColor LineColor = 0;
    std::int16_t SymbolNumber = 0;
    FixedString<255> FontName;
    std::int16_t FontSize = 0;
    std::uint8_t FontStyle = 0; // FontStyleBits
    TColor WaypointColor = 0;
    MapObjectKind ObjectKind = MapObjectKind::Track;

    // The file name without its directory, as the combo box and the save questions show it.
    std::string BareFileName() const;
};

// Overwrites every field of `object` with `fields`; the object counts as unmodified.
void RestyleObject(TMapObject& object, const TMapObject& fields);

// The loaded objects in the order of loading, and which of them is current.
//
// Ownership: the list owns its objects. A TMapObject* stays valid until that object is removed
// (RemoveObjectAt) or all are freed (FreeAllObjects); both forget the current object when they
// free it, so CurrentObject never dangles.
class TObjectList {
public:
    // Appends a copy of `fields`, unmodified, and returns it.
    TMapObject& AppendObject(const TMapObject& fields);
    void FreeAllObjects();
    // Removes and frees the object at the 0-based index; nothing when there is none.
    void RemoveObjectAt(int index);

    struct Lookup {
        TMapObject* object = nullptr;
        int index = 0; // the list length when nothing was found
    };
    // The first object whose FileName is exactly `name` (case-sensitive).
    Lookup FindObjectByName(std::string_view name) const;
    bool NameIsFree(std::string_view name) const { return FindObjectByName(name).object == nullptr; }
    TMapObject* FindObjectById(std::uint16_t id) const;

    int Count() const { return static_cast<int>(objects_.size()); }
    bool Empty() const { return objects_.empty(); }
    // The object at the index, or nullptr.
    TMapObject* At(int index) const;
    // The list position of `object`, or -1.
    int IndexOf(const TMapObject* object) const;

    TMapObject* CurrentObject() const { return current_; }
    void SetCurrentObject(TMapObject* object) { current_ = object; }

private:
    using Storage = std::vector<std::unique_ptr<TMapObject>>;

public:
    // Walks the objects in list order.
    class iterator {
    public:
        explicit iterator(Storage::const_iterator at) : at_(at) {}
        TMapObject& operator*() const { return **at_; }
        TMapObject* operator->() const { return at_->get(); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

    private:
        Storage::const_iterator at_;
    };
    iterator begin() const { return iterator(objects_.begin()); }
    iterator end() const { return iterator(objects_.end()); }

private:
    Storage objects_;
    TMapObject* current_ = nullptr;
};

} // namespace korvane
