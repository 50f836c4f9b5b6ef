// One health report of the game server as the health presentation reads it: who hit whom,
// the amounts, the spell and its effect, the client-side result, and the tips and hurt
// effect the report asks for. The combat subsystem builds the logs from the health messages,
// keeps them in a pool and implements the operations below; the health component only reads
// a log and hands it back to the pool (HealthHooks::FreeCombatLog) at the end of the frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ObjGUID.h"

// The results a log built by the client carries; None marks server damage.
enum class AttackResult_C : int32_t { None = 0, Health = 24, MP = 25, Resist = 26, SD = 27, AG = 28 };

// The kinds of battle tips over a unit; the combat and HUD subsystems name the kinds below
// Count, which passes through here as its number. Count marks "no tip".
enum class BattleTipType : int32_t { Count = 16 };

class CombatLog {
public:
    virtual ~CombatLog() = default;

    ObjGUID m_attacker = ObjGUID::ObjGUID_NULL;
    ObjGUID m_defender = ObjGUID::ObjGUID_NULL;
    int64_t m_damage = 0;
    int64_t m_elementDamage = 0;
    uint32_t m_spellId = 0;
    uint32_t m_effectId = 0;
    bool m_isAdd = false;  // one added part of a multi-hit strike
    AttackResult_C m_clientRestult = AttackResult_C::None;

    bool IsServerDamage() const { return m_clientRestult == AttackResult_C::None; }
    // The attacker, the attacker's master or the defender is the local player.
    virtual bool IsVisible() const = 0;
    // The tips of the normal and of the element results, in order; Count entries are none.
    virtual std::vector<BattleTipType> GetBestBattleType() const = 0;
    virtual std::vector<BattleTipType> GetBestElementAttackType() const = 0;
    virtual std::string GetDamageResultString() const = 0;
    virtual std::string GetElementDamageResultString() const = 0;
    virtual bool IsCritial_Normal() const = 0;
    virtual bool IsCritial_Element() const = 0;
    // The spell's hurt effect string; empty for spell 0 or when the defender's effects hide.
    virtual std::string GetHurtSFX() const = 0;
};
