/*
 * Decides from the current spell's first stage time and the hero's animation state whether a
 * cancel resets that state, which it reads and writes through SpellSyncHooks.
 */
#include "combat/model/SpellHandler.h"

#include "combat/model/SpellMgr.h"
#include "combat/model/SpellSyncHooks.h"
#include "data/rows/SpellRows.h"
#include "net/XGameSession.h"
#include "world/Hero.h"

SpellHandler::SpellHandler(XGameSession& session) : m_GameSession(&session), m_hero(session.MyHero) {}

void SpellHandler::SendSpellCancel() {
    if (!m_hero) return;
    const uint32_t spellId = m_hero->CurrentSpellId();
    if (spellId == 0) return;
    const SpellPrototype* proto = SpellMgr::Instance().GetSpellPrototype(spellId);
    if (!proto || !proto->siInfo) return;
    const auto& stages = proto->siInfo->spellStageTime;
    const bool chanted = !stages.empty() && stages[0] != 0;  // a spell row without stages has no chant
    const ESpellState state = AskHook<ESpellState>(SpellSyncHooks::Get().HeroSpellState, ESpellState::None);
    // Equal flags mean reset: an unchanted spell in SpellGo gives false == false and resets, while
    // a chanted one in SpellGo gives true == false and is left alone.
    if (chanted == (state == ESpellState::SpellChant)) RunHook(SpellSyncHooks::Get().SetHeroSpellState, ESpellState::None);
}
