// A model by resource id in a window (pets, growth, guides, function unlocks, gifts): the
// holder "Model" placed by the model's UIModelProto, the model facing the window in its
// "Stand" clip, its default effects and an optional extra effect, turned by dragging.
#pragma once

#include <optional>

#include "platform/Colliders.h"
#include "ui/widgets/UIModelView.h"

class UINormal3DModel : public UIModelView {
public:
    plaf::Vector3 modelRotation{};  // template: the view's own Euler angles once a model shows

    uint32_t m_protoId = 0;         // the model now requested (0: none)
    int64_t m_EffectId = -1;        // the extra effect in the effect pool (-1: none)
    std::optional<std::string> m_modelEspecialEffectName;  // the extra effect waiting for the model
    plaf::Ref<plaf::BoxCollider> mBoxCollider;

    // Shows `modelId`; `height` > 0 overrides the display height; `uiModelId` also counts
    // as the model already requested. ResetModel(0, 0, 0) releases the model.
    void ResetModel(uint32_t modelId, float height, uint32_t uiModelId);
    void setModelEspecialEffect(const std::string& inName);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnLoadComplete(plaf::GameObject* model) override;

private:
    void ResetModelObj();
    void LoadModelEspecialEffect();
};
