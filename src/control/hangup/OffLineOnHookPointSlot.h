// The hang-up point list of the auto-fight tab: one record per hang-up point and its cell,
// which marks the point the hang-up manager holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class AutoCombatSettingForm;
class OfflineHangup;

class OnHookPointData : public CodeShare::UIItemData {
public:
    uint32_t m_MapID = 0;  // the point's row id
    std::string m_MapName;
    const OfflineHangup* m_dbData = nullptr;
};

class OffLineOnHookPointSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<AutoCombatSettingForm> parent;  // the tab that lists the points
    plaf::Ref<plaf::Label> mapName;
    plaf::Ref<plaf::GameObject> selectObj;
    uint32_t mapID = 0;
    const OfflineHangup* dbData = nullptr;
    std::shared_ptr<OnHookPointData> data;

    // With a record: the point's id, name and row; the marker shows on the manager's point,
    // which becomes the tab's current cell.
    void OnReset() override;
    void ShowSelect(bool show);
};
