/*
 * Keeps the local player's frozen spells, pressed-spell prospect and combo timing. Freezes end
 * through a task on the application root or an explicit removal, while Update checks the other
 * two. The prospect counts down the frame time it is given, but the combo compares real time since
 * start-up.
 */
#include "combat/model/SpellSync.h"

#include <algorithm>
#include <utility>

#include "app/AppGame.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellSyncHooks.h"
#include "platform/Task.h"
#include "platform/Time.h"

namespace {

// Erasing a single entry makes overlapping freezes count: after two AddSpellFreeze calls for a
// spell, one removal still leaves it frozen.
void RemoveFirst(std::vector<int32_t>& list, int32_t spellId) {
    auto it = std::find(list.begin(), list.end(), spellId);
    if (it != list.end()) list.erase(it);
}

// The list is taken by value because the coroutine keeps its own copy of each parameter across the
// wait; a reference could dangle by then.
plaf::Task RemoveFreezeLater(std::shared_ptr<std::vector<int32_t>> list, int32_t spellId, float seconds) {
    co_await plaf::WaitSeconds{seconds};
    RemoveFirst(*list, spellId);
}

float RealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

} // namespace

void SpellSync::AddSpellFreeze(int32_t spellId, float time) {
    m_SpellFreeze->push_back(spellId);
    if (AppGame* root = AppGame::Instance()) root->StartTask(RemoveFreezeLater(m_SpellFreeze, spellId, time + kWindowSeconds));
}

void SpellSync::RemoveSpellFreeze(int32_t spellId) { RemoveFirst(*m_SpellFreeze, spellId); }

bool SpellSync::IsSpellFreezed(int32_t spellId) const {
    return std::find(m_SpellFreeze->begin(), m_SpellFreeze->end(), spellId) != m_SpellFreeze->end();
}

void SpellSync::SetProspect(uint32_t spellId) {
    m_SpellProspectId = spellId;
    m_SpellProspectTime = kProspectSeconds;
}

void SpellSync::Update(float updateTime) {
    if (m_SpellProspectId != 0) {
        m_SpellProspectTime -= updateTime;
        // For a frozen spell and 0.016 s frames, the first step leaves 0.004 s and returns, and
        // the second falls below 0 and clears the prospect.
        if (m_SpellProspectTime > 0 && IsSpellFreezed(static_cast<int32_t>(m_SpellProspectId))) return;
        m_SpellProspectId = 0;
    }
    UpdateComboTime();
}

void SpellSync::UpdateComboTime() {
    if (!m_bIsInComboSpell || m_ComboTimeList.empty()) return;
    const float now = RealNow();
    const float elapsed = now - m_fComboStartTime;
    // No return here: the step check below must still run, as it is what tells the controller to
    // stop casting.
    if (m_ComboTimeList.back() + kWindowSeconds < elapsed) m_bIsInComboSpell = false;
    const size_t index = static_cast<size_t>(std::clamp<int32_t>(m_nComboIndex, 0, static_cast<int32_t>(m_ComboTimeList.size()) - 1));
    // With a start at 10 s and a step offset of 0.5 s, the step's window closes after 10.7 s.
    if (now - (m_fComboStartTime + m_ComboTimeList[index]) > kWindowSeconds) {
        m_bIsInComboSpell = false;
        if (m_PlayerController) RunHook(SpellSyncHooks::Get().StopCasting, *m_PlayerController);
    }
}

void SpellSync::SetHasSpellCombo(uint32_t spellId) {
    m_bHasSpellCombo = true;
    m_nSpellComboSpellId = spellId;
}

void SpellSync::ActiveSpellCombo() {
    if (!m_bHasSpellCombo || !m_PlayerController) return;
    // Returning here keeps m_bHasSpellCombo set, so a later call can still start the basic attack.
    if (AskHook<uint32_t>(SpellSyncHooks::Get().NextSpellForKill, 0u, *m_PlayerController) != 0) return;
    RunHook(SpellSyncHooks::Get().ComboBasicAttack, *m_PlayerController);
    m_bHasSpellCombo = false;
}

bool SpellSync::PreCheckComboSpell(uint32_t spellId) { return SpellMgr::Instance().GetSpellPrototype(spellId) != nullptr; }
