/*
 * Keeps a spell list, the selection in it and a grid of equip slots in step with the learned
 * spells. A rebuild fetches the entries, binds them to the list cells and then selects a cell; the
 * grid's callback leads that selection to OnSelectSlot, which sets mCurSpellId, the spell that
 * learning and equipping act on. Events of the two upgrade types trigger the rebuilds, or refresh
 * the slot grid instead while equip mode is on. mBinding silences the selection callbacks while a
 * grid takes its records.
 */
#include "combat/skillbook/wupa_SkillView.h"

#include <any>
#include <optional>
#include <string>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "combat/input/SkillGroupSlot.h"
#include "combat/model/SkillGroupSlotData.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SkillBookRequests.h"
#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

using plaf::SetActive;
using plaf::SetText;

std::string SpellName(uint32_t spellId) { return DBMgr::GetText(spellId, STRING_TEXT_TYPE::SPELL_NAME); }
std::string SpellDesc(uint32_t spellId) { return DBMgr::GetText(spellId, STRING_TEXT_TYPE::SPELL_DESC); }

// The active cell bound to list position `index`; null when none is.
SkillGroupSlot* ActiveCell(const CodeShare::UIItemGrid* grid, int32_t index) {
    // A negative index stands for no selection, so it must not match a cell whose own index is
    // negative.
    if (!grid || index < 0) return nullptr;
    for (CodeShare::UIItemSlot* cell : grid->getComponentsInChildren(true))
        if (cell->nIndex == index && cell->GetGameObject()->ActiveSelf()) return dynamic_cast<SkillGroupSlot*>(cell);
    return nullptr;
}

} // namespace

void wupa_SkillView::Awake() {
    TableForm::Awake();
    // The callbacks hold a reference rather than a bare pointer, so one that fires after the view
    // is gone finds null and does nothing.
    const plaf::Ref<wupa_SkillView> self(this);
    if (CodeShare::UIItemGrid* list = mGrid.Get())
        list->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            // A rebuild's own binding chooses no cell; the rebuild selects afterwards.
            if (wupa_SkillView* view = self.Get(); view && !view->mBinding) view->OnSelectSlot(cell ? cell->nIndex : -1);
        };
    CodeShare::UIItemGrid* slots = mTenGrid ? mTenGrid->GetComponent<CodeShare::UIItemGrid>() : nullptr;
    if (!slots) return;
    // The handler already on the slot grid is captured before it is replaced and still runs first,
    // even while this view is binding.
    slots->_OnSelect = [self, earlier = slots->_OnSelect](CodeShare::UIItemSlot* cell) {
        if (earlier) earlier(cell);
        if (wupa_SkillView* view = self.Get(); view && !view->mBinding) view->OnSelectDetailsSlot(cell ? cell->nIndex : -1);
    };
}

void wupa_SkillView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p || !p->mArg0.has_value()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an id
    // passed as a plain int is ignored rather than converted.
    const auto* id = std::any_cast<uint32_t>(&p->mArg0);
    if (!id) return;
    itemSoltsPick = true;
    // The id must be set before the rebuild, which looks it up, and the rebuild must precede the
    // learn call, which sends the mCurSpellId left by the selection.
    skillId = *id;
    SetSpellGrid();
    OnClickLearn();
}

void wupa_SkillView::OnOpen() {
    TableForm::OnOpen();
    parent = plaf::Ref<JiNengWindow>(dynamic_cast<JiNengWindow*>(GetParentTable()));
    if (JiNengWindow* host = parent.Get()) {
        SetActive(host->b_Address, true);
        SetActive(host->s_Address, false);
    }
    LeaveEquipMode();
    SkillBookRequests::QueryLearnedSpells();
    RefreshGlobalDic();
    if (std::optional<uint32_t> saved = SkillBookRules::SavedEagleAction()) cur_action = *saved;
}

void wupa_SkillView::OnClose() {
    TableForm::OnClose();
    skillId = 0;
}

void wupa_SkillView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::SKILL_UPGRADE_ && args.Type != MPETypes::SKILL_UPGRADE) return;
    if (mShowSpellEquip) RefreshSlotGrid();
    else if (args.Type == MPETypes::SKILL_UPGRADE || !itemSoltsPick) SetSpellGrid();
}

void wupa_SkillView::SetSpellGrid() {
    SkillBookList list = SkillBookRules::BuildList(skillId);
    mList = std::move(list.entries);
    // An index named by the rebuilt list outranks the position remembered from the last click.
    if (list.selectIndex) SelectIndex = -1;
    mActionCell = -1;
    MarkActionCell();
    BindList();
    // The order is the remembered click, the list's own index, then the last selected cell. After
    // a click on cell 3 both SelectIndex and mSelected are 3, so the first rebuild uses
    // SelectIndex and the next one falls back to mSelected, again 3.
    if (SelectIndex != -1) SelectListCell(SelectIndex);
    else if (list.selectIndex) SelectListCell(static_cast<int32_t>(*list.selectIndex));
    else SelectListCell(mSelected);
    // The selection just made has written SelectIndex through OnSelectSlot; clearing it lets only
    // a later selection count as a remembered one.
    SelectIndex = -1;
}

