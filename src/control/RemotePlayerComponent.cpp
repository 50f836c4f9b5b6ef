#include "control/RemotePlayerComponent.h"

#include "control/MovementMessages.h"
#include "control/PlayerController.h"
#include "platform/Transform.h"

namespace {

// A record farther than this from the shown position is placed at once.
constexpr float kPlaceDistance = 3.0f;

} // namespace

void RemotePlayerComponent::PredictMove(const NetworkTransform& record, bool enterState) {
    calls.push_back("PredictMove");
    m_lastEnterState = enterState;
    if (!mController) return;
    const plaf::Vector3& position = record.Position();
    if (!record.IsValid()) {
        mController->SetPosition(position, false);
        m_smoothTarget = position;
        return;
    }
    if ((mController->PositionReal() - position).Magnitude() > kPlaceDistance) mController->SetPosition(position, false);
    const plaf::Vector3 facing = plaf::Rotate(record.Rotation(), plaf::Vector3{0, 0, 1});
    m_smoothTarget = position + facing * (record.Speed() * kPredictTime);
}

void RemotePlayerComponent::NetEndMove(const plaf::Vector3& position, float angleY, bool enterState) {
    calls.push_back("NetEndMove");
    m_lastEnterState = enterState;
    if (!mController) return;
    mController->SetPosition(position, false);
    mController->SetDirection(plaf::Euler(0, angleY, 0), true);
    m_smoothTarget = position;
}
