// The controller of aura objects (object type 4): the lasting effect of a spell on the
// ground or following its owner, played once at configuration and removed with the aura.
// Main thread only.
#pragma once

#include <cstdint>

#include "world/LocatableController.h"

class AuraObjectController : public LocatableController {
public:
    AuraObjectController();
    ~AuraObjectController() override;

    // The base step, the object turned to AmendQuat x the real rotation, then PlayEffect.
    void ConfigComponent() override;
    // The spell's effect on the aura's own object or, for a following aura, on its owner's
    // effect point (its non-rotating child for "name|NoRotation" on a unit owner). Nothing
    // while effects are hidden, without an effect or without the owner.
    void PlayEffect();

    int64_t mSfxHandle = -1;

protected:
    // A new AuraObject.
    std::shared_ptr<Locatable> NewDataObject() const override;
    // Removes the effect; the base step does not run.
    void OnDestroyed() override;
};
