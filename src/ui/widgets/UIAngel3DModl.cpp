/*
 * Shows one model at a time and replaces it when a different id is requested. ResetModel drops the
 * old holder, makes a new one and starts the drawing; OnLoadComplete then takes the model over,
 * prepares and frames it, and tells the listener last.
 */
#include "ui/widgets/UIAngel3DModl.h"

#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Transform.h"
#include "platform/ui/UiTools.h"
#include "ui/widgets/ModelViewSupport.h"
#include "ui/widgets/PanelWithMouse.h"

namespace {
constexpr const char* kIdle2 = "idle2";
constexpr const char* kIdle = "idle";
} // namespace

void UIAngel3DModl::Awake() {
    UIModelView::Awake();
    plaf::Vector3 p = GetTransform().LocalPosition();
    // Only z is fixed, at 500; x and y stay as the template placed them.
    GetTransform().SetLocalPosition({p.x, p.y, 500});
}

void UIAngel3DModl::ResetModel(uint32_t modelId, float height) {
    EnsureAwake();
    // The same id starts no new load: a model already there replays its idle pair, a missing one
    // is left alone, and the height is not applied.
    if (modelId == m_modelId) {
        if (plaf::GameObject* model = m_modelObj.Get())
            for (plaf::Animation* anim : plaf::UiTools::ComponentsInChildren<plaf::Animation>(*model, false)) {
                anim->SetEnabled(true);
                if (anim->HasClip(kIdle2)) {
                    anim->Play(kIdle2);
                    // Queued behind idle2, so idle follows when that clip ends instead of cutting
                    // it off.
                    anim->PlayQueued(kIdle);
                }
            }
        return;
    }
    ModelViews::EnsureRotator(*GetGameObject(), m_PanelWithMouse);
    ApplyRequestHeight(height);
    // The rotator lets go of its target with the old holder, so drags no longer reach the outgoing
    // model.
    ReleaseHolder([this] {
        if (PanelWithMouse* rotator = m_PanelWithMouse.Get()) rotator->target = nullptr;
    });
    MakeHolder("GameObject", {}, {}, {1, 1, 1});
    SetModelId(modelId);
    DrawPlayerModel();
}

void UIAngel3DModl::OnLoadComplete(plaf::GameObject* model) {
    if (!model) return;
    TakeModel(*model);
    ModelViews::SetPicMode(*model, true);
    FrameModel(kIdle2, kIdle);
    if (m_loadComplete) m_loadComplete(model);
}

void UIAngel3DModl::OnDestroyed() {
    if (plaf::GameObject* model = m_modelObj.Get()) plaf::GameObject::Destroy(model);
}
