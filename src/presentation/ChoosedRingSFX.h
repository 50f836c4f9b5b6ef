// The selection ring's own component: picks the ring's texture by the kind of the selected
// unit and refits the ring to its parent. The ring's template ("BuiltIn/Player/sfx_choosed_ring")
// carries it; the component factory knows it as "ChoosedRingSFX". Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"

class ChoosedRingSFX : public plaf::Component {
public:
    static constexpr float kRingMargin = 0.3f;  // beyond the capsule's radius
    static constexpr float kRingHeight = 0.15f;

    // The ring texture of kind 0, 1 or 2; nothing when it is already that kind.
    void SetRingMaterial(int32_t type);
    int32_t RingMaterial() const { return mMaterial; }
    int32_t materialChanges = 0;

    // Local position (0, 0.15, 0), identity rotation, and, when a capsule collider hangs under
    // the ring's parent, the scale (radius + 0.3) x 2 on every axis.
    void Resize();

private:
    int32_t mMaterial = -1;
};
