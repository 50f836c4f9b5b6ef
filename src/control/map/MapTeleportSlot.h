// The cell of both teleport lists: the destination's name, the level it asks of the hero's
// career, its cost, its equipment requirement, the favourite toggle and the teleport button.
#pragma once

#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class MapTeleportView;

namespace plaf {
class GameObject;
class Label;
class Toggle;
}

class MapTeleportSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kLevelTooLowText = 10079;
    static constexpr uint32_t kEquipmentText = 14207;
    static constexpr float kToggleRest = 0.1f;  // the toggle takes no input for this long after a change

    plaf::Ref<plaf::Label> m_mapName, m_levelLimit, m_moneyReq, m_equipmentReq;
    plaf::Ref<plaf::Toggle> m_favoriteToggle;
    plaf::Ref<plaf::GameObject> m_teleportBtn;
    plaf::Ref<MapTeleportView> m_map;  // the owning window, set in the template

    void OnReset() override;
    void OnClickTeleport();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    void OnToggleChanged(bool value);
    // The equipment requirement; the label holds the text of the last failing check.
    bool EquipmentMet(const class MapTransmit& row);
};
