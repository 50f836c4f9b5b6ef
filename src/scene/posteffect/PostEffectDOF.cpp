/*
 * Chooses a focus depth, has the shader write the circle of confusion into the source, blurs a
 * small copy and combines both. The focus comes from FocalDistance01 unless a hero and a camera
 * exist; then the hero's depth in front of the camera replaces it. The later draws read what
 * WriteCoc left in the source image, so that step must stay ahead of them.
 */
#include "scene/posteffect/PostEffectDOF.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/HookSlot.h"
#include "platform/RenderTexture.h"
#include "platform/Transform.h"
#include "scene/camera/CameraHooks.h"

namespace {
constexpr int kBlurWidth = 480;
}

bool PostEffectDOF::CheckResources() {
    return CheckNamedShader(effectShader, "Custom/PostEffect/CustomDOF", dofHdrMaterial);
}

float PostEffectDOF::FocalDistance01(float worldDist) const {
    const plaf::Camera* camera = GetGameObject()->GetComponent<plaf::Camera>();
    if (!camera) return 0;
    const float range = camera->farClipPlane - camera->nearClipPlane;
    if (range == 0) return 0;
    const plaf::Transform& t = camera->GetTransform();
    // With a near plane of 0.3, a far plane of 1000 and a distance of 10, the point lies 9.7 ahead
    // of the camera and its depth is divided by 999.7.
    const plaf::Vector3 point = t.Position() + t.Forward() * (worldDist - camera->nearClipPlane);
    return camera->WorldToViewportPoint(point).z / range;
}

void PostEffectDOF::WriteCoc(plaf::RenderTexture* fromTo, bool) {
    dofHdrMaterial->SetTexture("_FgOverlap", "");
    // The draw goes onto its own source, whose existing contents are still needed.
    fromTo->MarkRestoreExpected();
    plaf::Graphics::Blit(fromTo, fromTo, *dofHdrMaterial, 0);
}

void PostEffectDOF::OnRenderImage(plaf::RenderTexture* source, plaf::RenderTexture* destination) {
    if (!CheckResources()) {
        plaf::Graphics::Blit(source, destination);
        return;
    }
    // The limits are written back to the public fields, so a value out of range stays corrected
    // after the draw.
    if (aperture < 0) aperture = 0;
    if (maxBlurSize < 0.1f) maxBlurSize = 0.1f;
    internalBlurWidth = std::max(maxBlurSize, 0.0f);

    float fd = FocalDistance01(focalLength);
    plaf::GameObject* hero = AskHook<plaf::GameObject*>(CameraHooks::Get().HeroControllerObject, nullptr);
    if (const plaf::Camera* camera = GetGameObject()->GetComponent<plaf::Camera>(); hero && camera)
        fd = -camera->WorldToCameraMatrix().MultiplyPoint(hero->GetTransform().Position()).z;
    focalDistance01 = fd;

    plaf::Material& material = *dofHdrMaterial;
    material.SetVector("_CurveParams", {1, focalSize, aperture / 10, fd});
    source->filterMode = plaf::FilterMode::Bilinear;
    WriteCoc(source, true);
    // The debug view leaves before any temporary target is taken, so there is nothing to release
    // on this path.
    if (visualize) {
        plaf::Graphics::Blit(source, destination, material, 4);
        return;
    }
    // A screen higher than wide counts as quotient 1 (a square target), never a zero height.
    const int q = source->height > 0 ? std::max(1, source->width / source->height) : 1;
    // The quotient is a whole number: 1920 by 1080 gives 1 and so a target of 480 by 480.
    auto first = plaf::RenderTexture::GetTemporary(kBlurWidth, kBlurWidth * q, 0, source->format);
    auto second = plaf::RenderTexture::GetTemporary(kBlurWidth, kBlurWidth * q, 0, source->format);
    material.SetVector("_Offsets", {0, internalBlurWidth, 0.1f, internalBlurWidth});
    plaf::Graphics::Blit(source, first.get(), material, 5);
    plaf::Graphics::Blit(first.get(), second.get(), material, 5);
    material.SetTexture("_LowRez", second->name);
    material.SetTexture("_FgOverlap", "");
    plaf::Graphics::Blit(source, destination, material, 6);
    // Released only now, because the combining draw reads the second target through "_LowRez".
    plaf::RenderTexture::ReleaseTemporary(first);
    plaf::RenderTexture::ReleaseTemporary(second);
}
