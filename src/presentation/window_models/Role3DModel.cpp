/*
 * Builds a character from part ids and shows it once its parts have loaded. SetRole stores the ids
 * after Build has made a fresh holder, model and assembly, then ResetFashion queues the parts; the
 * assembly's callback leads to OnLoadComplete, which turns, sizes and animates the model. OnFrame
 * watches the holder's layer and goes through SetRole again with the stored ids when the layer has
 * changed. The flag mShown ties these together: Build clears it and ResetModelObj sets it.
 */
#include "presentation/window_models/Role3DModel.h"

#include <algorithm>

#include "frontend/RoleSelectSlots.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Transform.h"
#include "presentation/appearance/FashionComponet.h"
#include "presentation/animation/AnimationComponent.h"
#include "presentation/effects/EffectProxy.h"
#include "resources/SetRenderQueue.h"
#include "ui/widgets/ModelViewSupport.h"
#include "ui/widgets/PanelWithMouse.h"

namespace {

constexpr const char* kUiIdle = "ui_idle";

// A child of `parent` at its origin, unturned, at unit scale.
plaf::GameObject* MakeEmptyChild(const char* name, plaf::GameObject* parent) {
    plaf::GameObject* child = plaf::GameObject::Create(name, parent);
    child->GetTransform().SetLocalPosition({0, 0, 0});
    child->GetTransform().SetLocalRotation(plaf::Quaternion{});
    child->GetTransform().SetLocalScale({1, 1, 1});
    return child;
}

} // namespace

// Reached from both OnFirstFrame and SetRole, because a window may set a role before the
// component's first frame; the flag makes the later call do nothing.
void Role3DModel::EnsureAwake() {
    if (mAwake) return;
    mAwake = true;
    m_SetRenderQueue = ModelViews::FindOrAddRenderQueue(*GetGameObject(), m_backTarget.Get());
    if (!m_PanelWithMouse) m_PanelWithMouse = GetGameObject()->GetComponent<PanelWithMouse>();
    ModelViews::EnsureRotator(*GetGameObject(), m_PanelWithMouse);
}

void Role3DModel::OnFirstFrame() { EnsureAwake(); }

void Role3DModel::SetRole(uint32_t cls, uint32_t bodyId, uint32_t bodyColorId, uint32_t hairId, uint32_t hairColorId,
                          uint32_t weaponId, uint32_t weaponEffectId, uint32_t weaponEffectLevel, uint32_t wingId,
                          uint32_t mountId) {
    EnsureAwake();
    // Build comes before ResetFashion, which works on the assembly component that Build has just
    // added.
    Build();
    m_cls = cls;
    m_bodyId = bodyId;
    m_bodyColorId = bodyColorId;
    m_hairId = hairId;
    m_hairColorId = hairColorId;
    m_weaponId = weaponId;
    m_weaponEffectId = weaponEffectId;
    m_weaponEffectLevel = weaponEffectLevel;
    m_wingId = wingId;
    m_mountId = mountId;
    ResetFashion();
}

void Role3DModel::SetRole(const RoleModelData& role) {
    if (m_parentObj && m_modelObj) ModelViews::SetPicMode(*m_modelObj.Get(), false);
    SetRole(role.cls, role.fashionId, role.fashionColor, role.hairId, role.hairColorId, role.weaponId,
            role.weaponEffectId, role.weaponEffectLevel, role.wingResId, role.mountId);
}

// Clearing mShown keeps OnFrame quiet while the parts load, when the new holder is not yet on the
// window layer; otherwise each frame would start another build.
void Role3DModel::Build() {
    if (plaf::GameObject* old = m_parentObj.Get()) plaf::GameObject::Destroy(old);
    mShown = false;
    plaf::GameObject* holder = MakeEmptyChild("RoleHolder", GetGameObject());
    plaf::GameObject* model = MakeEmptyChild("RoleModel", holder);
    m_parentObj = holder;
    m_modelObj = model;
    m_FashionComponet = model->AddComponent<FashionComponet>();
    plaf::Ref<Role3DModel> self = this;
    // Remembers which assembly the callback belongs to. If SetRole runs twice before the first
    // load ends, the first assembly no longer equals m_FashionComponet and its report is dropped.
    plaf::Ref<FashionComponet> built = m_FashionComponet;
    if (FashionComponet* fashion = m_FashionComponet.Get()) {
        fashion->m_ShowInUI = true;
        // An assembly of a replaced build reports to nobody.
        fashion->m_CallbackAll = [self, built] {
            Role3DModel* view = self.Get();
            if (view && built && view->m_FashionComponet.Get() == built.Get()) view->OnLoadComplete();
        };
    }
    m_AnimationComponent = model->AddComponent<presentation::AnimationComponent>();
}

