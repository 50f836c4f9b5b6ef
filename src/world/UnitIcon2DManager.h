// The head plates of the world: the window "UnitIcon2DView" (kind 504). It keeps one plate
// (UnitIcon2D) per world-object controller that asks for one and one per offline player
// shop, pools released plates (reused last in first out) in panels of ten, places every
// plate once per frame over its object's head, from the game camera onto the UI camera, and
// redraws plates when asked. It decides nothing about who shows a name: callers ask for
// plates and take them away, and each plate decides which of its parts to show.
//
// A plate is bound to a controller (active, scale 1 unless a caller hid it, subscribed to
// its object's property changes), bound to a shop, or free (scale 0, nothing bound, still
// active, where it was last placed). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/UiTypes.h"
#include "ui/Form.h"

class LocatableController;
class UnitIcon2D;
struct ClientShow_OfflinePlayerShop;
namespace plaf {
class GameObject;
class Panel;
} // namespace plaf

class UnitIcon2DManager : public CodeShare::Form {
public:
    using ShopPtr = std::shared_ptr<ClientShow_OfflinePlayerShop>;

    // --- fields (the window template may set the template and the colours) ---
    plaf::Ref<plaf::GameObject> m_Template;  // the plate template (an object with a UnitIcon2D)
    plaf::UiColor NpcColor{1, 0, 0, 1};
    plaf::UiColor Friendly{0, 1, 0, 1};
    plaf::UiColor Neutral{1, 0.9215686f, 0.0156863f, 1};
    plaf::UiColor Enemy{1, 0, 0, 1};
    plaf::UiColor NpcEffectColor{0, 1, 0, 1};
    plaf::UiColor PlayerColorBlue{0, 0.5f, 1, 1};
    plaf::UiColor PlayerColorDarkGreen{1, 0.8f, 0, 1};
    plaf::UiColor PlayerColorGreen{1, 0.8f, 0, 1};
    plaf::UiColor PlayerColorAggress{1, 0.5f, 0, 1};
    plaf::UiColor PlayerColorBrown{0.5f, 0.5f, 0, 1};
    plaf::UiColor PlayerColorRed{1, 0, 0, 1};
    plaf::UiColor PlayerEffectColor{0, 1, 1, 1};
    plaf::UiColor CreatureColor{0, 0, 0, 0};
    plaf::UiColor CreatureEffectColor{0, 0, 0, 0};
    plaf::UiColor PassiveCreatureColor{1, 0.796f, 0, 1};
    plaf::UiColor PassiveEffectCreatureColor{1, 0.796f, 0, 1};
    plaf::UiColor MineObjectColor{0, 1, 0, 1};
    plaf::UiColor MineEffectObjectColor{0, 1, 0, 1};
    plaf::UiColor OtherColor{1, 1, 1, 1};
    plaf::UiColor OtherEffectColor{1, 1, 1, 1};
    plaf::UiColor GmColor{0, 0, 0, 0};
    std::set<LocatableController*> m_PlayerDirs;  // the players holding a plate
    std::map<LocatableController*, plaf::Ref<UnitIcon2D>> m_DicUnitIcons;
    std::map<ShopPtr, plaf::Ref<UnitIcon2D>> m_offlineShopIcons;
    std::vector<plaf::Ref<UnitIcon2D>> m_ListUnitIconsFree;
    std::vector<plaf::Ref<plaf::Panel>> GroupPanel;
    int32_t groupCount = 0;  // plates instantiated since the last Clean
    int32_t m_nHideIconAngle = 18;  // read by no plate code
    const plaf::Vector3 posInValid{0, 0, -100000};  // where a plate not yet placed waits
    std::vector<ObjGUID> mRestLocatable;  // objects whose plates the next placement redraws

    static UnitIcon2DManager* Instance() { return m_Instance; }

    // Binds a plate to a world object (none for traps and elves, nor for anything but static
    // objects in a map of type 5); an object that has a plate gets it back, redrawn.
    UnitIcon2D* AddUnitIcon(LocatableController* controller);
    UnitIcon2D* AddUnitIcon(const ShopPtr& shop);
    // Releases the plate to the free list; nothing for an object without one.
    void RemoveUnitIcon(LocatableController* controller);
    void RemoveUnitIcon(const ShopPtr& shop);
    // AddUnitIcon; when it gave a plate, the controller's name counts as shown.
    void ShowUnitIconByOp(LocatableController* controller);
    // Shows or hides the object's plate as a whole by scale.
    void ShowUnitIcon(LocatableController* controller, bool show);
    UnitIcon2D* GetUnitIcon2D(LocatableController* controller) const;
    // A free plate, or a new one from the template in panel groupCount / 10; null (logged)
    // without a usable template.
    UnitIcon2D* GetUnitIcon();
    // The panel of that index, a new "NamePanel" under the manager when missing.
    plaf::Panel* GetUIPanel(int32_t index);
    // The players that are to carry a plate: the others' plates are released, the new ones
    // of prototype race Player bound.
    void ShowPlayerDir(const std::set<LocatableController*>& players);
    void RefereshUnitIcon(LocatableController* controller);
    void RefereshAllUnitIcon();
    void ResetIcon(LocatableController* controller);
    void ResetIcon(const ShopPtr& shop);
    void ResetIcon(UnitIcon2D* icon);
    // Queues a redraw of the object's plate for the next placement pass (once per object).
    void AddRestIcon(ObjGUID guid);
    // Places one plate over `worldPos`, `offset` higher.
    void UpdateUnitIcon2DInPanel(UnitIcon2D* icon, const plaf::Vector3& worldPos, float offset);
    // (m_cameraCurDistance - m_CameraTargetDistanceMin) x offset + offset; `offset` without
    // a camera controller.
    float GetNameOffset(float offset) const;
    // Destroys the plates of world objects and the free ones; the panels, the shop plates
    // and the queued redraws remain.
    void Clean();
    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_UNIT_ICON_2D_VIEW; }

protected:
    void Awake() override;
    void OnDestroyed() override;
    // The placement pass, after every per-frame step.
    void OnLateFrame() override;

private:
    // The last steps of both bindings: named, drawn, parked, full size and active.
    void PutUp(UnitIcon2D& icon, const std::string& name);
    // The steps shared by both releases.
    void ReleaseIcon(UnitIcon2D& icon);

    static inline UnitIcon2DManager* m_Instance = nullptr;
};
