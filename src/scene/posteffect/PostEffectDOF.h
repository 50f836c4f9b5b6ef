// Depth of field: the circle of confusion written into the image's alpha, a blur at 480
// pixels wide, and the combination. The focus follows the hero's depth when there is a hero.
#pragma once

#include "scene/posteffect/PostEffectBase.h"

namespace plaf {
class Transform;
}

class PostEffectDOF : public PostEffectBase {
public:
    float focalLength = 10;   // focus distance in world units without a hero
    float focalSize = 0.3f;
    float aperture = 21.6f;
    plaf::Transform* focalTransform = nullptr;  // settable; the draw does not use it
    float maxBlurSize = 2;
    float foregroundOverlap = 1;                // settable; the draw does not use it
    const plaf::Shader* effectShader = nullptr;
    std::shared_ptr<plaf::Material> dofHdrMaterial;
    bool visualize = false;
    float focalDistance01 = 10;   // the focus handed to the shader in the last draw
    float internalBlurWidth = 1;

    bool CheckResources() override;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;
    // The viewport depth of the point `worldDist` - near plane ahead of the camera, over the
    // depth range (0 for a camera without a range).
    float FocalDistance01(float worldDist) const;
    void WriteCoc(plaf::RenderTexture* fromTo, bool fgDilate);

protected:
    const char* PassName() const override { return "PostEffectDOF"; }
    void ReleaseMaterial() override { DestroyMaterial(dofHdrMaterial); }
};
