/*
 * Places a loaded model under its holder and, as a separate step, frames it for a camera.
 * SetCamarea relies on the parent chain that OnLoadAssetFinished builds: model, holder, then the
 * holder's parent, where the camera is searched. The camera distance comes from the model's
 * collider.
 */
#include "resources/LoadFinishedDrawModel.h"

#include <algorithm>
#include <cmath>

#include "platform/Colliders.h"
#include "platform/LegacyAnimation.h"
#include "platform/NavAgent.h"
#include "platform/Transform.h"
#include "resources/SceneWalk.h"

namespace {

template <class T> T* FirstActive(plaf::GameObject& root) {
    auto all = scenewalk::ActiveComponentsInChildren<T>(root);
    return all.empty() ? nullptr : all.front();
}

plaf::Vector3 Normalized(const plaf::Vector3& v) {
    float m = v.Magnitude();
    // Vectors of almost no length become zero, which avoids a division by zero.
    return m > 1e-6f ? v * (1.0f / m) : plaf::Vector3{0, 0, 0};
}

} // namespace

void LoadFinishedDrawModel::OnLoadAssetFinished(const std::shared_ptr<AssetBundleRef>& assetBundleRef,
                                                const LoadedObject& assetObj) {
    plaf::GameObject* holder = _holder.Get();
    if (!holder) return;
    auto* component = holder->AddComponent<AssetBundleRefHolder>();
    if (!component) return;
    const auto& t = holder->GetTransform();
    component->HoldAssetBundleRef(assetBundleRef, assetObj.As<plaf::Prefab>(), assetName, t.Position(), t.Rotation());
    plaf::GameObject* instance = component->AssetInsGameObject.Get();
    // An asset that is no template converts to null: the component then holds the reference but
    // has no instance, and the load counts as failed.
    if (!instance) {
        OnLoadAssetFailed();
        return;
    }
    instance->SetName(assetObj.asset->Name());
    instance->SetParent(holder, true);
    // Reset after the parenting, which keeps the world placement, so that the model ends exactly
    // at the holder's origin.
    instance->GetTransform().SetLocalPosition({0, 0, 0});
    instance->GetTransform().SetLocalRotation({});
    // The base completion receives the placed instance, not the template.
    LoadFinishedProcessor::OnLoadAssetFinished(assetBundleRef, LoadedObject(instance));
}

void LoadFinishedDrawModel::SetCamarea(plaf::GameObject* bundleObject) {
    if (!bundleObject || !bundleObject->Parent() || !bundleObject->Parent()->Parent()) return;
    plaf::Camera* camera = FirstActive<plaf::Camera>(*bundleObject->Parent()->Parent());
    if (!camera) return;

    const CustomCameraParams params = _customCamarParmas.value_or(CustomCameraParams::NoRecord());
    camera->GetGameObject()->SetLayer(params.layer);
    camera->orthographic = _customCamarParmas ? params.isOrtho : false;
    camera->orthographicSize = params.orthoSize;
    camera->cullingMask = params.cullingMask;
    camera->fieldOfView = params.fov;
    camera->nearClipPlane = params.nearClip;
    camera->farClipPlane = params.farClip;
    camera->depth = params.depth;
    camera->clearFlags = params.clearFlags;
    camera->backgroundColor = params.backgroundColor;
    camera->useOcclusionCulling = false;

    // The model's layer is fixed and does not follow params.layer. The default culling mask 0x4000
    // is 1 << 14, so a record with another mask has to keep that bit for the model to be seen.
    scenewalk::SetLayerRecursively(*bundleObject, 14);
    if (auto* agent = FirstActive<plaf::NavMeshAgent>(*bundleObject)) agent->SetEnabled(false);
    if (auto* anim = FirstActive<plaf::Animation>(*bundleObject)) {
        if (anim->HasClip("ui_idle")) anim->Play("ui_idle");
        else if (anim->HasClip("idle")) anim->Play("idle");
    }

    // The model's size, 2 without a collider. A capsule takes precedence over a box. With height
    // 1.8, radius 0.4 and a vertical scale of 1, d is 1.8.
    float d = 2;
    if (auto* capsule = FirstActive<plaf::CapsuleCollider>(*bundleObject))
        d = std::max(capsule->height, capsule->radius) * capsule->GetTransform().LossyScale().y;
    else if (auto* box = FirstActive<plaf::BoxCollider>(*bundleObject))
        d = std::max(box->size.y, box->size.x) * box->GetTransform().LossyScale().y;

    const auto& model = bundleObject->GetTransform();
    plaf::Vector3 up{0, 1, 0};
    // The camera aims above the model's origin, at 0.7 of its size: 1.26 up for d = 1.8.
    plaf::Vector3 target = model.Position() + up * (d * 0.7f);
    plaf::Quaternion rot = model.Rotation();
    plaf::Vector3 forward = plaf::Rotate(rot, {0, 0, 1});
    plaf::Vector3 right = plaf::Rotate(rot, {1, 0, 0});
    // Without a record the camera stands 45 degrees to the side of the model's forward axis. The
    // default offset of 0.4 gives forward + 0.4 * right, about 22 degrees.
    plaf::Vector3 dir = _customCamarParmas
                            ? forward + right * params.OffsetPercent.x + up * params.OffsetPercent.y
                            : forward + right;
    dir = Normalized(dir);
    auto& ct = camera->GetTransform();
    ct.SetPosition(target + dir * d);
    // dir points from the target to the camera, so the view direction is its opposite.
    ct.SetRotation(plaf::LookRotation(dir * -1.0f));
    // Replaces the size set above, scaling it with the model: d = 1.8 and orthoSize 0.5 give 0.9,
    // unless a positive override is given.
    if (_customCamarParmas && params.isOrtho)
        camera->orthographicSize = params.orthoSizeOverride > 0 ? params.orthoSizeOverride : d * params.orthoSize;
}
