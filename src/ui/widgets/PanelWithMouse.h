// The drag rotators of the model views: PanelWithMouse turns its target by dragging (one
// degree of yaw per drag unit), PanWithMouse tilts its target towards the pointer while
// dragging. The toolkit hands them its drag events (OnDrag); the views set the target.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class PanelWithMouse : public plaf::Component {
public:
    plaf::Ref<plaf::GameObject> target;
    // The angle the player dragged, in degrees; back to 0 once it reaches 36000 either way.
    float fRotateAngles = 0;

    void OnDrag(const plaf::Vector2& delta);
    // No visible effect (the mount part it looks for is not reported by the model assembly).
    void OnClick() {}

protected:
    void OnEnabled() override;
    // Turns the target back to face the window.
    void OnDisabled() override;
};

class PanWithMouse : public plaf::Component {
public:
    plaf::Vector2 degrees{180, 0};  // the largest yaw and pitch
    float range = 1;                // the part of the half screen that gives a full turn
    plaf::Ref<plaf::GameObject> target;

    // A drag with the pointer at `pointer` (screen pixels).
    void OnDrag(const plaf::Vector2& pointer);

protected:
    void OnFirstFrame() override;

private:
    plaf::Quaternion mStart{};
    plaf::Vector2 mRot{};
};
