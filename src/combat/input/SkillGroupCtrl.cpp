/*
 * Turns the hero's spell slots into records for a grid and answers the selection of a cell.
 * SetSkillGroup hooks up the grid, rebuilds the records with a castable flag computed at that
 * moment, hands them to the grid and then runs the UpdateSpellInfos hook. The flag is a snapshot,
 * so a change of weapon shows only after another refill.
 */
#include "combat/input/SkillGroupCtrl.h"

#include <algorithm>
#include <memory>

#include "combat/input/SkillGroupHooks.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "data/DataRules.h"
#include "data/rows/SpellRows.h"
#include "hud/PromptBoxMgr.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

bool SkillGroupCtrl::CanCastOnBar(uint32_t spellId) {
    bool canCast = true;
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(spellId);
    // Without a prototype, its info or a weapon mask the spell stays castable. With a mask both
    // tests must pass, and an unfilled CheckWeapon hook counts as a failure.
    if (proto && proto->siInfo && proto->siInfo->spellLimitWeapons != 0) {
        canCast = AskHook<bool>(SkillGroupHooks::Get().CheckWeapon, false, proto->siInfo->spellLimitWeapons);
        if (!DataRules::SelectSkillInEquip(spellId)) canCast = false;
    }
    const auto& combat = Hero::Instance().m_allCombatSpells;
    return canCast || std::find(combat.begin(), combat.end(), spellId) != combat.end();
}

void SkillGroupCtrl::OnEnabled() {
    Component::OnEnabled();
    ConnectGrid();
}

void SkillGroupCtrl::ConnectGrid() {
    CodeShare::UIItemGrid* grid = mGrid.Get();
    // The flag is set only once a grid is there, so a call made too early can be repeated.
    if (mConnected || !grid) return;
    mConnected = true;
    grid->_OnSelect = [self = plaf::Ref<SkillGroupCtrl>(this)](CodeShare::UIItemSlot* selected) {
        if (SkillGroupCtrl* ctrl = self.Get()) ctrl->OnSelectSlot(selected);
    };
}

void SkillGroupCtrl::SetSkillGroup(bool isFive) {
    (void)isFive;
    ConnectGrid();
    const auto& slots = Hero::Instance().mSpellPCSlot;
    mRecords.clear();
    // Index 0 is skipped; a shorter slot list simply gives fewer records.
    for (size_t i = 1; i <= kBarSlots && i < slots.size(); ++i)
        mRecords.push_back(std::make_shared<SkillGroupSlotData>(slots[i], CanCastOnBar(slots[i])));
    if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->DataProvider(&mRecords);
    RunHook(SkillGroupHooks::Get().UpdateSpellInfos);
}

void SkillGroupCtrl::OnSelectSlot(CodeShare::UIItemSlot* selected) {
    const auto record = selected ? selected->GetItemData<SkillGroupSlotData>() : nullptr;
    if (record && !record->canCast) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kCantCastText, false);
}
