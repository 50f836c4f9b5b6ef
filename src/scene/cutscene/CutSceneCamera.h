// The animated camera of a cutscene: the main camera takes its world position, rotation and
// field of view after every frame, except while the cutscene loads.
#pragma once

#include "platform/ObjectRef.h"
#include "scene/AwakeBehaviour.h"

namespace plaf {
class Camera;
}

class CutSceneCamera : public AwakeBehaviour {
public:
    float fov = 0;
    plaf::Ref<plaf::Camera> m_MainCamera;

protected:
    void Awake() override;
    void OnLateFrame() override;
};
