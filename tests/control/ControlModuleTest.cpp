// The control module's fills: the lower folders read the in-world state through them, and a
// lost connection takes the hero out of the world.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "app/SceneHooks.h"
#include "control/ControlModule.h"
#include "control/GameState.h"
#include "data/ports/GameStatePort.h"
#include "net/GameSession.h"
#include "world/HeroRuleHooks.h"

namespace {

TEST(ControlModule, FillsTheStatesReadersAndClearsTheInWorldFlagOnDisconnect) {
    MPEventManager bus;
    GameSession session;
    GameState::NewInstance();
    ControlModule::Install();
    GameState& state = GameState::Instance();
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(2, 30, 4), {});
    state.SetDuelTargetGuidAnDInsoloPk(ObjGUID(9), true);
    EXPECT_EQ(GameStatePort::Get().MAPID(), 30u);
    EXPECT_EQ(GameStatePort::Get().UID(), 4u);
    EXPECT_EQ(HeroRuleHooks::Get().DuelTargetGuid(), ObjGUID(9));
    SceneHooks::Get().ClearGameStateMap();
    EXPECT_EQ(state.MAPID(), 0u);

    state.IsInWorld = true;
    bus.AddNewEvent(MPETypes::OnDisconnected, 0, {static_cast<int32_t>(KConnection::CloseConnectionBy::Kick)});
    bus.Update();
    EXPECT_FALSE(state.IsInWorld);

    ControlModule::Uninstall();
    EXPECT_FALSE(static_cast<bool>(GameStatePort::Get().MAPID));
    EXPECT_FALSE(static_cast<bool>(session.onDisconnected));
    GameState::NewInstance();
}

} // namespace
