/*
 * Connects the hero's spell list to two upgrade panels. A grid selection changes m_slot, and the
 * quality and star buttons change m_arg; both paths end in SwitchPanels, which shows the panel
 * matching m_arg and hands it the slot. OnReset rebuilds the list, and a skill upgrade event marks
 * the window for a redraw while it is visible.
 */
#include "combat/skillbook/yurk_SpellUpgradeView.h"

#include <memory>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "combat/model/SpellRecords.h"
#include "combat/skillbook/yurk_SpellUpgradeTemplate.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

void yurk_SpellUpgradeView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = m_spellGrid.Get()) {
        // The callback goes through a checked Ref, so it does not rely on a raw pointer to the
        // window.
        grid->_OnSelect = [view = plaf::Ref<yurk_SpellUpgradeView>(this)](CodeShare::UIItemSlot* slot) {
            if (yurk_SpellUpgradeView* v = view.Get()) v->OnSelectSpell(slot);
        };
        grid->AutoSelect(true);
    }
}

void yurk_SpellUpgradeView::OnOpen() {
    if (CodeShare::UIItemGrid* grid = m_spellGrid.Get()) grid->SelectIndex(0);
    // m_arg doubles as the toggle index. The size check skips the toggle when the template binds
    // too few.
    const auto arg = static_cast<size_t>(m_arg);
    if (arg < m_toggle.size())
        if (plaf::Toggle* toggle = m_toggle[arg].Get()) toggle->SetValue(true);
    TableForm::OnOpen();
}

// A missing element of the combat-spell list is an empty position (spell 0).
void yurk_SpellUpgradeView::OnReset() {
    TableForm::OnReset();
    const std::vector<uint32_t>& spells = Hero::Instance().m_allCombatSpells;
    mSpells.clear();
    // Starts at 1 because element 0 is not listed. The list gets four entries whatever the hero
    // has: with three elements in spells, the entries are spells[1], spells[2], 0 and 0.
    for (size_t i = 1; i <= kListedSpells; ++i)
        mSpells.push_back(std::make_shared<UpgradeSpellData>(i < spells.size() ? spells[i] : 0));
    if (CodeShare::UIItemGrid* grid = m_spellGrid.Get()) grid->DataProvider(&mSpells);
}

void yurk_SpellUpgradeView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::SKILL_UPGRADE && GetGameObject()->ActiveInHierarchy()) Dirty(false);
}

bool yurk_SpellUpgradeView::ReceiveUiMessage(std::string_view message, plaf::GameObject* /*sender*/) {
    if (message == "OnClickQuality") OnClickQuality();
    else if (message == "OnClickStar") OnClickStar();
    else return false;
    return true;
}

void yurk_SpellUpgradeView::OnSelectSpell(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    m_slot = slot->nIndex;
    SwitchPanels();
}

void yurk_SpellUpgradeView::OnClickQuality() {
    m_arg = FORM_ARG::SHOW_QUALITY;
    SwitchPanels();
}

void yurk_SpellUpgradeView::OnClickStar() {
    m_arg = FORM_ARG::SHOW_STAR;
    SwitchPanels();
}

// The hidden panel is not told about a new slot, so it keeps its old one until a switch shows it.
// That is why both selection and button clicks must come through here. Unbound panels are skipped
// without shifting the indexes of the others.
void yurk_SpellUpgradeView::SwitchPanels() {
    for (size_t j = 0; j < m_template.size(); ++j) {
        yurk_SpellUpgradeTemplate* panel = m_template[j].Get();
        if (!panel) continue;
        const bool shown = static_cast<int32_t>(j) == static_cast<int32_t>(m_arg);
        panel->GetGameObject()->SetActive(shown);
        if (shown) panel->Open(m_slot);
    }
}
