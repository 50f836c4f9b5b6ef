// Walls that fade out and are hidden while the hero (a collider tagged "Player") stands in
// the trigger, and fade back in to 0.7 and the opaque shader once it leaves.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/TriggerVolume.h"

namespace plaf {
class GameObject;
class Shader;
}

class HideWall : public plaf::Component, public plaf::TriggerReceiver {
public:
    static constexpr float kFadeInAlpha = 0.7f;

    std::vector<plaf::Ref<plaf::GameObject>> m_WallsToHide;
    float m_Speed = 1;
    bool m_FadeInOut = true;  // true: fading out
    bool m_Fading = false;
    float m_tmpa = 1;
    plaf::Vector4 m_tmpColor{};
    const plaf::Shader* shader1 = nullptr;  // "Diffuse"
    const plaf::Shader* shader2 = nullptr;  // "Transparent/Diffuse"

    void OnTriggerEnter(const plaf::TriggerContact& contact) override;
    void OnTriggerExit(const plaf::TriggerContact& contact) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Every material of every wall gets the shader.
    void SetWallShader(const plaf::Shader* shader);
    void SetWallsActive(bool active);
};
