// Afterimages of a weapon or a monster model during a spell: the model's materials switch to
// the ghost shader, which draws copies at the last few saved poses (handed over as the
// "_Offset<i>" and "_Rotation_<i>" vectors). With rotate-around a copy of the model circles
// the unit once over the show time while the real model is hidden. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class Material;
class Shader;
class Transform;
}

class GhostEffect : public plaf::Component {
public:
    // One saved pose: world position and Euler angles in degrees.
    struct LastStatusInfo {
        plaf::Vector3 pos{};
        plaf::Vector3 rotation{};
    };

    static constexpr const char* kGhostShader = "Custom/Ghost";

    float mDelayTime = 0.2f;
    float mShowTime = 1.0f;
    std::string curShader;                 // the first gathered material's shader before the switch
    const plaf::Shader* ghostShader = nullptr;
    std::vector<std::shared_ptr<plaf::Material>> mats;
    int32_t m_maxSaveStatusCount = 4;
    float m_saveStatusPreSeconds = 0.1f;
    std::deque<LastStatusInfo> offsets;    // oldest first
    bool mIsPlaying = false;
    int32_t addedCount = 0;
    float mPlayTime = 0;
    plaf::Ref<plaf::GameObject> mGo;
    plaf::Ref<plaf::GameObject> mGhostGo;
    plaf::Ref<plaf::GameObject> mTrans;    // the unit whose transform is the centre of the circling
    bool mRotateAround = false;

    // Ignored while the afterimages run. `trans` is the unit's transform.
    void Play(plaf::GameObject& go, plaf::Transform& trans, bool rotateAround);
    void Stop();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void DestroyCopy();
    void MakeGhostObject(plaf::GameObject& go, bool rotateAround);
    void SwitchToGhostShader();
    void SetStatusVectors(plaf::GameObject& ghost);
    void TurnAroundUnit(plaf::GameObject& ghost, float dt);
    void SaveStatus(plaf::GameObject& ghost);
};
