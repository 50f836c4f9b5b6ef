/*
 * Turns the spell-learn table into candidate records and moves the four chosen ids to and from the
 * character settings. Hero state, career and castability decide what is offered. PutSpell changes
 * only the caller's list, so a choice lasts only once Store has been called.
 */
#include "control/hangup/AutoSkillRules.h"

#include <algorithm>
#include <array>

#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataRules.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "app/Utils.h"
#include "world/Hero.h"

namespace AutoSkillRules {

namespace {

bool IsCombatSpell(const Hero& hero, uint32_t spellId) {
    const auto& spells = hero.m_allCombatSpells;
    return std::find(spells.begin(), spells.end(), spellId) != spells.end();
}

} // namespace

std::vector<std::shared_ptr<SkillGroupSlotData>> CandidateSpells() {
    std::vector<std::shared_ptr<SkillGroupSlotData>> candidates;
    const Hero& hero = Hero::Instance();
    for (const auto& [key, row] : DBMgr::Instance().tblSpellLearn->GetHashTable()) {
        const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(row.spellid);
        if (!proto || !proto->siInfo) continue;
        const uint32_t careers = proto->siInfo->spellLimitCareers;
        // A career mask of 0 means the spell has no career limit.
        if (careers != 0 && !Utils::BIT_ISSET(careers, static_cast<int32_t>(hero.Career()))) continue;
        bool canCast = SpellMgr::CanCastSpell(&row);
        if (canCast && row.costItemId == 0 && !row.initialActivation && !DataRules::SelectSkillInEquip(row.spellid))
            canCast = false;
        // This test comes last so that membership in the hero's combat spells overrides both
        // refusals above. Only the career and prototype checks still exclude such a spell.
        if (IsCombatSpell(hero, row.spellid)) canCast = true;
        else if (!canCast) continue;
        candidates.push_back(std::make_shared<SkillGroupSlotData>(row.spellid, canCast));
    }
    return candidates;
}

uint32_t HeroBasicAttack() { return Hero::Instance().mSpellPCSlot[0]; }

void PutSpell(std::vector<uint32_t>& slots, size_t slot, uint32_t spellId) {
    if (slot >= slots.size()) return;
    auto held = std::find(slots.begin(), slots.end(), spellId);
    // Emptying the old place first keeps a spell from being listed twice: putting 11 into slot 2
    // of 11, 12, 13, 0 gives 0, 12, 11, 0. If the spell is already in the target slot, the next
    // line restores it. An id of 0 skips the search, so clearing one slot leaves the others alone.
    if (spellId != 0 && held != slots.end()) *held = 0;
    slots[slot] = spellId;
}

void Store(const std::vector<uint32_t>& slots) {
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    if (!setting) return;
    std::array<int32_t, kSlotCount> ids{};
    // Both bounds are needed: a short list such as 5, 6 is stored as 5, 6, 0, 0, and entries past
    // the fourth are ignored.
    for (size_t i = 0; i < kSlotCount && i < slots.size(); ++i) ids[i] = static_cast<int32_t>(slots[i]);
    setting->m_autoSkillSetting.SetSkillList(ids);
    GameSetting::Instance().Save(false);
}

std::vector<uint32_t> Stored() {
    std::vector<uint32_t> ids(kSlotCount, 0);
    if (const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance()) {
        const auto& list = setting->m_autoSkillSetting.autoSkillList();
        for (size_t i = 0; i < kSlotCount; ++i) ids[i] = static_cast<uint32_t>(list[i]);
    }
    return ids;
}

} // namespace AutoSkillRules
