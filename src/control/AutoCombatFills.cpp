/*
 * Passes the pause, leave and start calls of lower code on to the one GameState.
 */
#include "control/AutoCombatFills.h"

#include "app/AppWorldHooks.h"
#include "control/GameState.h"
#include "world/HeroAutoWayHooks.h"
#include "world/WorldHooks.h"

namespace AutoCombatFills {

// GameState is fetched inside each lambda, so installing the slots does not touch it. Pause only
// sets the state field; the other two run GameState's own methods.
void Install(plaf::HookFills& fills) {
    fills.Fill(AppWorldHooks::Get().SetAutoCombatStatePause,
               [] { GameState::Instance().autoCombatState = GameState::Pause; });
    fills.Fill(WorldHooks::Get().LeaveAutoPlayState2, [] { GameState::Instance().LeaveAutoPlayState2(); });
    fills.Fill(HeroAutoWayHooks::Get().StartAutoCombat,
               [](uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos) {
                   GameState::Instance().StartAutoCombat(objType, objID, isneedevent, isneedsetpos);
               });
}

} // namespace AutoCombatFills
