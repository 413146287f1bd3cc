/*
 * Keeps the objects as unique_ptrs in a vector, so an object's address does not move when others
 * are appended or erased. current_ is a raw pointer into that storage and is cleared whenever its
 * object is freed. Lookups scan in load order.
 */
#include "core/model/map_object.h"

#include "core/base/path_parts.h"

namespace korvane {

std::string TMapObject::BareFileName() const {
    return std::string(PathFileName(FileName));
}

void RestyleObject(TMapObject& object, const TMapObject& fields) {
    // The copy also takes fields.Modified, so it is reset afterwards.
    object = fields;
    object.Modified = false;
}

TMapObject& TObjectList::AppendObject(const TMapObject& fields) {
    objects_.push_back(std::make_unique<TMapObject>(fields));
    TMapObject& object = *objects_.back();
    // The object starts unmodified even when `fields` had Modified set.
    object.Modified = false;
    return object;
}

void TObjectList::FreeAllObjects() {
    objects_.clear();
    current_ = nullptr;
}

void TObjectList::RemoveObjectAt(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    const auto position = objects_.begin() + index;
    // The current pointer is dropped before erase frees the object it points to.
    if (position->get() == current_) {
        current_ = nullptr;
    }
    objects_.erase(position);
}

TObjectList::Lookup TObjectList::FindObjectByName(std::string_view name) const {
    for (int index = 0; index < Count(); ++index) {
        // The comparison is exact, byte for byte. With duplicate names the earliest loaded object
        // wins.
        if (objects_[static_cast<std::size_t>(index)]->FileName == name) {
            return {objects_[static_cast<std::size_t>(index)].get(), index};
        }
    }
    // A miss reports the list length: with 3 objects the result is {nullptr, 3}.
    return {nullptr, Count()};
}

TMapObject* TObjectList::FindObjectById(std::uint16_t id) const {
    for (const auto& object : objects_) {
        if (object->ObjectId == id) {
            return object.get();
        }
    }
    return nullptr;
}

TMapObject* TObjectList::At(int index) const {
    return index >= 0 && index < Count() ? objects_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TObjectList::IndexOf(const TMapObject* object) const {
    for (int index = 0; index < Count(); ++index) {
        if (objects_[static_cast<std::size_t>(index)].get() == object) {
            return index;
        }
    }
    return -1;
}

} // namespace korvane
