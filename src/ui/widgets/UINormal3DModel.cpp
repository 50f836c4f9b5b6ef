/*
 * Requests a model by resource id, builds the holder for it and finishes the set-up when the load
 * reports back. ResetModel drops the former holder and extra effect, records the requested id and
 * starts the load; OnLoadComplete takes the model over, frames it and then calls m_loadComplete.
 * An extra effect named before the model is there waits in m_modelEspecialEffectName.
 */
#include "ui/widgets/UINormal3DModel.h"

#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "ui/ports/PresentationPort.h"
#include "ui/widgets/ModelViewSupport.h"
#include "ui/widgets/PanelWithMouse.h"
#include "ui/widgets/UIModelProto.h"

void UINormal3DModel::Awake() {
    UIModelView::Awake();
    mBoxCollider = GetGameObject()->GetComponent<plaf::BoxCollider>();
}

void UINormal3DModel::ResetModel(uint32_t modelId, float height, uint32_t uiModelId) {
    EnsureAwake();
    // An id of 0 stored in m_protoId never counts as a repeat, so after a release the next request
    // goes through. A repeat keeps the present holder and only calls the callback again.
    if (m_protoId != 0 && (m_protoId == modelId || m_protoId == uiModelId)) {
        if (m_loadComplete) m_loadComplete(m_modelObj.Get());
        return;
    }
    ReleaseHolder([this] {
        // Clearing the id afterwards keeps a later release from removing the same effect twice.
        if (m_EffectId != -1) RunHook(PresentationPort::Get().RemoveEffect, m_EffectId);
        m_EffectId = -1;
    });
    // With modelId 5 and uiModelId 9 the stored id is 9, while the prototype and scale are read
    // for 5. A later request that names 9 in either place is then a repeat.
    m_protoId = uiModelId != 0 ? uiModelId : modelId;
    UIModelProto proto(modelId);
    if (plaf::BoxCollider* collider = mBoxCollider.Get()) collider->SetEnabled(proto.nDrag == 0);
    const float scale = DataManager::GetResourceScale(modelId);
    MakeHolder("Model", {static_cast<float>(proto.nDevX), static_cast<float>(proto.nDevY), static_cast<float>(proto.nDevZ)},
               plaf::Euler(static_cast<float>(proto.nRotX), static_cast<float>(proto.nRotY), static_cast<float>(proto.nRotZ)),
               plaf::Vector3{1, 1, 1} * scale);
    SetModelId(proto.nModelId);
    ApplyRequestHeight(height);
    DrawPlayerModel();
}

void UINormal3DModel::OnLoadComplete(plaf::GameObject* model) {
    if (!model) return;
    TakeModel(*model);
    ResetModelObj();
    if (m_loadComplete) m_loadComplete(model);
    ModelViews::SetPicMode(*model, true);
}

void UINormal3DModel::ResetModelObj() {
    if (!m_modelObj) return;
    FrameModel("Stand", nullptr, [this] { LoadModelEspecialEffect(); });
    // A zero modelRotation counts as not set and leaves the view's angles alone.
    if (!(modelRotation == plaf::Vector3{})) GetTransform().SetLocalEulerAngles(modelRotation);
}

void UINormal3DModel::setModelEspecialEffect(const std::string& inName) {
    m_modelEspecialEffectName = inName;
    if (m_modelObj) LoadModelEspecialEffect();
}

void UINormal3DModel::LoadModelEspecialEffect() {
    plaf::GameObject* model = m_modelObj.Get();
    if (!m_modelEspecialEffectName || m_modelEspecialEffectName->empty() || !model) return;
    model->SetLayer(plaf::LayerMask::NameToLayer("GUILayer"));
    const auto& t = model->GetTransform();
    m_EffectId = AskHook(PresentationPort::Get().PlayEffect, int64_t{-1}, *m_modelEspecialEffectName, model, true,
                         t.Position(), t.Rotation(), plaf::Vector3{1, 1, 1}, false);
    // The name is used up here, so framing the model again does not start the effect a second
    // time.
    m_modelEspecialEffectName.reset();
}

void UINormal3DModel::OnDestroyed() {
    if (plaf::GameObject* holder = m_parentObj.Get()) plaf::GameObject::Destroy(holder);
}
