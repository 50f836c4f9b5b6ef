// One client-side missile: a free pool effect that the client moves frame by frame from a
// start position to a target unit (line, or homing: up, a random turn, then into the target)
// or along an arc between two fixed points (parabola), playing a hit effect where it arrives. The missile manager creates it, calls
// Init once, then each frame either Update or, once IsHitTarget, Destory.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}

class MissileEffect {
public:
    enum class MISSILE_TYPE : int32_t { MISSILE_TYPE_LINE = 0, MISSILE_TYPE_MISSILE = 1, MISSILE_TYPE_PARABOLA = 2 };

    // Line and parabola: `speed` is scene units per second. Homing: it is the flight time.
    MissileEffect(ObjGUID caster, ObjGUID target, std::string effectID, std::string hitSfxId, float speed,
                  plaf::Vector3 startPos, plaf::Vector3 endPos, int32_t keyValue, MISSILE_TYPE missileType);

    void Init();
    // One frame of flight on the frame's game time step.
    void Update();
    // One frame of flight of `dt` seconds.
    void Update(float dt);
    bool IsHitTarget() const { return m_bHitTarget; }
    void Destory();

    ObjGUID GetTargetGuid() const { return m_targetGuid; }
    int32_t GetHandleKeyValue() const { return m_keyValue; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetPosition(const plaf::Vector3& position) { m_position = position; }
    const plaf::Vector3& Position() const { return m_position; }
    float Duration() const { return m_Duration; }
    float MaxHeight() const { return m_maxHeight; }
    float RealSpeed() const { return m_realSpeed; }
    const plaf::Vector3& TargetDir() const { return m_targetDir; }
    int64_t SfxHandle() const { return m_sfxHandle; }
    void Launch() {}

private:
    void UpdateLine(float dt);
    void UpdateParabola(float dt);
    void UpdateMissile(float dt);
    plaf::Vector3 TargetPoint() const;
    plaf::GameObject* SceneObjectOf(ObjGUID guid) const;
    void Arrive(const plaf::Vector3& at);
    // Moves the flying effect to the position, looking at `lookAt` unless it is there.
    void MoveEffect(const plaf::Vector3& lookAt);

    ObjGUID m_casterGuid;
    ObjGUID m_targetGuid;
    std::string m_effectID;
    std::string m_hitSfxID;
    bool m_bHitTarget = false;
    int32_t m_keyValue = 0;
    float m_speed = 0;
    plaf::Vector3 m_position{};
    int64_t m_sfxHandle = -1;
    plaf::Ref<plaf::GameObject> m_targetCenter;  // the target's "Center" node
    float m_Duration = 0;
    float m_DurationPass = 0;
    plaf::Vector3 m_startPos{};
    plaf::Vector3 m_endPos{};
    MISSILE_TYPE m_type;
    plaf::Vector3 m_DirSe{};
    plaf::Vector3 m_initDir{0, 1, 0};
    plaf::Vector3 m_targetDir{};
    float m_realSpeed = 0;
    float m_maxHeight = 1;
};
