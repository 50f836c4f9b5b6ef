// The hero's path move held while a forced guide shows, and resumed when it ends.
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"

namespace {

MovementComponent* HeroMovement() {
    HeroController* controller = HeroController::Local();
    return controller ? controller->Movement() : nullptr;
}

} // namespace

void GameState::SuspendAutoWay4Control() {
    MovementComponent* movement = HeroMovement();
    if (!movement || !movement->InAutoNaving()) return;
    const MovementComponent::NavPathDest& way = movement->GetNavPathDest();
    mSuspendedWay = SuspendedWay{way.DestPos, way.RemainDistance};
    movement->StopFindWay();
    SendHeroMovePathStop(false);
}

void GameState::AwakeAutoWay4Control() {
    if (!mSuspendedWay) return;
    const SuspendedWay way = *mSuspendedWay;
    mSuspendedWay.reset();
    MovementComponent* movement = HeroMovement();
    if (!movement || !movement->AutoFindWay(way.dest, way.remainDistance) || !movement->InAutoNaving()) return;
    SendHeroMovePathStart();
}
