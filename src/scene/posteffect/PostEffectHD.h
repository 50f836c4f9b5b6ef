// The HD pass: one draw of "Custom/PostEffect/CustomPostHD" with its four parameters.
#pragma once

#include "platform/Math.h"
#include "scene/posteffect/PostEffectBase.h"

// The shader may be assigned beforehand; if left empty, the first check looks it up by name and
// keeps it. The parameters are sent again at every draw, so changes show at once.
class PostEffectHD : public PostEffectBase {
public:
    const plaf::Shader* effectShader = nullptr;
    std::shared_ptr<plaf::Material> effectMaterial;
    plaf::Vector4 m_Parameter{2, 0.05f, 1, 1};

    bool CheckResources() override;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;

protected:
    const char* PassName() const override { return "PostEffectHD"; }
    void ReleaseMaterial() override { DestroyMaterial(effectMaterial); }
};
