// Footsteps: each footfall event of the model ("OnTramp") places a "TrampSfx" object with
// the footstep effect under m_ParentObj. Each such object is destroyed once its effect has
// ended (no particle system of it plays), or 3 s after its creation when no effect loaded.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Messages.h"
#include "platform/ObjectRef.h"

namespace plaf {
class GameObject;
}

class TrampSfxTrigger : public plaf::Component, public plaf::MessageReceiver {
public:
    static constexpr float kNoEffectLife = 3;

    std::string m_RelativePath;
    plaf::Ref<plaf::GameObject> m_ParentObj;

    // `left` has no effect.
    void OnTramp(bool left);
    void OnMessage(std::string_view name, const std::any& argument) override;
    size_t LiveEffects() const;

protected:
    void OnFrame() override;

private:
    struct Placed {
        plaf::Ref<plaf::GameObject> object;
        double createdAt;
    };
    std::vector<Placed> mPlaced;
};
