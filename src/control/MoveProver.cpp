/*
 * Grants one move permission per frame by remembering the frame count of the last one it granted.
 */
#include "control/MoveProver.h"

#include "platform/Time.h"

MoveProver& MoveProver::Instance() {
    static MoveProver prover;
    return prover;
}

bool MoveProver::GrapMoveOwnership4Frame() {
    const auto frame = static_cast<int32_t>(plaf::Time::FrameCount());
    if (m_lastFrameCount4Move == frame) return false;
    m_lastFrameCount4Move = frame;
    return true;
}
