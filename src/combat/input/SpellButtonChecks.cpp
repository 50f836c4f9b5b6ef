/*
 * Shared press checks for spell buttons; without an AppGame instance input counts as not blocked.
 */
#include "combat/input/SpellButtonChecks.h"

#include "app/AppGame.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Time.h"

namespace SpellButtonChecks {

bool InputBlocked() {
    const AppGame* app = AppGame::Instance();
    return app && plaf::Time::RealtimeSinceStartup() < app->m_nLastChatFormDelayTime;
}

// The second argument is fixed to true for all callers, so they choose only the text.
void Prompt(uint32_t textId) { PromptBoxMgr::PopPromtpBubblingBoxById(textId, true); }

} // namespace SpellButtonChecks
