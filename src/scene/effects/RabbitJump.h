// A decorative ground animal: idles, thinks for a random time and hops in short runs
// ("runbegin", "run", "runend") while staying near its starting point.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Animation;
}

class RabbitJump : public plaf::Component {
public:
    float m_RunSpeed = 1;
    float m_IdleProbability = 0.5f;
    float m_ChangeDirProbability = 0.5f;
    float m_RunRange = 5;
    float m_ThinkTime = 1;
    float m_ThinkTimeRound = 2;

    float m_CurThinkTime = 1;
    plaf::Ref<plaf::Animation> m_Animation;
    bool m_bIsRunning = false;
    plaf::Vector3 m_Center{};
    plaf::Vector3 m_RunVec{};
    plaf::Vector3 m_RunDir{};
    std::string m_CurAnimation;

    void EnterIdle();
    void Run();
    void Decide();
    void UpdateIdle();
    void UpdateRun();
    void PlayAnim(const std::string& clipName, float blendTime);
    bool IsCurAnim(const std::string& clipName) const { return m_CurAnimation == clipName; }
    // The current clip is not "idle".
    bool IsRunning() const { return m_CurAnimation != "idle"; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override {
        UpdateIdle();
        UpdateRun();
    }
};
