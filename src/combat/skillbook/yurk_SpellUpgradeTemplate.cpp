/*
 * Keeps the list position handed to Open and, on an upgrade click, checks whether the hero has a
 * spell there, showing a prompt if not.
 */
#include "combat/skillbook/yurk_SpellUpgradeTemplate.h"

#include <vector>

#include "hud/PromptBoxMgr.h"
#include "ui/UIItemSlot.h"
#include "world/Hero.h"

void yurk_SpellUpgradeTemplate::OnFirstFrame() {
    DirtyNode::OnFirstFrame();
    if (CodeShare::UIItemSlot* cost = m_slot.Get()) cost->nIndex = 0;
}

void yurk_SpellUpgradeTemplate::Open(int32_t slot) { m_spellSlot = static_cast<uint32_t>(slot); }

void yurk_SpellUpgradeTemplate::OnClickUpgrade() {
    const std::vector<uint32_t>& spells = Hero::Instance().m_allCombatSpells;
    // Element 0 of the combat spells is not listed, so position 0 reads spells[1]. A position past
    // the end counts as empty, like a stored id of 0.
    const size_t position = static_cast<size_t>(m_spellSlot) + 1;
    const uint32_t spellId = position < spells.size() ? spells[position] : 0;
    if (spellId == 0) PromptBoxMgr::PopPromtpBubblingBoxById(kNoSpellText, true);
}

bool yurk_SpellUpgradeTemplate::ReceiveUiMessage(std::string_view message, plaf::GameObject* /*sender*/) {
    if (message != "OnClickUpgrade") return false;
    OnClickUpgrade();
    return true;
}
