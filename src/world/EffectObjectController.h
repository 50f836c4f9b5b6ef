// The controller of server-placed effects (object type 3): tagged "NPC" on "NpcLayer", it
// starts the effect its object names at its place before its first frame and removes it when
// the object goes. Main thread only.
#pragma once

#include <cstdint>

#include "world/LocatableController.h"

class EffectObjectController : public LocatableController {
public:
    EffectObjectController();
    ~EffectObjectController() override;

    // The base step, then the tag and the layer.
    void ConfigComponent() override;
    // A new EffectObject, then its create block.
    void LoadFormPacket(NetBuffer& recvPacket) override;

    int64_t sfxHandle = -1;

protected:
    // The base step, then the effect of field 1 of `effectArgs` at the controller's place,
    // turned as the controller, or unturned when field 2 is "NoRotation". Fewer than two
    // fields start nothing.
    void OnFirstFrame() override;
    // The effect removed, then the base step.
    void OnDestroyed() override;
};
