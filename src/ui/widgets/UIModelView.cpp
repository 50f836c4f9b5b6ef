/*
 * Takes a model from resource id to a framed object on behalf of the derived views. The steps
 * depend on each other: SetModelId finds the path, ReleaseHolder and MakeHolder replace the
 * holder, and DrawPlayerModel loads into it. When the load succeeds the derived OnLoadComplete
 * gets the model; TakeModel has to record it before FrameModel, which works on m_modelObj and
 * returns without one.
 */
#include "ui/widgets/UIModelView.h"

#include <algorithm>
#include <cmath>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ResourceRows.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceManager.h"
#include "resources/SetRenderQueue.h"
#include "ui/UISfxClip.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/ModelViewSupport.h"
#include "ui/widgets/PanelWithMouse.h"

void UIModelView::EnsureAwake() {
    if (mAwake) return;
    // Set before the virtual call, so a nested EnsureAwake returns instead of running Awake again.
    mAwake = true;
    Awake();
}

void UIModelView::Awake() {
    // Saved before ApplyRequestHeight can overwrite the display height, so a later request without
    // a height gets the template's value back.
    m_DisplayDefaultHeight = m_DisplayModelHeight;
    m_SetRenderQueue = ModelViews::FindOrAddRenderQueue(*GetGameObject(), m_backTarget.Get());
    ModelViews::EnsureRotator(*GetGameObject(), m_PanelWithMouse);
}

void UIModelView::SetModelId(uint32_t modelId) {
    m_modelId = modelId;
    ResourceManager* loader = ResourceManager::Instance();
    // Without a loader the path is empty, and DrawPlayerModel then requests nothing.
    m_modelPath = loader ? loader->GetBundlePath(modelId) : std::string();
}

void UIModelView::SetModelScaleAndRotation(const plaf::Vector3& scale, const plaf::Quaternion& rotation) {
    plaf::GameObject* holder = m_parentObj.Get();
    if (!holder) return;
    holder->GetTransform().SetLocalScale(scale);
    holder->GetTransform().SetLocalRotation(rotation);
}

void UIModelView::SetModelPosition(const plaf::Vector3& position) {
    if (plaf::GameObject* holder = m_parentObj.Get()) holder->GetTransform().SetLocalPosition(position);
}

void UIModelView::ApplyRequestHeight(float height) {
    // The flag also makes ModelHeight ignore the model's capsule, so a requested height wins over
    // the measured one.
    m_bModelReHeight = height > 0;
    m_DisplayModelHeight = m_bModelReHeight ? height : m_DisplayDefaultHeight;
}

// The order matters: the model and the bundle reference are reached through objects that go with
// the holder, so both are dealt with before it is destroyed. Clearing m_modelObj lets
// DrawPlayerModel load again.
void UIModelView::ReleaseHolder(const std::function<void()>& extra) {
    plaf::GameObject* holder = m_parentObj.Get();
    if (!holder) return;
    if (plaf::GameObject* model = m_modelObj.Get()) ModelViews::SetPicMode(*model, false);
    if (extra) extra();
    if (auto* reference = holder->GetComponent<AssetBundleRefHolder>()) reference->UnLoadAssetBundle();
    // Destroyed at once, not at the end of the frame, so a load still under way already finds its
    // holder gone.
    plaf::GameObject::DestroyImmediate(holder);
    m_parentObj = nullptr;
    m_modelObj = nullptr;
}

// Does not release an earlier holder: call ReleaseHolder first, or the old one stays under the
// view with m_parentObj no longer pointing to it.
plaf::GameObject* UIModelView::MakeHolder(const std::string& name, const plaf::Vector3& position,
                                          const plaf::Quaternion& rotation, const plaf::Vector3& scale) {
    plaf::GameObject* holder = plaf::GameObject::Create(name, GetGameObject());
    holder->SetLayer(GetGameObject()->Layer());
    holder->GetTransform().SetLocalPosition(position);
    holder->GetTransform().SetLocalRotation(rotation);
    holder->GetTransform().SetLocalScale(scale);
    m_parentObj = holder;
    return holder;
}

