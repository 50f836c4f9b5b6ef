// A timed radial-blur ramp: adds its own radial-blur pass, raises the strength to
// MaxStrength, holds it, lowers it toward MinStrength, and then removes the pass and itself.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

class PostEffectRadialBlur;

class RadialBlurController : public plaf::Component {
public:
    float MaxStrength = 4;
    float MinStrength = 1;
    plaf::Vector2 InitCenter{0.5f, 0.5f};
    float AscendDuration = 0.6f;
    float StayDuration = 0;
    float DescendDuration = 0.2f;
    float acc = 0;
    float ascendSpeed = 0;
    float descendSpeed = 0;

    // Restarts the ramp.
    void Init();
    PostEffectRadialBlur* Pass() const { return radialBlur.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    plaf::Ref<PostEffectRadialBlur> radialBlur;
};
