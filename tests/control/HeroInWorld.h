// The state a hero-movement test starts from: the hero's guid known to the world, a fresh
// in-world game state, a speed grant of 5 (sync 7) and no physics objects.
#pragma once

#include "control/GameState.h"
#include "control/MoveProver.h"
#include "platform/Physics.h"
#include "app/AppWorldHooks.h"
#include "world/Hero.h"

namespace controltest {

inline void EnterWorldAs(ObjGUID hero) {
    static ObjGUID heroGuid;
    heroGuid = hero;
    AppWorldHooks::Get().HeroGuid = [] { return heroGuid; };
    Hero::Instance().SetGuid(hero);
    GameState::NewInstance();
    GameState::Instance().IsInWorld = true;
    MoveProver::Instance().SyncMoveSpeed(7, 5);
    plaf::Physics::Clear();
}

} // namespace controltest
