/*
 * Loads the sprite parts of a unit in batches, swaps them in and passes facing and state on to the
 * animator. Part ids are first set as waiting; StartAllLoad then hands them to the resource
 * manager unless a batch is running. Every load, good or failed, comes back through LoadEnded,
 * which closes the batch, makes sure the animator exists and starts whatever was set meanwhile.
 * Until the first batch has ended there is no animator, and directions and states given before
 * that are dropped.
 */
#include "presentation/animation/SpriteRendererComponent.h"

#include <cmath>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "presentation/animation/AnimatorComponent.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"
#include "resources/SceneWalk.h"
#include "world/LocatableController.h"

namespace presentation {

namespace sprite_unit_detail {

constexpr const char* kFramesObject = "2DFramesObj";
constexpr const char* kMeshObject = "MeshGo";
constexpr float kFramesDepth = 0.5f;
constexpr float kMeshScale = 0.5f;

} // namespace sprite_unit_detail

using namespace sprite_unit_detail;

const char* SpritePartName(int32_t part) {
    static const char* const kNames[] = {"E_FP_Body", "E_FP_Head", "E_FP_Hair", "E_FP_LeftHand", "E_FP_RightHand"};
    return part >= 0 && part < SpriteRendererComponent::E_FP_Count ? kNames[part] : "E_FP_Count";
}

void SpriteRendererComponent::OnCreated() {
    plaf::GameObject* self = GetGameObject();
    // The parent of all loaded parts. It must exist before a load starts, since
    // StartLoadingFashionBundle reports a part as failed when it has no parent.
    plaf::GameObject* frames = plaf::GameObject::Create(kFramesObject, self);
    frames->GetTransform().SetLocalPosition({0, 0, kFramesDepth});
    scenewalk::SetLayerRecursively(*frames, self->Layer());
    m_MeshParent = plaf::Ref<plaf::GameObject>(frames);
}

void SpriteRendererComponent::ConfigureComponent(LocatableController& controller) {
    plaf::GameObject* self = GetGameObject();
    // Removes the previous mesh object first, so that configuring again does not leave two of them
    // under the unit.
    if (plaf::GameObject* old = controller.m_MeshObject.Get()) plaf::GameObject::DestroyImmediate(old);
    plaf::GameObject* mesh = plaf::GameObject::Create(kMeshObject, self);
    plaf::Transform& at = mesh->GetTransform();
    at.SetLocalPosition({0, 0, 0});
    at.SetLocalScale({kMeshScale, kMeshScale, kMeshScale});
    at.SetRotation(LocatableController::AmendQuat);
    controller.m_MeshObject = plaf::Ref<plaf::GameObject>(mesh);
    controller.ReInitSFXPos();
    scenewalk::SetLayerRecursively(*mesh, self->Layer());
}

void SpriteRendererComponent::ResetMeshTransform(float scale, float rotX) {
    plaf::GameObject* frames = m_MeshParent.Get();
    if (!frames) return;
    frames->GetTransform().SetLocalScale({scale, scale, scale});
    frames->GetTransform().SetRotation(plaf::Euler(rotX, 0, 0));
}

void SpriteRendererComponent::SetWaitLoadPart(int32_t part, uint32_t waitLoadId, uint32_t) {
    mBatch.SetWait(part, waitLoadId);
}

void SpriteRendererComponent::StartAllLoad() {
    // While a batch runs, new ids simply wait in mBatch; LoadEnded calls ContinueLoad at the end
    // of the batch and picks them up.
    if (!IsStillLoading()) ContinueLoad();
}

void SpriteRendererComponent::ContinueLoad() {
    if (!GetGameObject()) return;
    // The batch decides which parts to clear and which to load; the two callbacks only carry that
    // out for a part index.
    mBatch.Continue([this](int32_t part) { DestoryPart(part); },
                    [this](int32_t part, uint32_t id) { StartLoadingFashionBundle(id, m_MeshParent.Get(), part); });
}

void SpriteRendererComponent::StartLoadingFashionBundle(uint32_t resId, plaf::GameObject* parentObj, int32_t part) {
    ResourceManager* resources = ResourceManager::Instance();
    // Goes through the failure path instead of just returning, so that the batch is told this part
    // has ended and does not keep waiting for it.
    if (!resources || !parentObj) {
        onLoadFashionFailed(part);
        return;
    }
    auto processor = std::make_shared<LoadSpriteFinishedProcessor>();
    processor->_holder = plaf::Ref<plaf::GameObject>(parentObj);
    processor->m_loadingPart = part;
    processor->_resId = resId;
    // The load may finish after this component has gone. The callbacks therefore hold a Ref and do
    // nothing when it yields null.
    plaf::Ref<SpriteRendererComponent> self(this);
    processor->_callBack = [self, part](const LoadedObject& asset, LoadFinishedProcessor& done) {
        if (SpriteRendererComponent* sprite = self.Get()) sprite->LoadFashionCompleteDefault(part, asset, done);
    };
    processor->_callBackFail = [self, part](LoadFinishedProcessor&) {
        if (SpriteRendererComponent* sprite = self.Get()) sprite->onLoadFashionFailed(part);
    };
    resources->LoadObjectBundle(resources->GetBundlePath(resId), processor);
}

void SpriteRendererComponent::LoadFashionCompleteDefault(int32_t part, const LoadedObject& asset,
                                                         LoadFinishedProcessor& processor) {
    // The old instance goes before the slot is filled, because DestoryPart also clears the slot
    // and would lose the new holder.
    DestoryPart(part);
    // The cast holds because StartLoadingFashionBundle attaches this callback only to a
    // LoadSpriteFinishedProcessor.
    auto& loaded = static_cast<LoadSpriteFinishedProcessor&>(processor);
    m_LoadGameObject[part] = loaded.assetBundleRefHolder;
    AssetBundleRefHolder* holder = loaded.assetBundleRefHolder.Get();
    LoadEnded(part, holder ? holder->AssetInsGameObject.Get() : nullptr);
    // Comes after LoadEnded, which may just have added the animator. The animator's lists must be
    // gathered again to include the new part's sprite and animator and to let go of the replaced
    // ones.
    if (AnimatorComponent* animator = mAnimatorComponent.Get()) animator->ReGetComponents();
    if (LoadFinishedCBack) LoadFinishedCBack(asset, processor);
}

void SpriteRendererComponent::onLoadFashionFailed(int32_t part) {
    LoadEnded(part, nullptr);
    plaf::Log::Error(std::string("load Fashion Failed: ") + SpritePartName(part));
}

void SpriteRendererComponent::LoadEnded(int32_t part, plaf::GameObject* go) {
    // Only the load that ends the batch goes past this switch; with three parts loading, the first
    // two return as Pending. A part that was not loading is logged if it brought an instance, and
    // otherwise just fires m_CallbackAll.
    switch (mBatch.Finish(part)) {
    case PartLoadBatch::Finished::NotLoading:
        if (go)
            plaf::Log::Info("Add Go Error!!!:" + go->Name());
        else if (m_CallbackAll)
            m_CallbackAll();
        return;
    case PartLoadBatch::Finished::Pending: return;
    case PartLoadBatch::Finished::BatchEnded: break;
    }
    if (go) go->GetTransform().SetLocalScale({1, 1, 1});
    OnAllLoadComplete();
    // Starts the parts set during the batch, so IsStillLoading may already be true again when
    // m_CallbackAll runs below.
    ContinueLoad();
    if (m_CallbackAll) m_CallbackAll();
}

void SpriteRendererComponent::OnAllLoadComplete() {
    // Later batches keep the animator of the first one, and with it the current facing and state.
    if (mAnimatorComponent.Get()) return;
    plaf::GameObject* self = GetGameObject();
    AnimatorComponent* animator = self->GetComponent<AnimatorComponent>();
    if (!animator) animator = self->AddComponent<AnimatorComponent>();
    mAnimatorComponent = plaf::Ref<AnimatorComponent>(animator);
}

uint32_t SpriteRendererComponent::GetLoadId(int part) const { return mBatch.LoadId(part); }

plaf::GameObject* SpriteRendererComponent::GetPartGameObject(int32_t part) const {
    // An index out of range, an empty slot and a holder without an instance all give null.
    AssetBundleRefHolder* holder = part >= 0 && part < E_FP_Count ? m_LoadGameObject[part].Get() : nullptr;
    return holder ? holder->AssetInsGameObject.Get() : nullptr;
}

void SpriteRendererComponent::DestoryPart(int32_t part) {
    // The index is not checked here, so callers must pass 0 to E_FP_Count - 1. An empty slot is
    // fine: nothing is destroyed.
    if (AssetBundleRefHolder* holder = m_LoadGameObject[part].Get()) plaf::GameObject::DestroyImmediate(holder);
    m_LoadGameObject[part] = nullptr;
}

void SpriteRendererComponent::SetDirVal(float eulerAngleY) {
    DIR dir = DIR::none;
    const float a = eulerAngleY;
    // Eight sectors of 45 degrees, each including its upper bound: 22.5 is still up, 22.6 is
    // right_upper, 337.5 is left_upper and 338 is up again. The angle is expected in 0 to 360; a
    // negative one lands in up. NaN gives none, which has no render row and is named as down.
    if (std::isnan(a)) dir = DIR::none;
    else if (a > 337.5f || a <= 22.5f) dir = DIR::up;
    else if (a <= 67.5f) dir = DIR::right_upper;
    else if (a <= 112.5f) dir = DIR::right;
    else if (a <= 157.5f) dir = DIR::right_lower;
    else if (a <= 202.5f) dir = DIR::down;
    else if (a <= 247.5f) dir = DIR::left_lower;
    else if (a <= 292.5f) dir = DIR::left;
    else dir = DIR::left_upper;
    if (AnimatorComponent* animator = mAnimatorComponent.Get()) animator->SetDirection(dir);
}

void SpriteRendererComponent::EnterState(STATE_ID state) {
    if (AnimatorComponent* animator = mAnimatorComponent.Get()) animator->EnterState(state);
}

void SpriteRendererComponent::EnterState(const std::string& spellAnimID) {
    if (AnimatorComponent* animator = mAnimatorComponent.Get()) animator->EnterState(spellAnimID);
}

void SpriteRendererComponent::OnDestroyed() {
    StopAllTasks();
    for (int32_t part : {E_FP_Body, E_FP_Hair, E_FP_Head, E_FP_LeftHand, E_FP_RightHand}) DestoryPart(part);
}

} // namespace presentation
