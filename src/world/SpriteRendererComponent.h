// The 2D sprite model of a world object (SpriteRendererComponent), as the controllers drive
// it: bound to its controller, its mesh scaled and tilted, the parts to load queued and
// then loaded. The appearance subsystem implements it and adds it through
// ControllerHooks::AddSpriteRendererComponent; until then no object has a sprite model.
#pragma once

#include <cstdint>

#include "resources/ResourceHooks.h"

class LocatableController;

class SpriteRendererComponent : public SpriteRendererComponentBase {
public:
    enum SpritePart : int32_t { E_FP_Body = 0, E_FP_Head = 1, E_FP_Hair = 2, E_FP_LeftHand = 3, E_FP_RightHand = 4,
                                E_FP_Count = 5 };

    virtual void ConfigureComponent(LocatableController& controller) = 0;
    // The mesh at uniform `scale`, tilted by `rotX` degrees about the x axis.
    virtual void ResetMeshTransform(float scale, float rotX) = 0;
    virtual void SetWaitLoadPart(int32_t part, uint32_t waitLoadId, uint32_t extvalue) = 0;
    virtual void StartAllLoad() = 0;
};
