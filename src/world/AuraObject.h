// A ground or follower area effect of a spell (object type 4). The aura part of a create
// block (after the Locatable part): u32 spell id, u32 spell level (from 1), u32 effect index
// (from 0), ObjGUID owner, bool follow owner. Main thread only.
#pragma once

#include <cstdint>

#include "world/Locatable.h"

class SpellLevelEffectInfo;
class SpellPrototypeView;

class AuraObject : public Locatable {
public:
    AuraObject();
    ~AuraObject() override;

    // The Locatable part, then the aura part; the spell's prototype is looked up (none while
    // the spell model gives none).
    void ReadFromCreatePacket(NetBuffer& packet) override;

    // The effect of level m_spellLevel, index m_effectIndex: none for level 0, a level or
    // index outside the prototype's lists, or without a prototype.
    const SpellLevelEffectInfo* GetProto() const;

    const SpellPrototypeView* m_pSpellProto = nullptr;
    uint32_t m_spellId = 0;
    uint32_t m_spellLevel = 0;
    uint32_t m_effectIndex = 0;
    ObjGUID ownerGuid;
    bool isFollowOwner = false;
};
