// The skill model wheel: a template component that turns its panels like the faces of a
// wheel on a horizontal swipe over its touch area. Each panel facing the front turns away by
// a quarter turn and hides, every other one turns a quarter back and shows; the release
// buttons on the panels announce themselves so that the window can update what it shows.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
class TweenPosition;
class TweenRotation;
}

class skillscrollscr : public plaf::Component {
public:
    // A swipe needs more horizontal pointer movement than this in one frame.
    static constexpr float kSwipeThreshold = 0.2f;
    static constexpr float kTurnDegrees = 90.0f;
    static constexpr float kTurnSeconds = 0.2f;

    plaf::Ref<plaf::TweenPosition> movetweenPosition;  // bound in the template only
    plaf::Ref<plaf::TweenRotation> moveControl;        // bound in the template only
    plaf::Ref<plaf::GameObject> addrrss;               // bound in the template only
    bool press = false;
    bool isdown = false;
    bool isRotate = false;
    plaf::Ref<plaf::GameObject> addressControl;  // the touch area
    std::vector<plaf::Ref<plaf::GameObject>> gameObjects;

    // The pointer is over the touch area (buttons may call it too).
    void OnPressItem() { press = true; }
    // Turns every panel and announces the release buttons on them.
    void RotateSkill();
    // The turns still running.
    size_t RunningTurns() const { return mTurns.size(); }

protected:
    void OnFrame() override;

private:
    // One panel's quarter turn about its own up axis.
    struct Turn {
        plaf::Ref<plaf::GameObject> panel;
        plaf::Vector3 axis{0, 1, 0};
        float angle = 0;
        float duration = 0;
        float speed = 0;
        float elapsed = 0;
    };
    // One frame of a turn; false once it has ended.
    bool Advance(Turn& turn, float deltaTime);
    void StartTurn(plaf::GameObject* panel, float angle, float deltaTime);

    std::vector<Turn> mTurns;
};
