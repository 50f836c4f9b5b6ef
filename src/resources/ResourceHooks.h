// What the bundle bookkeeping and the completion processors call in classes of later
// folders. Those classes derive from these bases (the UI effect clip, the spring bones,
// the sprite model and the model assembly); tests use stand-ins.
#pragma once

#include <cstdint>

#include "platform/Component.h"

// The UI effect clip (UISfxClip) that a pooled instance loses: its particle shaders go
// back first.
class UISfxClipBase : public plaf::Component {
public:
    virtual void RevertShader() = 0;
};

// A spring-bone component (JiggleBone); a new instance under a holder resets them all.
class SpringBoneBase : public plaf::Component {
public:
    virtual void ResetBone() = 0;
};

// JiggleBone::ResetGameObj: resets every spring bone on or below `go`, inactive ones included.
void ResetSpringBones(plaf::GameObject* go);

// The sprite model (SpriteRendererComponent): the resource id wanted now for a part.
class SpriteRendererComponentBase : public plaf::Component {
public:
    virtual uint32_t GetLoadId(int part) const = 0;
};

// The model assembly (FashionComponet): its m_LoadIds entry of a part.
class FashionComponetBase : public plaf::Component {
public:
    virtual uint32_t GetLoadId(int part) const = 0;
};