void wupa_SkillView::BindList() {
    CodeShare::UIItemGrid* grid = mGrid.Get();
    if (!grid) return;
    mListData = JiNengWindow::CellRecords(mList);
    // The cells (and the template its clones copy) read the eagle actions of this view.
    plaf::GameObject* holder = grid->GetGameObject();
    for (size_t i = 0; i < holder->ChildCount(); ++i)
        if (auto* cell = holder->Child(i)->GetComponent<SkillGroupSlot>()) cell->parent = plaf::Ref<wupa_SkillView>(this);
    if (plaf::GameObject* tmpl = grid->m_template.Get())
        if (auto* cell = tmpl->GetComponent<SkillGroupSlot>()) cell->parent = plaf::Ref<wupa_SkillView>(this);
    // A selection raised inside DataProvider would otherwise replace mSelected before SetSpellGrid
    // has read it to restore the position.
    mBinding = true;
    grid->DataProvider(&mListData);
    mBinding = false;
}

void wupa_SkillView::SelectListCell(int32_t index) {
    CodeShare::UIItemGrid* grid = mGrid.Get();
    // Without a grid no callback can arrive, so the selection is applied directly.
    if (!grid) {
        OnSelectSlot(index);
        return;
    }
    // With cells, a position without an active cell selects nothing.
    if (SkillGroupSlot* cell = ActiveCell(grid, index)) grid->SelectItemSlot(cell);
    else if (index < 0) OnSelectSlot(-1);
}

// The cell of an eagle spell whose action is the chosen one, while castable, shows the mark.
void wupa_SkillView::MarkActionCell() {
    for (size_t i = 0; i < mList.size(); ++i) {
        auto it = globalDic.find(mList[i].spellId);
        // The loop does not stop at a match, so with several matching entries the last one is
        // kept.
        if (it != globalDic.end() && it->second == cur_action && mList[i].canCast) mActionCell = static_cast<int32_t>(i);
    }
}

void wupa_SkillView::OnSelectSlot(int32_t index) {
    // Cleared before the range check, so an empty selection leaves no spell to learn or equip.
    mCurSpellId = 0;
    if (index < 0 || static_cast<size_t>(index) >= mList.size()) {
        mSelected = -1;
        return;
    }
    const SkillBookEntry& entry = mList[static_cast<size_t>(index)];
    mSelected = index;
    m_CurSkillSlot = plaf::Ref<SkillGroupSlot>(ActiveCell(mGrid.Get(), index));
    mCurSpellId = entry.spellId;
    SelectIndex = index;
    if (mShowSpellEquip) {
        SetText(mlblName, SpellName(mCurSpellId));
        SetText(mlblDes3, SpellDesc(mCurSpellId));
        return;
    }
    const bool learned = entry.canCast;
    const bool eagle = SkillBookRules::IsEagleSpell(mCurSpellId);
    // Learning is offered for a spell that is unlearned, unrestricted and not an eagle spell.
    // Eagle spells get the set button instead of the equip button, and only while the hero has an
    // eagle equipped.
    SetActive(StudyBtn, !learned && !SkillBookRules::IsLearnRestricted(mCurSpellId) && !eagle);
    SetActive(btn_Set, eagle && Hero::Instance().IsEquipingEagle());
    SetActive(btn_PeiDai, !eagle);
    if (SkillGroupSlot* big = mDesSkillSlot.Get()) {
        // The list's own record, drawn as castable and given back unchanged.
        auto record = static_cast<size_t>(index) < mListData.size()
                          ? std::dynamic_pointer_cast<SkillGroupSlotData>(mListData[static_cast<size_t>(index)])
                          : nullptr;
        if (!record) record = std::make_shared<SkillGroupSlotData>(entry.spellId, entry.canCast);
        const bool canCast = record->canCast;
        // The large cell shares this record with the list cell, so a flag left at true would make
        // an unlearned spell count as castable in the list. The old value returns only after
        // Dirty(true), so that the large cell is refreshed with true.
        record->canCast = true;
        big->nIndex = 0;
        big->SetItemData(record);
        big->GetGameObject()->SetActive(true);
        big->Dirty(true);
        record->canCast = canCast;
    }
    std::string description = SpellDesc(mCurSpellId);
    // An unlearned spell also lists its restrictions, set off from the description by a blank
    // line.
    if (!learned)
        description = StringBuilderManager::FormatArgs(
            "{0}\n\n{1}", {FormatArg(description),
                           FormatArg(DBMgr::GetText(mCurSpellId, STRING_TEXT_TYPE_QIR::SPELL_ATTR_RESTRICTIONS))});
    SetText(mlblDes1, description);
    SetText(mlblDes0, DBMgr::GetText(mCurSpellId, STRING_TEXT_TYPE_QIR::SPELL_ATTR_DESC));
    mCanCast = learned;
}

