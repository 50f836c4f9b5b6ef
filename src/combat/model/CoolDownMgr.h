// The local player's cooldown records, by kind and key, as the server sent them. A
// long-lived component of the start object; the spell buttons read it every frame, auto
// combat before it picks a spell. Every read works out the present state afresh from the
// stored record.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "combat/records/SpellCooldownInfo.h"
#include "platform/Component.h"

class CoolDownMgr : public plaf::Component {
public:
    // The component, or null before it exists and after it is destroyed.
    static CoolDownMgr* Instance();

    CoolDownMgr();
    ~CoolDownMgr() override;

    // Stores the record under (type, key), replacing an earlier one. A type of 3 or more
    // throws CoolDownTypeError (the message carrying it is dropped by the dispatcher).
    void AddCoolDown(uint32_t Type, uint32_t Key, const SpellCooldownInfo& info);
    void RemoveCoolDown(uint32_t Type, uint32_t Key);
    // A flushed copy of the record; false when there is none or it is over (the record is
    // then removed).
    bool GetCoolDown(uint32_t Type, uint32_t Key, SpellCooldownInfo& info);
    bool GetCoolDownSpell(uint32_t spellID, SpellCooldownInfo& info) {
        return GetCoolDown(static_cast<uint32_t>(CooldownTypes::COOLDOWN_TYPE_SPELL), spellID, info);
    }

private:
    using Map = std::unordered_map<uint32_t, SpellCooldownInfo>;
    Map& MapOf(uint32_t type);

    std::array<Map, static_cast<size_t>(CooldownTypes::COOLDOWN_TYPE_COUNT)> m_cooldownMap;
};
