#include "control/AutoCombatFills.h"

#include "app/AppWorldHooks.h"
#include "control/GameState.h"
#include "hud/main/MainWindowNeighbours.h"
#include "world/HeroAutoWayHooks.h"
#include "world/WorldHooks.h"

namespace AutoCombatFills {

void Install(plaf::HookFills& fills) {
    fills.Fill(AppWorldHooks::Get().SetAutoCombatStatePause,
               [] { GameState::Instance().autoCombatState = GameState::Pause; });
    fills.Fill(WorldHooks::Get().LeaveAutoPlayState2, [] { GameState::Instance().LeaveAutoPlayState2(); });
    auto start = [](uint32_t objType, uint32_t objID, bool isneedevent, bool isneedsetpos) {
        GameState::Instance().StartAutoCombat(objType, objID, isneedevent, isneedsetpos);
    };
    fills.Fill(MainWindowNeighbours::Get().StartAutoCombat, start);
    fills.Fill(HeroAutoWayHooks::Get().StartAutoCombat, start);
    fills.Fill(MainWindowNeighbours::Get().StopAutoCombatState, [] { GameState::Instance().StopAutoCombatState(); });
}

} // namespace AutoCombatFills
