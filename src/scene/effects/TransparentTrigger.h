// See-through scenery: once the hero (a collider on layer 18) has entered the trigger, the
// mesh renderers of the trigger's parent fade to see-through while the ray from just below
// the hero to the follow camera meets one of them, and back otherwise.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/TriggerVolume.h"

namespace plaf {
class MeshRenderer;
}

class TransparentTrigger : public plaf::Component, public plaf::TriggerReceiver {
public:
    static constexpr int kHeroLayer = 18;
    // How far below the hero's position the ray starts.
    static constexpr float kRayDrop = 1.5f;

    std::vector<plaf::Ref<plaf::MeshRenderer>> meshRenders;
    bool needCheck = false;

    // Fades every renderer out (adding its fade) or back in.
    void DoFade(bool fade);

    void OnTriggerEnter(const plaf::TriggerContact& contact) override;
    void OnTriggerExit(const plaf::TriggerContact& contact) override;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};
