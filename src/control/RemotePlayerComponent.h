// The movement follower of another player, as the player controller configures it. Its
// smoothing and catch-up come later; until then it keeps its controller and move object,
// places the player where the server's records say and records the calls by name. Main
// thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class PlayerController;
struct NetworkTransform;

class RemotePlayerComponent : public plaf::Component {
public:
    void SetMoveGo(plaf::GameObject* moveObject) {
        m_moveGo = plaf::Ref<plaf::GameObject>(moveObject);
        calls.push_back("SetMoveGo");
    }
    void ConfigComponent(PlayerController& controller) {
        mController = &controller;
        calls.push_back("ConfigComponent");
    }
    // Ends smoothing, speed 0, idle animation.
    void StopMove() { calls.push_back("StopMove"); }
    // Another player's fly state: nothing is shown for it.
    void EnterFlyingState(int32_t /*state*/, int32_t /*subState*/) { calls.push_back("EnterFlyingState"); }
    // A moving record (speed or vertical speed): the player is placed at the record's
    // position first when it is more than 3 away, and the smoothing target is that position
    // plus the facing times the speed times the predict time. A still record places it there.
    void PredictMove(const NetworkTransform& record, bool enterState);
    // Stops at `position` facing `angleY` degrees about the up axis.
    void NetEndMove(const plaf::Vector3& position, float angleY, bool enterState);
    PlayerController* Controller() const { return mController; }

    // The prediction time of a moving record, in seconds.
    static constexpr float kPredictTime = 0.2f;
    // Where the smoothing heads, and the enterState of the last record.
    plaf::Vector3 m_smoothTarget;
    bool m_lastEnterState = false;

    std::vector<std::string> calls;
    plaf::Ref<plaf::GameObject> m_moveGo;

private:
    PlayerController* mController = nullptr;
};
