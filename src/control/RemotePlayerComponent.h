// The movement follower of another player, as the player controller configures it. The
// movement code fills it (prediction, end of move, smoothing); until then it keeps its
// controller and move object and records the calls by name. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class PlayerController;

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
    PlayerController* Controller() const { return mController; }

    std::vector<std::string> calls;
    plaf::Ref<plaf::GameObject> m_moveGo;

private:
    PlayerController* mController = nullptr;
};
