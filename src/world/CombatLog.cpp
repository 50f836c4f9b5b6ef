/*
 * Holds one combat change and turns its result lists into the kinds, texts and effect name shown
 * for it. A record is filled through its constructor or SetData and the Add calls, then classified
 * separately for the normal and elemental parts. Both classifications write to one shared buffer.
 * Questions about who is involved go through the two identifiers, so they follow what is
 * registered in the world at the time of the call.
 */
#include "world/CombatLog.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "combat/records/SpellPrototypeView.h"
#include "frontend/settings/GameSetting.h"
#include "platform/HookSlot.h"
#include "world/Locatable.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

bool Has(const std::vector<AttackResult_S>& results, AttackResult_S result) {
    return std::find(results.begin(), results.end(), result) != results.end();
}

std::string ResultString(const std::vector<AttackResult_S>& results, int64_t amount) {
    // A miss wins over the amount: Miss with 50 gives "Miss", Hit with 50 gives "50", and Hit with
    // 0 gives an empty text.
    if (Has(results, AttackResult_S::Miss)) return "Miss";
    if (amount == 0) return {};
    return std::to_string(amount);
}

bool IsCritical(const std::vector<AttackResult_S>& results) {
    return Has(results, AttackResult_S::Double) && !Has(results, AttackResult_S::Miss);
}

bool IsPoisoned(ObjGUID guid) {
    UnitController* controller = AppGame::ControllerOf<UnitController>(guid);
    const Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    // A defender with no controller or no unit counts as not poisoned.
    return unit && unit->IsInPoison();
}

} // namespace

// The target comes before the treater here, while SetData takes the attacker first.
CombatLog::CombatLog(AttackResult_C clientResult, int64_t value, ObjGUID target, ObjGUID treater)
    : m_attacker(treater), m_defender(target), m_damage(value), m_clientRestult(clientResult) {}

// Leaves the result lists, the additional flag and the client result alone, so a reused record
// needs ClearData before it.
void CombatLog::SetData(ObjGUID attacker, ObjGUID defender, uint32_t spellId, int32_t effIdx, int64_t damage,
                        int64_t elementDamage) {
    m_attacker = attacker;
    m_defender = defender;
    SetSpell(spellId, effIdx);
    m_damage = damage;
    m_elementDamage = elementDamage;
}

void CombatLog::SetSpell(uint32_t spellID, int32_t effidx) {
    m_spellId = spellID;
    m_effectId = effidx;
}

void CombatLog::ClearData() {
    m_damage = 0;
    m_elementDamage = 0;
    m_spellId = 0;
    m_effectId = 0;
    m_serverResult_normal.clear();
    m_serverResult_element.clear();
    m_collateral.clear();
    m_isAdd = false;
    m_clientRestult = AttackResult_C::None;
    battleTipTypes.clear();
}

UnitController* CombatLog::GetAttacker() const { return AppGame::ControllerOf<UnitController>(m_attacker); }
UnitController* CombatLog::GetDefender() const { return AppGame::ControllerOf<UnitController>(m_defender); }

bool CombatLog::IsVisible() const {
    // Covers strikes by something the hero owns: the attacker's master is compared, which needs a
    // registered controller.
    if (UnitController* attacker = GetAttacker())
        if (const Locatable* object = attacker->GetLocatable<Locatable>(); object && AppWorldHooks::IsLocalPlayer(object->m_masterGuid))
            return true;
    // These tests use the identifiers alone, so they still work when neither side has a
    // controller.
    return AppWorldHooks::IsLocalPlayer(m_attacker) || AppWorldHooks::IsLocalPlayer(m_defender);
}

