// The selection ring under the selected creature: its texture follows the creature's show
// type (0, 1, 2) and its size the creature's capsule. The ring's template
// ("BuiltIn/Player/sfx_choosed_ring") carries it with the ring's mesh below it as `_goRing`;
// the component factory knows it as "ChoosedRingSFX". Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class MeshRenderer;
class Texture2D;
}

class ChoosedRingSFX : public plaf::Component {
public:
    static constexpr float kRingMargin = 0.3f;  // beyond the capsule's radius
    static constexpr float kRingHeight = 0.15f;

    // The ring's main texture of show type 2, 1 or any other; nothing when the type is the
    // one applied last, or without a ring mesh.
    void SetRingMaterial(int32_t type);
    // Local position (0, 0.15, 0), identity rotation, and, when a capsule collider hangs under
    // the ring's parent, the scale (radius + 0.3) x 2 on every axis; nothing without a parent.
    void Resize();

    plaf::Ref<plaf::GameObject> _goRing;
    std::shared_ptr<plaf::Texture2D> _texture, _texture1, _texture2;
    plaf::Ref<plaf::MeshRenderer> _meshRenderer;
    int32_t _type = -1;

protected:
    void OnFirstFrame() override;
};
