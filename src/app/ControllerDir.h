// The registry of the world objects' controllers by id: a hash map that counts its changes
// in one number for the whole process (made and destroyed registries count too), so a
// lookup remembered under the same number still holds. Entries are read through const
// iterators and changed only by operator[] (its reference is for an assignment at once),
// erase and clear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "app/ObjGUID.h"

class LocatableController;

class ControllerDir {
    using Map = std::unordered_map<ObjGUID, LocatableController*>;

public:
    using value_type = Map::value_type;
    using const_iterator = Map::const_iterator;
    using iterator = const_iterator;

    ControllerDir() { ++sChanges; }
    ~ControllerDir() { ++sChanges; }
    ControllerDir(const ControllerDir&) = delete;
    ControllerDir& operator=(const ControllerDir&) = delete;

    const_iterator begin() const { return mMap.begin(); }
    const_iterator end() const { return mMap.end(); }
    const_iterator find(ObjGUID guid) const { return mMap.find(guid); }
    size_t count(ObjGUID guid) const { return mMap.count(guid); }
    size_t size() const { return mMap.size(); }
    bool empty() const { return mMap.empty(); }

    LocatableController*& operator[](ObjGUID guid) {
        ++sChanges;
        return mMap[guid];
    }
    size_t erase(ObjGUID guid) {
        const size_t erased = mMap.erase(guid);
        if (erased) ++sChanges;
        return erased;
    }
    void clear() {
        ++sChanges;
        mMap.clear();
    }

    // Never 0, so 0 can stand for no lookup remembered.
    static uint64_t Changes() { return sChanges; }

private:
    Map mMap;
    static inline uint64_t sChanges = 1;
};
