/*
 * Runs the tab for the special spells: a grid of cells, the details of the selected one, an equip
 * mode with the spell slots, and the choice of the eagle action. Opening the tab rebuilds the
 * cells from SkillBookRules, as do skill upgrade events outside equip mode. Selecting a cell fills
 * the details and sets cur_SpecialSkill, which learning, equipping and the eagle choice then act
 * on. Button clicks arrive by name in ReceiveUiMessage. The cell of the chosen eagle action is
 * tracked apart from the selected one, in cur_Action_Skill.
 */
#include "combat/skillbook/SpecialSkillForm.h"

#include <optional>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SkillBookRequests.h"
#include "combat/skillbook/SpecialSkillSlot.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

using plaf::SetActive;
using plaf::SetText;

// SpecialSkill_EagleCantSet: the eagle action needs an equipped eagle.
constexpr uint32_t kTextEagleCantSet = 17300;

} // namespace

void SpecialSkillForm::Awake() {
    TableForm::Awake();
    // The handler reaches the form through a Ref and tests it, so a selection after the form is
    // gone does nothing.
    if (CodeShare::UIItemGrid* grid = mGrid.Get())
        grid->_OnSelect = [ref = plaf::Ref<SpecialSkillForm>(this)](CodeShare::UIItemSlot* selected) {
            if (SpecialSkillForm* form = ref.Get()) form->OnSelectSlot(selected);
        };
}

void SpecialSkillForm::OnOpen() {
    TableForm::OnOpen();
    // Stays empty when the parent is not a JiNengWindow; the slot grid refill and the actions that
    // need an active tab then do nothing.
    parent = plaf::Ref<JiNengWindow>(dynamic_cast<JiNengWindow*>(GetParentTable()));
    if (JiNengWindow* host = parent.Get()) {
        SetActive(host->b_Address, false);
        SetActive(host->s_Address, true);
    }
    SetActive(btn_Set, false);
    SetActive(btn_PeiDai, true);
    ShowEquipMode(false);
    // This just sends the request; the cells built at the end of OnOpen show the learned spells
    // the hero already has.
    SkillBookRequests::QueryLearnedSpells();
    globalDic = SkillBookRules::EagleActions();
    if (std::optional<uint32_t> saved = SkillBookRules::SavedEagleAction()) cur_action = *saved;
    RefreshSpecialSkill();
}

void SpecialSkillForm::ShowEquipMode(bool on) {
    mShowSpellEquip = on;
    SetActive(mEquipView, on);
    SetActive(mEquipDetailsView, !on);
}

void SpecialSkillForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::SKILL_UPGRADE && args.Type != MPETypes::SKILL_UPGRADE_) return;
    if (!mShowSpellEquip) RefreshSpecialSkill();
    else RefillSlotGrid();
}

void SpecialSkillForm::RefreshSpecialSkill() {
    // The grid is given the address of a member, so the records outlive this call.
    mRecords = JiNengWindow::CellRecords(SkillBookRules::BuildSpecialList());
    if (CodeShare::UIItemGrid* grid = mGrid.Get()) grid->DataProvider(&mRecords);
}

void SpecialSkillForm::OnSelectSlot(CodeShare::UIItemSlot* selected) {
    if (!selected) return;
    auto* cell = dynamic_cast<SpecialSkillSlot*>(selected);
    // The old mark goes off when another cell is chosen; selecting the same cell again keeps it
    // on.
    if (SpecialSkillSlot* previous = cur_SpecialSkill.Get(); previous && previous != cell)
        SetActive(previous->selected, false);
    cur_SpecialSkill = plaf::Ref<SpecialSkillSlot>(cell);
    if (!cell) return;
    SetActive(cell->selected, true);
    const std::string name = cell->NameText();
    SetText(skillName, name);
    SetText(mlblName, name);
    if (plaf::Sprite* icon = skillIcon.Get(); icon && cell->sellPro && cell->sellPro->siInfo)
        DataManager::GetIconPath(cell->sellPro->siInfo->spellIconId, icon, true);
    SetText(mlblDes0, cell->skillAttrDes);
    SetText(mlblDes1, cell->skillDes);
    SetText(mlblDes3, cell->skillDes);
    // Kept for OnSelectDetailsSlot, which refuses to equip a spell that cannot be cast.
    mCanCast = cell->slotData && cell->slotData->canCast;
}

