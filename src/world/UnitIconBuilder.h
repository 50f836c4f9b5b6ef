// One text-mesh head plate (the plates of UnitIcon2DManager2): a component on its own scene
// object under the manager's canvas, bound to a world-object controller. It builds its text
// meshes in its first frame, follows its object's property changes and the event bus, and
// places itself every frame over its object's head, from the game camera onto the UI camera.
// Hidden by scale 0 while it stays active. Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"
#include "world/PlateAttrSubscription.h"

class LocatableController;
class Locatable;
class MPEventArgs;
namespace plaf {
class GameObject;
}

class UnitIconBuilder : public plaf::Component {
public:
    plaf::Ref<LocatableController> BindController;
    plaf::UiColor CreatureEffectColor{};  // read by no plate code
    plaf::UiColor GmColor{};              // AppStart's Red at the first frame; read by no plate code
    static inline float m_HpBarExistTime = 5;
    float m_height = 0;              // the head height above the object's position
    bool m_bRepositionNow = false;   // a layout is pending (nothing clears it)
    float m_HpBarTimer = 0;          // the health-bar countdown, seconds
    double OutOfRangDisTime = 0;     // real seconds: shown regardless of distance until then

    // --- the virtual slots, in order (the first-frame step comes first, from Component) ---
    virtual void AttrChange(uint32_t attrId);
    virtual void SetUnitColor() {}
    virtual void ShowHpValue() {}
    virtual void Reset();
    virtual void BuildTextMesh() {}
    virtual void UpdateTextContent() {}
    virtual void HideHpBar() {}
    virtual void RePos() {}
    virtual void OnMPEventHandler(const MPEventArgs& args);
    virtual void SetElementActive(plaf::GameObject* go, bool active);
    virtual void ShowSeizesWarCamp() { m_bRepositionNow = true; }

    void RemoveAllEvents();
    void ResetInternal();
    // The head height from the controller's colliders and local scale x, within [1, 10].
    void ReCalculateHeight();

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { RemoveAllEvents(); }
    void OnFrame() override;
    // The placement; an unbound builder destroys its own object.
    void OnLateFrame() override;

    // The bound object's data, null when unbound or gone.
    Locatable* Data() const;
    // HP / max HP of the bound unit: 0 when max HP is 0 or there is no unit.
    float HpFraction() const;
    void SubscribeBus();

private:
    PlateAttrSubscription mAttrSubscription;
};
