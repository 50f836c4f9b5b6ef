// What the look-ups and the game rules read of the spell manager and of spells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/HookSlot.h"

// A spell prototype: the number of its levels (SpellPrototype::sliList).
class RuleSpellProto {
public:
    virtual ~RuleSpellProto() = default;
    virtual size_t LevelCount() const = 0;
};

// A learned spell (SpellPropInfo).
struct RuleLearnedSpell {
    const RuleSpellProto* pSpellProto = nullptr;
    int32_t spellLevel = 0;
};

struct SpellPort : plaf::HookGroupOf<SpellPort> {
    SpellPort() : HookGroupOf("SpellPort") {}

    // SpellMgr::GetSpellPrototype(spellID): the spellLevelID of every entry of its level
    // list sliList, in order; none when the spell has no prototype.
    HOOK_SLOT(GetSpellLevelIDs, std::optional<std::vector<uint32_t>>(uint32_t spellID));
};
HOOK_GROUP_EXTERN(SpellPort);
