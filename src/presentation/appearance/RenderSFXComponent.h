// The render effects of a moving unit: a dead non-player unit dissolves away, a hit unit
// flashes a fading rim, the base shading comes back, and a model's shadow receiving is
// switched. All of it goes through the materials of the renderers below the unit's object;
// the dissolve and the rim run as tasks of the unit's controller.
#pragma once

#include <memory>
#include <vector>

#include "platform/Task.h"
#include "world/RenderSFXComponent.h"

namespace plaf {
class GameObject;
class Material;
}

namespace presentation {

class RenderSFXComponent : public ::RenderSFXComponent {
public:
    ~RenderSFXComponent() override;

    void ConfigComponent(MoveableController& controller) override;
    void DissolveFade(float time) override;
    void OutlineRed(float time) override;
    void RevertMaterial();
    void UnLoadAssetBundle() override;
    static void EnableShadow(plaf::GameObject& object, bool isEnable);

    MoveableController* m_UnitController = nullptr;
    bool m_isRevertMaterial = true;
    std::vector<std::shared_ptr<plaf::Material>> baseMaterials;

private:
    std::vector<std::shared_ptr<plaf::Material>> UnitMaterials() const;
    plaf::Task DissolveGameObject(float time);
    plaf::Task OutlineRedGameObject(float time);
};

} // namespace presentation