void SpecialSkillForm::OnClickLearn() {
    const SpecialSkillSlot* chosen = cur_SpecialSkill.Get();
    if (!chosen || chosen->SpellId() == 0) return;
    // The callback runs after a successful reply, when the form may be gone, hence the Ref. Asking
    // for the learned spells again brings the new one into the hero's list.
    SkillBookRequests::LearnSpell(chosen->SpellId(), [ref = plaf::Ref<SpecialSkillForm>(this)] {
        SpecialSkillForm* form = ref.Get();
        if (!form) return;
        form->ShowEquipMode(false);
        SkillBookRequests::QueryLearnedSpells();
    });
}

void SpecialSkillForm::RefillSlotGrid() {
    if (JiNengWindow* host = parent.Get())
        host->SetSpellDetailsGrid(mTenGrid.Get(), isFive, mSlots, [this] { RefreshSpecialSkill(); });
}

void SpecialSkillForm::OnClickEquip() {
    mShowSpellEquip = !mShowSpellEquip;
    SetActive(mEquipDetailsView, !mShowSpellEquip);
    // Leaving equip mode resets isFive before the refill, which reads it.
    if (!mShowSpellEquip) isFive = false;
    RefillSlotGrid();
    RefreshSpecialSkill();
    SetActive(mEquipView, true);
}

bool SpecialSkillForm::IsTabActive() const {
    const JiNengWindow* host = parent.Get();
    return host && host->IsActiveTable(this);
}

void SpecialSkillForm::OnClickSwitch() {
    if (!IsTabActive()) return;
    isFive = !isFive;
    RefillSlotGrid();
}

void SpecialSkillForm::OnSelectDetailsSlot(int32_t index) {
    // Index 0 passes here but is dropped by EquipSpell; index 3 goes out as slot 2.
    if (!IsTabActive() || !mCanCast) return;
    if (const SpecialSkillSlot* chosen = cur_SpecialSkill.Get()) SkillBookRequests::EquipSpell(chosen->SpellId(), index);
}

void SpecialSkillForm::SetSetting(SpecialSkillSlot* slot) {
    // The previous cell gets its unselected look back first, so the mark moves instead of
    // appearing twice.
    if (SpecialSkillSlot* previous = cur_Action_Skill.Get(); previous && previous != slot) {
        SetActive(previous->m_unSelected, true);
        SetActive(previous->selectedLab, false);
    }
    cur_Action_Skill = plaf::Ref<SpecialSkillSlot>(slot);
    if (!slot) return;
    SetActive(slot->selectedLab, true);
    SetActive(slot->m_unSelected, false);
}

void SpecialSkillForm::OnClickChangeEagleAction() {
    plaf::Log::Info("eagleAction");
    if (!Hero::Instance().IsEquipingEagle()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kTextEagleCantSet, false);
        return;
    }
    SpecialSkillSlot* chosen = cur_SpecialSkill.Get();
    if (!chosen) return;
    // A spell without a pair in the global table has no action and changes nothing. For a pair
    // that lists action 2 the map holds 1, and that is what gets saved.
    auto it = globalDic.find(chosen->SpellId());
    if (it == globalDic.end()) return;
    cur_action = it->second;
    SkillBookRules::SaveEagleAction(cur_action);
    SetSetting(chosen);
}

bool SpecialSkillForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickLearn") OnClickLearn();
    else if (message == "OnClickEquip") OnClickEquip();
    else if (message == "OnClickSwitch") OnClickSwitch();
    else if (message == "OnClickChangeEagleAction") OnClickChangeEagleAction();
    else if (message == "OnSelectDetailsSlot") {
        plaf::GameObject* grid = mTenGrid.Get();
        // Without a grid or sender the message still counts as handled.
        if (!grid || !sender) return true;
        // The sender's position among the grid's children is the cell number that EquipSpell
        // expects.
        for (size_t i = 0; i < grid->ChildCount(); ++i)
            if (grid->Child(i) == sender) OnSelectDetailsSlot(static_cast<int32_t>(i));
    } else return false;
    return true;
}
