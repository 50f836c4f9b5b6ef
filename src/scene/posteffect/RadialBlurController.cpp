/*
 * Real time summed in acc picks the phase, while the smoothing advances by the frame driver's own
 * DeltaTime. OnCreated adds the blur pass and starts it at strength 1, and OnFrame then moves that
 * strength until the time is up.
 */
#include "scene/posteffect/RadialBlurController.h"

#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "scene/posteffect/PostEffectRadialBlur.h"
#include "scene/posteffect/RealFrameDelta.h"

void RadialBlurController::OnCreated() {
    PostEffectRadialBlur* pass = GetGameObject()->AddComponent<PostEffectRadialBlur>();
    radialBlur = pass;
    if (pass) {
        pass->SampleStrength = 1;
        pass->centerX = InitCenter.x;
        pass->centerY = InitCenter.y;
    }
    acc = 0;
}

void RadialBlurController::Init() {
    acc = 0;
    if (PostEffectRadialBlur* pass = radialBlur.Get()) pass->SampleStrength = 1;
}

void RadialBlurController::OnFrame() {
    acc += RealFrameDelta();
    const plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    const float dt = driver ? driver->DeltaTime() : 0;
    PostEffectRadialBlur* pass = radialBlur.Get();
    if (pass) {
        // With the defaults 0.6, 0 and 0.2 the strength rises until 0.6 s, falls from there and
        // ends after 0.8 s. Between ascent and descent no branch runs, which holds the strength.
        if (acc < AscendDuration)
            pass->SampleStrength = plaf::Mathf::SmoothDamp(pass->SampleStrength, MaxStrength, ascendSpeed, AscendDuration, dt);
        else if (acc >= AscendDuration + StayDuration)
            pass->SampleStrength =
                plaf::Mathf::SmoothDamp(pass->SampleStrength, MinStrength, descendSpeed, DescendDuration, dt);
    }
    // The end depends on time alone, whether or not the strength has reached MinStrength.
    if (acc > AscendDuration + StayDuration + DescendDuration) {
        if (pass) plaf::GameObject::Destroy(pass);
        plaf::GameObject::Destroy(this);
    }
}
