// A health report of the game server as the unit-state messages fill it: the fields of the
// shown log (world/CombatLog.h) with the server's hit and element results. Logs come from the
// pool (CombatLogMgr) or, for the client's own results (healing, resist, shield loss), are
// made with the value, target and healer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/CombatLog.h"

class UnitController;

// The server's hit results of a strike.
enum class AttackResult_S : int32_t {
    None = 0, Miss = 1, Hit = 2, Lucky = 3, Fatal = 4, Double = 5, Critical = 6, Bounce = 7, Buff = 8,
    Puppet = 9, Play = 10, Sync = 11, GM = 12, Additional = 13, God = 14, Bleed = 15, Reflect = 16,
    Wind = 17, Soil = 18, Dark = 19, Water = 20, Fire = 21, IgnoreDefense = 22, Poison = 23
};

class NetCombatLog : public CombatLog {
public:
    NetCombatLog() = default;
    // The target becomes the defender, the healer the attacker, the value the damage.
    NetCombatLog(AttackResult_C clientResult, int64_t value, ObjGUID target, ObjGUID treater);

    void SetData(ObjGUID attacker, ObjGUID defender, uint32_t spellId, int32_t effIdx, int64_t damage,
                 int64_t elementDamage);
    void SetSpell(uint32_t spellId, int32_t effIdx);
    void AddServerResult_Normal(AttackResult_S result) { m_normalResults.push_back(result); }
    void AddServerResult_Element(AttackResult_S result) { m_elementResults.push_back(result); }
    const std::vector<AttackResult_S>& NormalResults() const { return m_normalResults; }
    const std::vector<AttackResult_S>& ElementResults() const { return m_elementResults; }
    // The controllers of the two sides; null when not in the world.
    UnitController* GetAttacker() const;
    UnitController* GetDefender() const;
    // Back to the state of a new log.
    void Clear();

    bool IsVisible() const override;
    std::vector<BattleTipType> GetBestBattleType() const override;
    std::vector<BattleTipType> GetBestElementAttackType() const override;
    std::string GetDamageResultString() const override;
    std::string GetElementDamageResultString() const override;
    bool IsCritial_Normal() const override;
    bool IsCritial_Element() const override;
    // The spell's hurt effect (its first level's cast row); empty for spell 0.
    std::string GetHurtSFX() const override;

private:
    friend class CombatLogMgr;
    bool m_pooled = false;  // handed out by the pool and not given back yet
    std::vector<AttackResult_S> m_normalResults;
    std::vector<AttackResult_S> m_elementResults;
};