const std::vector<BattleTipType>& CombatLog::GetBestBattleType() {
    auto& out = battleTipTypes;
    out.clear();
    const bool onHero = AppWorldHooks::IsLocalPlayer(m_defender);
    // A client-made record never reaches the server results below. A Health record on the hero
    // gives RecoverHp; the same record on another unit gives an empty list.
    if (m_clientRestult != AttackResult_C::None) {
        if (onHero) {
            switch (m_clientRestult) {
            case AttackResult_C::Health: out.push_back(BattleTipType::RecoverHp); break;
            case AttackResult_C::MP: out.push_back(BattleTipType::RecoverMp); break;
            case AttackResult_C::SD: out.push_back(BattleTipType::RecoverSD); break;
            case AttackResult_C::AG: out.push_back(BattleTipType::RecoverAG); break;
            default: break;
            }
        }
        // Outside the hero test, so a resist gives its number on any defender.
        if (m_clientRestult == AttackResult_C::Resist) out.push_back(BattleTipType::CostSD_Damage);
        return out;
    }
    const auto& results = m_serverResult_normal;
    // Count stands for no number. The loop below then adds nothing, but Poison can still follow
    // it.
    if (results.empty()) out.push_back(BattleTipType::Count);
    // Double replaces all other kinds: Hit, Lucky and Double together give only Double_Damage.
    if (Has(results, AttackResult_S::Double)) {
        out.push_back(BattleTipType::Double_Damage);
        return out;
    }
    // On the hero a miss or a plain hit gives a single kind and ends here, so Hit with Lucky gives
    // only FromEnemyDamage. Lucky without Hit goes on to the loop.
    if (onHero) {
        if (Has(results, AttackResult_S::Miss)) {
            out.push_back(BattleTipType::Miss);
            return out;
        }
        if (Has(results, AttackResult_S::Hit)) {
            out.push_back(BattleTipType::FromEnemyDamage);
            return out;
        }
    }
    // A plain hit between units unrelated to the hero gives no BaseDamage, though the special
    // kinds in the loop are still added.
    const bool shownHit = AppWorldHooks::IsLocalPlayer(m_attacker) || IsVisible();
    // The kinds come out in the order of the results: Hit then Fatal, struck by the hero on a
    // creature, gives BaseDamage then ExlDamage.
    for (AttackResult_S r : results) {
        if (r == AttackResult_S::Hit && shownHit) out.push_back(BattleTipType::BaseDamage);
        if (r == AttackResult_S::Critical) out.push_back(BattleTipType::HuixinDamag);
        if (r == AttackResult_S::Lucky) out.push_back(BattleTipType::LuckyDamage);
        if (r == AttackResult_S::Fatal) out.push_back(BattleTipType::ExlDamage);
        if (r == AttackResult_S::IgnoreDefense) out.push_back(BattleTipType::OutDefDamage);
        if (m_isAdd) out.push_back(BattleTipType::AdditionalDamage);
        if (r == AttackResult_S::Reflect) out.push_back(BattleTipType::ReflectionDamage);
    }
    if (IsPoisoned(m_defender)) out.push_back(BattleTipType::Poison);
    return out;
}

// Refills the buffer GetBestBattleType returns by reference, so a caller that needs both lists
// must copy the first before calling this.
const std::vector<BattleTipType>& CombatLog::GetBestElementAttackType() {
    auto& out = battleTipTypes;
    out.clear();
    const auto& results = m_serverResult_element;
    if (results.empty()) out.push_back(BattleTipType::Count);
    bool fromEnemy = AppWorldHooks::IsLocalPlayer(m_defender);
    // A strike also counts as an enemy's when its attacker is in the creature directory, whoever
    // the defender is; without an application only the hero test counts.
    if (!fromEnemy)
        if (AppGame* app = AppGame::Instance()) fromEnemy = app->m_CreatureDir.count(m_attacker) != 0;
    // Unlike the normal part, nothing returns early, so kinds add up: a single Hit on the hero
    // gives BaseDamage and then FromEnemyDamage.
    for (AttackResult_S r : results) {
        if (r == AttackResult_S::Hit) out.push_back(BattleTipType::BaseDamage);
        if (r == AttackResult_S::Lucky) out.push_back(BattleTipType::LuckyDamage);
        if (r == AttackResult_S::Fatal) out.push_back(BattleTipType::ExlDamage);
        if (r == AttackResult_S::IgnoreDefense) out.push_back(BattleTipType::OutDefDamage);
        if (m_isAdd) out.push_back(BattleTipType::AdditionalDamage);
        if (fromEnemy) out.push_back(BattleTipType::FromEnemyDamage);
        if (r == AttackResult_S::Reflect) out.push_back(BattleTipType::ReflectionDamage);
        if (r == AttackResult_S::Double) out.push_back(BattleTipType::Double_Damage);
    }
    return out;
}

std::string CombatLog::GetDamageResultString() const { return ResultString(m_serverResult_normal, m_damage); }
std::string CombatLog::GetElementDamageResultString() const {
    return ResultString(m_serverResult_element, m_elementDamage);
}
bool CombatLog::IsCritial_Normal() const { return IsCritical(m_serverResult_normal); }
bool CombatLog::IsCritial_Element() const { return IsCritical(m_serverResult_element); }

std::string CombatLog::GetHurtSFX() const {
    // Spell 0 means no spell, and testing it first spares both the settings query and the
    // prototype lookup.
    if (m_spellId == 0 || GameSetting::Instance().HideSFX(m_defender)) return {};
    const SpellPrototypeView* spell = SpellPrototypeLookup::Find(m_spellId);
    return spell ? spell->HurtSFX(m_effectId) : std::string();
}
