// The two fog-height setters of a scene: each time one becomes active it replaces the fog
// height (the y of the scene-part manager's fog values), which the manager hands to the
// shaders in its next frame. The first logs the new height; the second sets it only when
// asked to. Main thread only.
#pragma once

#include "platform/Component.h"

class SceneFogSetter : public plaf::Component {
public:
    float NewY = 0;  // settable per object

protected:
    void OnEnabled() override;
};

class SceneFogSetter2 : public plaf::Component {
public:
    float NewY = 0;               // settable per object
    bool SetWhenEnable = false;   // settable per object

    void SetFogY(float y);

protected:
    void OnEnabled() override;
};
