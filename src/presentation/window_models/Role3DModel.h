// A player character shown inside a window: the body, hair, weapon, wing and mount parts
// assembled by the model assembly in a holder below the component, filled into a widget,
// kept in the widgets' draw order and turned by dragging. Each SetRole replaces the holder
// and the model; the model reaches the window layer when its parts have all loaded. A model
// that had reached the window layer and was later moved off it is built again. Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class FashionComponet;
class PanelWithMouse;
class SetRenderQueue;
struct RoleModelData;
namespace presentation {
class AnimationComponent;
}
namespace plaf {
class GameObject;
class Widget;
}

class Role3DModel : public plaf::Component {
public:
    // The fill size used without a widget, or with one smaller than a unit.
    static constexpr float kDefaultSize = 250;

    // Template fields.
    plaf::Ref<plaf::Widget> m_backTarget;
    float m_DisplayModelHeight = 2;
    plaf::Ref<plaf::GameObject> m_parentObj;
    plaf::Ref<plaf::GameObject> m_modelObj;
    plaf::Ref<SetRenderQueue> m_SetRenderQueue;
    plaf::Ref<PanelWithMouse> m_PanelWithMouse;
    plaf::Ref<FashionComponet> m_FashionComponet;
    plaf::Ref<presentation::AnimationComponent> m_AnimationComponent;
    plaf::Ref<plaf::Widget> m_Widget;  // template field
    uint32_t m_cls = 0;
    uint32_t m_hairId = 0, m_hairColorId = 0, m_bodyId = 0, m_bodyColorId = 0, m_weaponId = 0, m_weaponEffectId = 0,
             m_weaponEffectLevel = 0, m_wingId = 0, m_mountId = 0;

    void SetRole(uint32_t cls, uint32_t bodyId, uint32_t bodyColorId, uint32_t hairId, uint32_t hairColorId,
                 uint32_t weaponId, uint32_t weaponEffectId, uint32_t weaponEffectLevel, uint32_t wingId,
                 uint32_t mountId);
    void SetRole(const RoleModelData& roleModelData);
    // Hands the stored parts to the model assembly and starts loading them.
    void ResetFashion();
    // The model assembly's word that every part has loaded.
    void OnLoadComplete();
    // Idle clip, draw order, layer and size of the loaded model.
    void ResetModelObj();

protected:
    void OnFirstFrame() override;
    // The layer watch.
    void OnFrame() override;

private:
    // The creation step, run once before the first use (template fields are set by then).
    void EnsureAwake();
    void Build();

    bool mAwake = false;
    // The model reached the window layer since the last build.
    bool mShown = false;
};
