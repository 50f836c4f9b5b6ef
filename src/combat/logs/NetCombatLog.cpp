/*
 * Holds the data of one health report and answers the display's questions about it. The setters
 * store ids and amounts; the getters look up controllers, the hero and the spell from those ids at
 * the moment of the call, so an answer can change while the log is held. Clear makes the object
 * ready for reuse by the pool.
 */
#include "combat/logs/NetCombatLog.h"

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/rows/SpellRows.h"
#include "platform/HookSlot.h"
#include "world/UnitController.h"

namespace {

UnitController* ControllerOf(ObjGUID guid) {
    AppGame* app = AppGame::Instance();
    return app ? app->GetController<UnitController>(guid) : nullptr;
}

bool IsHero(ObjGUID guid) {
    // The null test comes first because AskHook's fallback is null too: without it, a log with an
    // unset side would count as the hero's.
    return guid != ObjGUID::ObjGUID_NULL &&
           guid == AskHook<ObjGUID>(AppWorldHooks::Get().HeroGuid, ObjGUID::ObjGUID_NULL);
}

bool Has(const std::vector<AttackResult_S>& results, AttackResult_S result) {
    for (AttackResult_S r : results)
        if (r == result) return true;
    return false;
}

} // namespace

NetCombatLog::NetCombatLog(AttackResult_C clientResult, int64_t value, ObjGUID target, ObjGUID treater) {
    // Both server result lists stay empty here, so neither critical test succeeds until a server
    // result is added.
    m_clientRestult = clientResult;
    m_damage = value;
    m_defender = target;
    m_attacker = treater;
}

void NetCombatLog::SetData(ObjGUID attacker, ObjGUID defender, uint32_t spellId, int32_t effIdx, int64_t damage,
                           int64_t elementDamage) {
    m_attacker = attacker;
    m_defender = defender;
    SetSpell(spellId, effIdx);
    m_damage = damage;
    m_elementDamage = elementDamage;
}

void NetCombatLog::SetSpell(uint32_t spellId, int32_t effIdx) {
    m_spellId = spellId;
    // A negative index wraps around: -1 is stored as 4294967295.
    m_effectId = static_cast<uint32_t>(effIdx);
}

UnitController* NetCombatLog::GetAttacker() const { return ControllerOf(m_attacker); }
UnitController* NetCombatLog::GetDefender() const { return ControllerOf(m_defender); }

void NetCombatLog::Clear() {
    // Assigning a fresh log resets the pool mark along with the data, so the mark is carried
    // across by hand.
    const bool pooled = m_pooled;
    *this = NetCombatLog();
    m_pooled = pooled;
}

bool NetCombatLog::IsVisible() const { return IsHero(m_attacker) || IsHero(m_defender); }

// The battle tips belong to the combat presentation; until it lands a log asks for none.
std::vector<BattleTipType> NetCombatLog::GetBestBattleType() const { return {}; }
std::vector<BattleTipType> NetCombatLog::GetBestElementAttackType() const { return {}; }
std::string NetCombatLog::GetDamageResultString() const { return std::to_string(m_damage); }
std::string NetCombatLog::GetElementDamageResultString() const { return std::to_string(m_elementDamage); }
bool NetCombatLog::IsCritial_Normal() const { return Has(m_normalResults, AttackResult_S::Critical); }
bool NetCombatLog::IsCritial_Element() const { return Has(m_elementResults, AttackResult_S::Critical); }

std::string NetCombatLog::GetHurtSFX() const {
    if (m_spellId == 0) return {};
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(m_spellId);
    // The order matters: the list must be known to hold an element before its first entry is read,
    // and that entry before its row.
    if (!spell || spell->sliList.empty() || !spell->sliList[0] || !spell->sliList[0]->sciInfo) return {};
    return spell->sliList[0]->sciInfo->spellHurtSfx;
}