void UIModelView::DrawPlayerModel() {
    ResourceManager* loader = ResourceManager::Instance();
    if (m_modelObj || m_modelPath.empty() || !m_parentObj || !loader) return;
    auto processor = std::make_shared<LoadFinishedGameObject>();
    processor->_holder = m_parentObj;
    // The load can finish after the view is gone, so the callbacks hold a weak reference and do
    // nothing then.
    plaf::Ref<UIModelView> self = this;
    processor->_callBack = [self](const LoadedObject& obj, LoadFinishedProcessor&) {
        if (UIModelView* view = self.Get()) view->OnLoadComplete(obj.gameObject);
    };
    processor->_callBackFail = [self](LoadFinishedProcessor&) {
        if (UIModelView* view = self.Get()) view->OnLoadFailed();
    };
    loader->LoadObjectBundle(m_modelPath, processor);
}

void UIModelView::TakeModel(plaf::GameObject& model) {
    m_modelObj = &model;
    model.GetTransform().SetLocalRotation(plaf::Euler(0, -180, 0));
    if (PanelWithMouse* rotator = m_PanelWithMouse.Get()) rotator->target = &model;
}

void UIModelView::OnLoadFailed() {
    plaf::Log::Error("load model Failed: " + m_modelPath);
    // The callback gets whatever model is held at that moment, which may be null.
    if (m_loadFail) m_loadFail(m_modelObj.Get());
}

void UIModelView::LoadModelEffect(plaf::GameObject& model) {
    if (const ResourceModel* row = DBMgr::Instance().tblResourceModel->GetEntry(m_modelId))
        RunHook(PresentationPort::Get().AddDefaultSfx, row->defaultSfx, model);
}

void UIModelView::PlayIdle(plaf::GameObject& model, const char* idle, const char* queued) {
    for (plaf::Animation* anim : plaf::UiTools::ComponentsInChildren<plaf::Animation>(model, false)) {
        anim->SetEnabled(true);
        if (anim->HasClip(idle)) {
            anim->Play(idle);
            if (queued) anim->PlayQueued(queued);
            else anim->defaultClip = idle;
        } else if (!anim->defaultClip.empty()) {
            anim->Play(anim->defaultClip);
        }
    }
}

// The height by which FrameModel divides the display size. A small model may also be moved here,
// so this is more than a query.
float UIModelView::ModelHeight(plaf::GameObject& model) {
    const auto* capsule = model.GetComponent<plaf::CapsuleCollider>();
    if (!capsule || m_bModelReHeight) return m_DisplayModelHeight;
    // The larger of height and diameter, less the template's offset, kept at 0.01 or more so that
    // the division stays finite.
    float height = std::max(0.01f, std::max(capsule->height, 2 * capsule->radius) - m_DisplayHeightOffset);
    if (m_bAutoReposBySize && height < m_fAutoReposUnderSize) {
        const float y = std::fabs(GetTransform().LocalPosition().y);
        // A model under the limit is moved up in proportion to what it lacks and then counted as
        // having the limit's height, so it is not enlarged to full size. With height 1, limit 2
        // and the view at y -100, it goes to y 50 and 2 is returned.
        model.GetTransform().SetLocalPosition({0, y - y * height / m_fAutoReposUnderSize, 0});
        height = m_fAutoReposUnderSize;
    }
    return height;
}

void UIModelView::FrameModel(const char* idle, const char* queued, const std::function<void()>& afterEffects) {
    plaf::GameObject* model = m_modelObj.Get();
    if (!model) return;
    // Effects come first so that those attached by now are covered by the layer, queue and
    // clipping steps below.
    LoadModelEffect(*model);
    if (afterEffects) afterEffects();
    PlayIdle(*model, idle, queued);
    ModelViews::PutOnGuiLayer(*model);
    ModelViews::RefreshRenderQueue(m_SetRenderQueue.Get());
    // Particles that already have a UISfxClip are passed over, so framing the same model again
    // adds no second one.
    if (m_bClipSfx)
        for (plaf::ParticleSystem* particles : plaf::UiTools::ComponentsInChildren<plaf::ParticleSystem>(*model, false))
            if (!particles->GetGameObject()->GetComponent<UISfxClip>()) particles->GetGameObject()->AddComponent<UISfxClip>();
    const float size = ModelViews::DisplaySize(m_Widget.Get(), 250);
    const float height = ModelHeight(*model);
    // A size of 250 and a height of 2 give a uniform scale of 125.
    model->GetTransform().SetLocalScale(plaf::Vector3{1, 1, 1} * (size / height));
}
