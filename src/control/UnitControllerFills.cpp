/*
 * Walks moveable controllers along a list of points and answers their questions about movement and
 * scene layers through hook slots. FollowPath decides who walks: a player in a controlled move is
 * left to its own movement component, and others get a WalkPath task that advances once a frame.
 * The task and the controller share the moving state, which the task checks after each wait.
 */
#include "control/UnitControllerFills.h"

#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "scene/streaming/SceneProxyManager.h"
#include "world/AnimationComponent.h"
#include "world/MoveableController.h"
#include "world/UnitControllerHooks.h"

namespace UnitControllerFills {

namespace {

constexpr const char* kFollowTask = "FollowPath";

// Moves the controller's object along `path` at `speed` units per second of real frame time;
// at the last point the move ends finished. A move ended meanwhile (EndPathMove) or a
// controller gone ends the walk where it is.
plaf::Task WalkPath(plaf::Ref<MoveableController> self, std::vector<plaf::Vector3> path, float speed) {
    // The path is held by value and the controller by reference object, because the task lives on
    // across frames after the caller's list may be gone.
    size_t next = 0;
    while (next < path.size()) {
        co_await plaf::NextFrame{};
        MoveableController* controller = self.Get();
        // Checked after every wait, since the controller can vanish or its move can end between
        // frames. This exit does not report a finished move.
        if (!controller || !controller->IsMoving()) co_return;
        const AppGame* game = AppGame::Instance();
        float travel = speed * (game ? game->RealDeltaTime(false) : 0.0f);
        plaf::Vector3 at = controller->PositionReal();
        // One frame's travel may cover several corners. With 5 units to go and legs of 3 and 4,
        // the first corner is reached, 2 units remain, and the object stops halfway along the
        // second leg.
        while (next < path.size()) {
            const plaf::Vector3 leg = path[next] - at;
            const float length = leg.Magnitude();
            if (length > travel) {
                // The leg is longer than the remaining travel here, so for a travel of zero or
                // more its length is above zero and the division is sound.
                at = at + leg * (travel / length);
                break;
            }
            at = path[next++];
            travel -= length;
        }
        controller->SetPositionReal(at);
    }
    if (MoveableController* controller = self.Get()) controller->OnFinishedMove(true);
}

void FollowPath(MoveableController& controller, const std::vector<plaf::Vector3>& path, float speed, STATE_ID stateId) {
    const bool inControl = controller.m_eMoveType == MoveableController::MoveType::MT_IN_CONTROL;
    // The local player's find-way: its movement component walks the corners itself.
    if (auto* player = dynamic_cast<PlayerController*>(&controller); player && player->Movement() && inControl) return;
    // A speed of zero would keep the task waiting frame after frame without getting nearer.
    if (path.empty() || speed <= 0) return;
    // The state is entered only for a controlled move; other move types keep the animation they
    // have.
    if (inControl && stateId != STATE_ID::STATE_ID_NONE)
        if (AnimationComponent* animation = controller.GetAnimationComponent()) animation->EnterState(stateId);
    controller.StartTask(kFollowTask, WalkPath(plaf::Ref<MoveableController>(&controller), path, speed));
}

} // namespace

void Install(plaf::HookFills& fills) {
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    fills.Fill(hooks.FollowPath, &FollowPath);
    fills.Fill(hooks.StopFindWay, [](MoveableController& controller) {
        // Controllers that are not players have no find-way here, so the call does nothing for
        // them.
        if (auto* player = dynamic_cast<PlayerController*>(&controller))
            if (MovementComponent* movement = player->Movement()) movement->StopFindWay();
    });
    fills.Fill(hooks.WallLayerMask, &SceneProxyManager::GetWallLayerMask);
    fills.Fill(hooks.GroundLayerMask, &SceneProxyManager::GetGroundLayerMask);
}

} // namespace UnitControllerFills
