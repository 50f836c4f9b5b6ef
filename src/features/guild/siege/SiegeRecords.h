// The siege war's records: the signed-up guilds, the battle's participants, the buildings'
// map icons and the doors' and stones' levels; and the small dictionary that keeps its
// entries in the order they were added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIItemData.h"

enum class SiegeWarStatus : int32_t { None = 0, SignTime = 1, Statistics = 2, Publish = 3, Prepare = 4, Playing = 5, Stop = 6 };

// One signed-up guild; `name` is empty until its name reply arrives.
class SiegeWarJoinFormSlotData : public CodeShare::UIItemData {
public:
    uint32_t guild = 0;
    std::string name;
    uint32_t count = 0;    // logo items submitted
    uint32_t state = 0;    // the stage when the info message came
    uint32_t ranking = 0;  // 1-based
};

// One participant of the battle: `attacker` 0 defends, 1 attacks.
class SiegeWarStageData : public CodeShare::UIItemData {
public:
    uint32_t guild = 0;
    uint32_t attacker = 0;
    SiegeWarStatus status = SiegeWarStatus::None;
};

// A city building's map icon at its spawn position.
struct SiegeWarIconData {
    uint32_t entityID = 0;
    uint32_t iconID = 0;
    float posX = 0, posY = 0, posZ = 0;
};

// A door of the city; the values are the defence window's, the levels the server's.
class SiegeWarDoorData : public CodeShare::UIItemData {
public:
    int32_t index = 0;
    int32_t hp = 0;
    int32_t hpLv = 0;
    int32_t defense = 0;
    int32_t defenseLv = 0;
    int32_t type = 0;
};

// A stone of the city; unlike a door it recovers.
class SiegeWarStoneData : public CodeShare::UIItemData {
public:
    int32_t index = 0;
    int32_t hp = 0;
    int32_t hpLv = 0;
    int32_t defense = 0;
    int32_t defenseLv = 0;
    float recovers = 0;
    int32_t recoversLv = 0;
    int32_t type = 0;
};

// A dictionary whose iteration follows the order of insertion (the messages' order matters
// to the participants). Few entries: look-ups scan.
template <class K, class V> class OrderedDic {
public:
    using Entry = std::pair<K, V>;

    V* Find(const K& key) {
        auto it = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.first == key; });
        return it == mEntries.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedDic*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Adds at the end; a key already present keeps its place and takes the value.
    V& Set(const K& key, V value) {
        if (V* found = Find(key)) return *found = std::move(value);
        return mEntries.emplace_back(key, std::move(value)).second;
    }
    void Clear() { mEntries.clear(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
};
