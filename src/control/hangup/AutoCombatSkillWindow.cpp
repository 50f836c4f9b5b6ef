/*
 * Lets the player build a four-spell list in memory and writes it out only on save. A
 * skill-upgrade event loads the candidates and the stored slots. From then on a picked candidate
 * sets mCurSpellId, a picked slot receives that id in spellId, and the slot grid is redrawn from
 * spellId. A later skill-upgrade event reloads the slots from the settings, so choices not yet
 * saved are dropped.
 */
#include "control/hangup/AutoCombatSkillWindow.h"

#include <memory>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/model/SpellMgr.h"
#include "control/hangup/AutoSkillRules.h"
#include "control/hangup/AutoSkillSlot.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"

void AutoCombatSkillWindow::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = skillGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectSlot(cell); };
    if (CodeShare::UIItemGrid* grid = switchGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectSkill(cell); };
}

void AutoCombatSkillWindow::OnOpen() {
    TableForm::OnOpen();
    if (GameSession* session = GameSession::Instance()) session->SendQueryAllLearnedSpells();
}

void AutoCombatSkillWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::SKILL_UPGRADE && args.Type != MPETypes::SKILL_UPGRADE_) return;
    SetSpellGrid();
    SetAutoSkill();
}

// Both lists are empty until the first skill-upgrade event. Requiring the full count keeps an
// early save from overwriting the stored spells with zeros.
bool AutoCombatSkillWindow::SlotsFilled() const {
    return spellId.size() == AutoSkillRules::kSlotCount && spellList.size() == AutoSkillRules::kSlotCount;
}

void AutoCombatSkillWindow::SetSpellGrid() {
    mCandidates.clear();
    for (auto& candidate : AutoSkillRules::CandidateSpells()) mCandidates.push_back(std::move(candidate));
    CodeShare::UIItemGrid* grid = skillGrid.Get();
    if (!grid) return;
    // The grid is handed the address of the member list, so the records have to live in the window
    // and not in a local.
    grid->DataProvider(&mCandidates);
    if (!mCandidates.empty()) grid->SelectItemSlot(0);
}

void AutoCombatSkillWindow::SetAutoSkill() {
    spellId.clear();
    for (const uint32_t id : AutoSkillRules::Stored()) {
        const Spell_Learn* learn = id ? DBMgr::Instance().tblSpellLearn->GetEntry(id) : nullptr;
        // A refused spell keeps its position as 0: stored 11, 12, 0, 13 with 12 not castable gives
        // 11, 0, 0, 13. Saving afterwards stores that 0 as well.
        spellId.push_back(learn && SpellMgr::CanCastSpell(learn) ? id : 0);
    }
    ShowSlots();
}

void AutoCombatSkillWindow::ShowSlots() {
    spellList.clear();
    // The records are rebuilt on each change because a record looks up its icon only in its
    // constructor. spellId stays the source and spellList follows it index by index.
    for (const uint32_t id : spellId) spellList.push_back(std::make_shared<AutoSkillItemData>(id));
    if (CodeShare::UIItemGrid* grid = switchGrid.Get()) grid->DataProvider(&spellList);
}

void AutoCombatSkillWindow::OnSelectSlot(CodeShare::UIItemSlot* cell) {
    const std::shared_ptr<SkillGroupSlotData> candidate = cell ? cell->GetItemData<SkillGroupSlotData>() : nullptr;
    if (!candidate) return;
    mCurSpellId = candidate->spellId;
    if (plaf::Label* name = mlblName.Get()) name->SetText(DataManager::GetSpellName(mCurSpellId));
    if (plaf::Label* des = mlblDes3.Get()) des->SetText(DataManager::GetSpellDesc(mCurSpellId));
}

void AutoCombatSkillWindow::OnSelectSkill(CodeShare::UIItemSlot* cell) {
    // Without the check for 0, picking a slot before any candidate would empty that slot.
    if (!SlotsFilled() || !cell || cell->nIndex < 0 || mCurSpellId == 0) return;
    AutoSkillRules::PutSpell(spellId, static_cast<size_t>(cell->nIndex), mCurSpellId);
    ShowSlots();
}

void AutoCombatSkillWindow::OnClickSave() {
    if (!SlotsFilled()) return;
    AutoSkillRules::Store(spellId);
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kSavedText), true);
}

void AutoCombatSkillWindow::OnClickClose() { SafeClose(); }

bool AutoCombatSkillWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSave") OnClickSave();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
