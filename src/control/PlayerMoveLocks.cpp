/*
 * Blocks the player's moving or turning for some seconds: a flag goes up at once and a named task
 * lowers it after the wait.
 */
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "platform/Task.h"

namespace {

// The flag is held by reference, so its owner must outlive the wait.
plaf::Task ClearAfter(float seconds, bool& flag) {
    co_await plaf::WaitSeconds{seconds};
    flag = false;
}

} // namespace

void PlayerController::PreventMove(float time) {
    if (MovementComponent* movement = Movement()) movement->SetMoveDis({}, false);
    m_bPreventMove = true;
    StartTask("ResetPreventMove", ClearAfter(time, m_bPreventMove));
}

void PlayerController::PreventDir(float time) {
    m_bPreventDir = true;
    StartTask("ResetPreventDir", ClearAfter(time, m_bPreventDir));
}