void Role3DModel::ResetFashion() {
    FashionComponet* fashion = m_FashionComponet.Get();
    if (!fashion) return;
    using Part = FashionComponet::FashionPart;
    fashion->SetFashionCls(static_cast<int32_t>(m_cls));
    const struct {
        Part part;
        uint32_t id;
        uint32_t ext;
    } parts[] = {
        {Part::E_FP_Body, m_bodyId, 0},
        {Part::E_FP_BodyColor, m_bodyColorId, 0},
        {Part::E_FP_Hair, m_hairId, 0},
        {Part::E_FP_HairColor, m_hairColorId, 0},
        {Part::E_FP_Weapon, m_weaponId, 0},
        {Part::E_FP_WeaponEffect, m_weaponEffectLevel, m_weaponId},
        {Part::E_FP_Wing, m_wingId, 0},
        {Part::E_FP_Mount, m_mountId, 0},
    };
    // An id of 0 is handed over like any other. Loading starts once, after the loop has registered
    // the whole set.
    for (const auto& p : parts) fashion->SetWaitLoadPart(p.part, p.id, static_cast<int32_t>(p.ext), nullptr);
    fashion->StartAllLoad();
}

void Role3DModel::OnLoadComplete() {
    plaf::GameObject* model = m_modelObj.Get();
    if (!model) return;
    model->GetTransform().SetLocalRotation(plaf::LookRotation({0, 0, -1}));
    if (PanelWithMouse* rotator = m_PanelWithMouse.Get()) rotator->target = model;
    ModelViews::SetPicMode(*model, true);
    ResetModelObj();
    presentation::AnimationComponent* animation = m_AnimationComponent.Get();
    if (!animation || !animation->ReInit()) return;
    // Idle and run are entered anew so that they play on the loaded model; a character in another
    // state is put into idle.
    const STATE_ID state = animation->GetCurState();
    if (state == STATE_ID::ACTION_STATE_IDLE || state == STATE_ID::ACTION_STATE_RUN) animation->ReEnterCurState();
    else animation->EnterState(STATE_ID::ACTION_STATE_IDLE, "", false, 1.0f);
}

// Sizes the model by its capsule when it has one, else by m_DisplayModelHeight. Only the second
// way also rescales the effects.
void Role3DModel::ResetModelObj() {
    plaf::GameObject* model = m_modelObj.Get();
    plaf::GameObject* holder = m_parentObj.Get();
    if (!model || !holder) return;
    for (plaf::Animation* player : model->GetComponentsInChildren<plaf::Animation>(true))
        if (player->HasClip(kUiIdle)) player->Play(kUiIdle);
    ModelViews::RefreshRenderQueue(m_SetRenderQueue.Get());
    const float size = ModelViews::DisplaySize(m_Widget.Get(), kDefaultSize);
    ModelViews::PutOnGuiLayer(*holder);
    mShown = true;
    plaf::Transform& root = model->GetTransform();
    if (const auto* capsule = model->GetComponent<plaf::CapsuleCollider>()) {
        // The diameter counts when it exceeds the stated height, and the 0.01 floor prevents a
        // division by zero. Size 250 with height 1.8 and radius 0.4 gives 250 / 1.8, a scale of
        // about 138.9.
        const float height = std::max(0.01f, std::max(capsule->height, 2 * capsule->radius));
        root.SetLocalScale(plaf::Vector3{1, 1, 1} * (size / height));
        return;
    }
    root.SetLocalScale(plaf::Vector3{1, 1, 1} * (size / m_DisplayModelHeight));
    // Read after the local scale is set, so that it includes both the new size and the scale of
    // the parents.
    const float scale = root.LossyScale().x;
    for (EffectProxy* effect : model->GetComponentsInChildren<EffectProxy>(true)) {
        plaf::GameObject* object = effect->GetGameObject();
        object->SetActive(false);
        effect->SetScale(scale);
        object->SetActive(true);
    }
}

// The rebuild clears mShown, so one change of layer causes one rebuild and not one per frame.
void Role3DModel::OnFrame() {
    plaf::GameObject* holder = m_parentObj.Get();
    if (!holder || !mShown || holder->Layer() == plaf::LayerMask::NameToLayer("GUILayer")) return;
    SetRole(m_cls, m_bodyId, m_bodyColorId, m_hairId, m_hairColorId, m_weaponId, m_weaponEffectId, m_weaponEffectLevel,
            m_wingId, m_mountId);
}
