// What the name look-ups read of the spell manager.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct SpellPort {
    // SpellMgr::GetSpellPrototype(spellID): the spellLevelID of every entry of its level
    // list sliList, in order; none when the spell has no prototype.
    std::function<std::optional<std::vector<uint32_t>>(uint32_t spellID)> GetSpellLevelIDs;

    static SpellPort& Get();
    static void Reset();
};
