/*
 * Plays a timed distortion whose strength fades while a flip-book texture steps through its cells.
 * Init sets the clock and enables the pass, OnFrame counts down and prepares the coordinates and
 * strength, and OnRenderImage sends them to the shader. The texture is requested from the image
 * step and arrives through callbacks, with a built-in one as the fallback.
 */
#include "scene/posteffect/PostEffectWaterWave.h"

#include "platform/BuiltInArchive.h"
#include "platform/Graphics.h"
#include "platform/RenderTexture.h"
#include "resources/LoadFinishedProcessor.h"
#include "resources/ResourceManager.h"
#include "scene/posteffect/RealFrameDelta.h"
#include "ui/FormManager.h"

void PostEffectWaterWave::Init(float time) {
    TotalTime = m_elapsedTime = time;
    m_CurChangeTime = ChangeTime;
    m_CurTextureWIndex = textureWidth - 1;
    m_CurTextureHIndex = textureHeight - 1;
    // A flip-book without cells counts as one cell: no division by zero.
    invTexW = 1.0f / static_cast<float>(textureWidth > 0 ? textureWidth : 1);
    invTexH = 1.0f / static_cast<float>(textureHeight > 0 ? textureHeight : 1);
    m_strength = 0.02f;
    SetEnabled(true);
}

void PostEffectWaterWave::OnFrame() {
    // The end is noticed one frame after the clock drops below zero; the loading form is hidden at
    // the same moment.
    if (m_elapsedTime < 0) {
        SetEnabled(false);
        if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->HideLoadingForm();
        return;
    }
    const float dt = RealFrameDelta();
    m_elapsedTime -= dt;
    // The first two values are the cell's offset, the last two its size: column 3 of 4 gives 0.75
    // and 0.25. A step taken below shows from the next frame on.
    m_DistortCoord = {invTexW * static_cast<float>(m_CurTextureWIndex), invTexH * static_cast<float>(m_CurTextureHIndex),
                      invTexW, invTexH};
    m_CurChangeTime -= dt;
    if (m_CurChangeTime <= 0) StepCell();
    // A wave of no length has no fade: it ends on the next frame.
    m_strength = TotalTime > 0 ? m_elapsedTime / TotalTime * strength : 0;
}

void PostEffectWaterWave::StepCell() {
    // Cells run backwards, rows first: a 4 by 2 book goes (3,1), (3,0), (2,1) and so on to (0,0),
    // then starts again at (3,1).
    --m_CurTextureHIndex;
    if (m_CurTextureHIndex < 0) {
        --m_CurTextureWIndex;
        m_CurTextureHIndex = textureHeight - 1;
    }
    if (m_CurTextureWIndex < 0) m_CurTextureWIndex = textureWidth - 1;
    m_CurChangeTime = ChangeTime;
}

void PostEffectWaterWave::RequestTexture() {
    ResourceManager* resources = ResourceManager::Instance();
    if (mTextureRequested) return;  // one request at a time; a failure allows the next
    if (!resources) {
        LoadTextureFail();
        return;
    }
    // Set before the load starts, so that a callback arriving during the call can clear it again.
    mTextureRequested = true;
    auto processor = std::make_shared<LoadFinishedProcessor>();
    // The load may outlast the component, so the callbacks hold a reference they can test instead
    // of a bare pointer.
    plaf::Ref<PostEffectWaterWave> self(this);
    processor->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor&) {
        if (PostEffectWaterWave* pass = self.Get()) pass->LoadTextureFinish(obj.asset);
    };
    processor->_callBackFail = [self](LoadFinishedProcessor&) {
        if (PostEffectWaterWave* pass = self.Get()) pass->LoadTextureFail();
    };
    resources->LoadObjectBundle("Texture/waterwave", "waterwave", processor);
}

void PostEffectWaterWave::LoadTextureFinish(const std::shared_ptr<plaf::Asset>& asset) {
    mTextureRequested = false;
    // An asset of another kind counts as none, and the next check asks again.
    m_DistortTexture = asset && asset->Kind() == plaf::AssetKind::Texture ? asset : nullptr;
}

void PostEffectWaterWave::LoadTextureFail() {
    mTextureRequested = false;
    m_DistortTexture = plaf::BuiltInArchive::Load("BuiltIn/waterwave", plaf::AssetKind::Texture);
}

bool PostEffectWaterWave::CheckResources() {
    // The texture does not decide the result: the pass may draw while the load is still under way.
    if (!m_DistortTexture) RequestTexture();
    return CheckNamedShader(effectShader, "Custom/PostEffect/CustomPostWaterWave", effectMaterial);
}

void PostEffectWaterWave::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    if (!CheckResources()) {
        plaf::Graphics::Blit(source, destination);
        return;
    }
    source->filterMode = plaf::FilterMode::Bilinear;
    plaf::Material& material = *effectMaterial;
    material.SetTexture("_DistortTex", m_DistortTexture ? m_DistortTexture->Name() : "");
    material.SetVector("_DistortCoord", m_DistortCoord);
    material.SetFloat("_Sthrength", m_strength);
    plaf::Graphics::Blit(source, destination, material, 0);
}
