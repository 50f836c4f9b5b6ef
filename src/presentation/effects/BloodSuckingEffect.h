// A drain: for a number of frames one drop per frame bursts from the target in a random
// upward direction and then homes onto the caster's chest, moved by a stepped mover built for
// it; each drop is removed after its life. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {
class Transform;
}

class BloodSuckingEffect : public plaf::Component {
public:
    uint32_t m_playCount = 15;  // number of drops
    std::string m_effectName = "sfx_zh14_04";
    float m_lifeTime = 1;  // seconds a drop lives
    plaf::Vector3 m_startDirMax{1, 1, 1};
    plaf::Vector3 m_startDirMin{0, 1, 0};
    plaf::Vector3 m_endOffset{0, 1, 0};  // aim above the caster
    float m_startSpeedMin = 4;
    float m_startSpeedMax = 6;
    float m_startDuration = 3;
    float m_toTargetStartTime = 0.5f;
    float m_toTargetSpeed = 0.5f;
    float m_toTargetBestDuration = 0.5f;

    // One drop at the end of each of the next m_playCount frames while the target lives.
    void Play(const plaf::Transform* caster, const plaf::Transform* target);
};
