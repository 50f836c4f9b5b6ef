// The water-wave distortion, the closing ripple of the loading screen: a flip-book of
// distortion cells played backwards while the strength fades to 0 over the wave's time; the
// pass then switches itself off and closes the loading view.
#pragma once

#include "platform/Math.h"
#include "scene/posteffect/PostEffectBase.h"

class PostEffectWaterWave : public PostEffectBase {
public:
    const plaf::Shader* effectShader = nullptr;
    std::shared_ptr<plaf::Asset> m_DistortTexture;
    std::shared_ptr<plaf::Material> effectMaterial;
    plaf::Vector4 m_DistortCoord{0, 0, 1, 1};
    int textureWidth = 4;
    int textureHeight = 6;
    float invTexW = 0.25f;
    float invTexH = 0.16666f;
    float ChangeTime = 0.05f;
    float m_CurChangeTime = 0.03f;
    float TotalTime = 2;
    float m_elapsedTime = 0;
    float m_strength = 0;
    float strength = 0.05f;
    int m_CurTextureWIndex = 0;
    int m_CurTextureHIndex = 0;

    // Starts a wave of `time` seconds and enables the pass.
    void Init(float time);
    bool CheckResources() override;
    void OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) override;
    // The distortion texture's load answers: the asset when it is a texture; on a failure
    // the built-in "waterwave" texture (none without it).
    void LoadTextureFinish(const std::shared_ptr<plaf::Asset>& asset);
    void LoadTextureFail();

protected:
    const char* PassName() const override { return "PostEffectWaterWave"; }
    void ReleaseMaterial() override { DestroyMaterial(effectMaterial); }
    void OnFrame() override;

private:
    void RequestTexture();
    void StepCell();
    bool mTextureRequested = false;
};
