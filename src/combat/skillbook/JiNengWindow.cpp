/*
 * Runs the two-tab skill book window and prepares the spell slots its tabs show. Awake adds both
 * tabs, and OnOpen selects the basic one, passing on a skill id if SetupArg received one. Tab
 * clicks switch the table and then set both toggles to match. The static helpers build records
 * from the hero's slots and choose which grid cells stay visible.
 */
#include "combat/skillbook/JiNengWindow.h"

#include <any>
#include <memory>

#include "app/Utils.h"
#include "combat/model/SkillGroupSlotData.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

JiNengWindow* JiNengWindow::instance = nullptr;

namespace {

using plaf::SetActive;

} // namespace

void JiNengWindow::Awake() {
    TableForm::Awake();
    AddChild(kBasicSkill, true);
    AddChild(kSpecialSkill, true);
}

void JiNengWindow::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p || !p->mArg0.has_value()) return;
    // any_cast needs the exact type, so an id stored as a signed number has to be tried
    // separately.
    if (const auto* id = std::any_cast<uint32_t>(&p->mArg0)) m_skillId = *id;
    else if (const auto* signedId = std::any_cast<int32_t>(&p->mArg0)) m_skillId = static_cast<uint32_t>(*signedId);
}

void JiNengWindow::OnOpen() {
    TableForm::OnOpen();
    // An id of 0 means that no skill was asked for, and the tab opens without a parameter.
    if (m_skillId != 0) SetNextTable(kBasicSkill, std::make_shared<CodeShare::FormParamter>(std::any(m_skillId)));
    else SetNextTable(kBasicSkill, false, false);
    SetActive(b_Address, true);
    SetActive(s_Address, false);
    SetToggles(true);
    instance = this;
    const auto career = static_cast<uint32_t>(Hero::Instance().Career());
    // 0xDE is 1101 1110 in binary, so careers 1, 2, 3, 4, 6 and 7 get the tab and 0 and 5 do not.
    // The check against 8 keeps the bit index inside the mask's range.
    const bool special = career < 8 && Utils::BIT_ISSET(kSpecialCareers, static_cast<int32_t>(career));
    if (plaf::Toggle* toggle = specialSkillTog.Get()) toggle->GetGameObject()->SetActive(special);
}

void JiNengWindow::OnClose() {
    TableForm::OnClose();
    if (instance == this) instance = nullptr;
    // Forgets the id so that the next opening without an argument does not select the old skill.
    m_skillId = 0;
}

void JiNengWindow::OnClickBasic() {
    SetNextTable(kBasicSkill, false, false);
    SetToggles(true);
}

void JiNengWindow::OnClickSpecial() {
    SetNextTable(kSpecialSkill, false, false);
    SetToggles(false);
}

void JiNengWindow::SetToggles(bool basic) {
    if (plaf::Toggle* t = bacisSkillTog.Get()) t->SetValue(basic);
    if (plaf::Toggle* t = specialSkillTog.Get()) t->SetValue(!basic);
}

std::vector<SkillBookEntry> JiNengWindow::SlotRecords() {
    const auto& slots = Hero::Instance().mSpellPCSlot;
    std::vector<SkillBookEntry> records;
    // Yields at most 11 records, and fewer when the hero's array is shorter.
    for (size_t i = 0; i <= 10 && i < slots.size(); ++i) records.push_back({slots[i], true});
    return records;
}

CodeShare::UIItemDataList JiNengWindow::CellRecords(const std::vector<SkillBookEntry>& entries) {
    CodeShare::UIItemDataList records;
    for (const SkillBookEntry& e : entries) records.push_back(std::make_shared<SkillGroupSlotData>(e.spellId, e.canCast));
    return records;
}

void JiNengWindow::SetSpellDetailsGrid(plaf::GameObject* grid, bool isFive, std::vector<SkillBookEntry>& slots,
                                       const std::function<void()>& cb) {
    slots = SlotRecords();
    // As the grid's redraw does: one active cell per record.
    if (grid)
        for (size_t i = 0; i < grid->ChildCount(); ++i) grid->Child(i)->SetActive(i < slots.size());
    Show(isFive, grid);
    // Runs last, so the callback finds the slots filled and the page already chosen.
    if (cb) cb();
}

void JiNengWindow::Show(bool isFive, plaf::GameObject* grid) {
    if (!grid) return;
    const size_t count = grid->ChildCount();
    for (size_t i = 0; i < count; ++i) {
        // Cell 0 is always hidden. With isFive set, cells 1 to 5 go too and 6 to 10 can stay;
        // without it, 6 and up go and 1 to 5 can stay.
        if (i == 0 || (isFive ? i <= 5 : i >= 6)) grid->Child(i)->SetActive(false);
    }
}

bool JiNengWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickBasic") OnClickBasic();
    else if (message == "OnClickSpecial") OnClickSpecial();
    else if (message == "OnClickClose") CodeShare::Form::SafeClose(GetFormType(), true, false);
    else return false;
    return true;
}