void wupa_SkillView::OnClickLearn() {
    if (!SkillBookRules::CanLearn(mCurSpellId)) return;
    // The reply comes later, so it resolves the view again and is dropped if the view is gone.
    SkillBookRequests::LearnSpell(mCurSpellId, [view = plaf::Ref<wupa_SkillView>(this)] {
        if (wupa_SkillView* v = view.Get()) v->OnLearned();
    });
}

void wupa_SkillView::OnLearned() {
    LeaveEquipMode();
    // Cleared before the query, because OnMPEventHandler ignores SKILL_UPGRADE_ while the flag is
    // set and the newly learned spell would not reach the list.
    itemSoltsPick = false;
    SkillBookRequests::QueryLearnedSpells();
}

void wupa_SkillView::LeaveEquipMode() {
    mShowSpellEquip = false;
    SetActive(mEquipView, false);
    SetActive(mEquipDetailsView, true);
}

void wupa_SkillView::RefreshSlotGrid() {
    JiNengWindow* host = parent.Get();
    if (!host) return;
    BindSlotGrid();
    // The host gets SetSpellGrid as a callback, which lets it have the spell list rebuilt as well.
    host->SetSpellDetailsGrid(mTenGrid.Get(), m_isFive, mSlots, [this] { SetSpellGrid(); });
}

// The slot cells get their records first; the host then hides the cells off the page.
void wupa_SkillView::BindSlotGrid() {
    CodeShare::UIItemGrid* grid = mTenGrid ? mTenGrid->GetComponent<CodeShare::UIItemGrid>() : nullptr;
    if (!grid) return;
    mSlotData = JiNengWindow::CellRecords(JiNengWindow::SlotRecords());
    mBinding = true;
    grid->DataProvider(&mSlotData);
    mBinding = false;
}

void wupa_SkillView::OnClickEquip() {
    if (JiNengWindow* host = parent.Get()) host->OnClickBasic();
    mShowSpellEquip = !mShowSpellEquip;
    SetActive(mEquipView, mShowSpellEquip);
    SetActive(mEquipDetailsView, !mShowSpellEquip);
    // Leaving equip mode resets the page, so the next entry starts on the first one.
    if (!mShowSpellEquip) m_isFive = false;
    RefreshSlotGrid();
}

bool wupa_SkillView::IsTabActive() const {
    const JiNengWindow* host = parent.Get();
    // Without a host the tab counts as inactive, which turns off page switching and equipping.
    return host && host->IsActiveTable(this);
}

void wupa_SkillView::OnClickSwitch() {
    if (!IsTabActive()) return;
    m_isFive = !m_isFive;
    RefreshSlotGrid();
}

void wupa_SkillView::OnSelectDetailsSlot(int32_t index) {
    // Eagle spells are not put into slots; they are chosen through OnClickChangeEagleAction.
    if (SkillBookRules::IsEagleSpell(mCurSpellId) || !IsTabActive()) return;
    if (mCanCast) SkillBookRequests::EquipSpell(mCurSpellId, index);
}

void wupa_SkillView::RefreshGlobalDic() { globalDic = SkillBookRules::EagleActions(); }

void wupa_SkillView::OnClickChangeEagleAction() {
    if (mSelected < 0 || static_cast<size_t>(mSelected) >= mList.size()) return;
    auto it = globalDic.find(mList[static_cast<size_t>(mSelected)].spellId);
    // A spell without an entry in globalDic has no eagle action, so the saved choice stays as it
    // is.
    if (it == globalDic.end()) return;
    cur_action = it->second;
    SkillBookRules::SaveEagleAction(cur_action);
    mActionCell = mSelected;
    SetSetting(m_CurSkillSlot.Get());
}

void wupa_SkillView::SetSetting(SkillGroupSlot* cell) {
    // Hiding comes first because both references may name the same cell: choosing the current one
    // again turns its mark off and on, while the reverse order would leave it unmarked.
    if (SkillGroupSlot* previous = cur_Action_Skill.Get()) SetActive(previous->equip, false);
    cur_Action_Skill = plaf::Ref<SkillGroupSlot>(cell);
    if (cell) SetActive(cell->equip, true);
}

void wupa_SkillView::OnClickClose() { CodeShare::Form::SafeClose(GetFormType(), true, false); }

bool wupa_SkillView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickLearn") OnClickLearn();
    else if (message == "OnClickEquip") OnClickEquip();
    else if (message == "OnClickSwitch") OnClickSwitch();
    else if (message == "OnClickChangeEagleAction") OnClickChangeEagleAction();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}
