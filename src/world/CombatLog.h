// One combat change reported by the game server (damage, heal, resource change) as the
// defender's health component presents it: who caused it, the amounts, the spell and its
// effect, the server's results of the normal and the elemental part, and the hit-number kinds
// they give. The message handlers build the records (most from the pool, CombatLogMgr) and
// hand them to the health component, which gives them back one frame later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ObjGUID.h"

class UnitController;

// The server's result of one part of a strike; the values travel on the wire.
enum class AttackResult_S : int32_t {
    None = 0, Miss = 1, Hit = 2, Lucky = 3, Fatal = 4, Double = 5, Critical = 6, Bounce = 7, Buff = 8,
    Puppet = 9, Play = 10, Sync = 11, GM = 12, Additional = 13, God = 14, Bleed = 15, Reflect = 16,
    Wind = 17, Soil = 18, Dark = 19, Water = 20, Fire = 21, IgnoreDefense = 22, Poison = 23, Count = 24
};

// The result the client makes from heal and resource messages; None marks server damage.
enum class AttackResult_C : int32_t { None = 0, Health = 24, MP = 25, Resist = 26, SD = 27, AG = 28 };

// The kind of one hit number; indexes the hit-number styles. Count is "no number".
enum class BattleTipType : int32_t {
    FromEnemyDamage = 0, BaseDamage = 1, LuckyDamage = 2, ExlDamage = 3, OutDefDamage = 4, AdditionalDamage = 5,
    ReflectionDamage = 6, CostSD_Damage = 7, RecoverHp = 8, RecoverMp = 9, Poison = 10, RecoverSD = 11,
    RecoverAG = 12, Miss = 13, Double_Damage = 14, HuixinDamag = 15, Count = 16
};

class CombatLog {
public:
    CombatLog() = default;
    // The target becomes the defender, the healer the attacker, the value the damage.
    CombatLog(AttackResult_C clientResult, int64_t value, ObjGUID target, ObjGUID treater);
    virtual ~CombatLog() = default;

    ObjGUID m_attacker = ObjGUID::ObjGUID_NULL;
    ObjGUID m_defender = ObjGUID::ObjGUID_NULL;
    int64_t m_damage = 0;
    int64_t m_elementDamage = 0;
    uint32_t m_spellId = 0;
    int32_t m_effectId = 0;
    std::vector<AttackResult_S> m_serverResult_normal;
    std::vector<AttackResult_S> m_serverResult_element;
    std::vector<int32_t> m_collateral;
    bool m_isAdd = false;  // an additional-damage record split off a strike
    AttackResult_C m_clientRestult = AttackResult_C::None;
    // The kinds the last classification gave; both classifications clear and refill it.
    std::vector<BattleTipType> battleTipTypes;

    void SetData(ObjGUID attacker, ObjGUID defender, uint32_t spellId, int32_t effIdx, int64_t damage,
                 int64_t elementDamage);
    void SetSpell(uint32_t spellID, int32_t effidx);
    void AddServerResult_Normal(AttackResult_S result) { m_serverResult_normal.push_back(result); }
    void AddServerResult_Element(AttackResult_S result) { m_serverResult_element.push_back(result); }
    void AddCollateraldamage(int32_t damage) { m_collateral.push_back(damage); }
    // Amounts, spell, results and flags back to a new record's; the two identifiers stay.
    void ClearData();

    // The controllers registered for the two sides; null when not in the world.
    UnitController* GetAttacker() const;
    UnitController* GetDefender() const;
    bool IsServerDamage() const { return m_clientRestult == AttackResult_C::None; }
    // The attacker is the hero or serves the hero, or the defender is the hero.
    virtual bool IsVisible() const;
    // The hit-number kinds of the normal and of the elemental part, in the buffer above.
    virtual const std::vector<BattleTipType>& GetBestBattleType();
    virtual const std::vector<BattleTipType>& GetBestElementAttackType();
    // "Miss", "" for no amount, or the amount in decimal.
    virtual std::string GetDamageResultString() const;
    virtual std::string GetElementDamageResultString() const;
    virtual bool IsCritial_Normal() const;
    virtual bool IsCritial_Element() const;
    // The spell's hurt effect ("name" or "name|hit point"); empty for spell 0 or when the
    // settings hide the defender's effects.
    virtual std::string GetHurtSFX() const;
};
