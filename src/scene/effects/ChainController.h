// A chain effect stretched between two objects: the body from the source toward the
// destination, an end piece at each side, and a fly-in during which the destination end
// travels out from the source. A missing end hides the body. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class ParticleSystem;
}

class ChainController : public plaf::Component {
public:
    // Settable per object.
    bool ps_scale = true;
    bool chain_scale = false;
    float chain_scale_factor = 2.89f;
    plaf::Ref<plaf::GameObject> chain;
    plaf::Ref<plaf::GameObject> left;
    plaf::Ref<plaf::GameObject> right;

    plaf::Ref<plaf::GameObject> src;
    plaf::Ref<plaf::GameObject> dest;
    float _flyto = 0;
    float _flytoMax = 0;

    // The two ends, the effect's duration (none when not above 0) and the fly-in seconds;
    // the chain is placed at once.
    void SetChain(plaf::GameObject* source, plaf::GameObject* destination, float duration, float flyto);

protected:
    void OnFrame() override;

private:
    void Step(float dt);

    // The chain's particle renderers, found in the first step.
    std::optional<std::vector<plaf::Ref<plaf::ParticleSystem>>> ps;
};
