// A free-flying inspection camera: named axes move it on the ground plane, keys turn and
// orbit it, the wheel pushes it along its view, and "3" / "4" step the orbit and move speeds.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Camera;
}
class CameraController;

class CameraRoam : public plaf::Component {
public:
    static constexpr float m_RotMinDegree = 30;
    static constexpr float m_RotIntervalDegree = 10;
    static constexpr float m_RotMaxDegree = 60;

    plaf::Ref<plaf::Camera> m_TargetCamera;
    plaf::Vector3 m_PostionBk{};
    float m_targetDist = 3;
    bool m_bAnchor = false;
    float m_RotBaseDegree = 30;
    float m_RotDegree = 30;
    float m_MoveMinSpeed = 4;
    float m_MoveMaxSpeed = 10;
    float m_MoveSpeedInterval = 2;
    float m_MoveSpeed = 0;
    plaf::Ref<CameraController> m_cameraCtrl;

    void SetPositonBk(const plaf::Vector3& posbk);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReadInput();

    plaf::Vector3 m_tempVect3{};
    bool m_bTurn = false;
    plaf::Vector3 m_TurnVaxis{0, 1, 0};
    bool m_bRot = false;
    float m_fDeep = 0;
};
