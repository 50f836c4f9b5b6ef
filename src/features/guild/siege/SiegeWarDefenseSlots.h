// The cells of the siege defence window: a door or a stone with its level bars; the window's
// selected building, or the default one while none is selected, shows its mark.
#pragma once

#include <cstdint>
#include <memory>

#include "features/guild/siege/SiegeRecords.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Sprite;
}
class SiegeWarDefenseForm;

// What a door and a stone cell share: the window, the selection mark and the two level bars.
class SiegeWarDefenseSlotBase : public CodeShare::UIItemSlot {
public:
    plaf::Ref<SiegeWarDefenseForm> parent;
    plaf::Ref<plaf::GameObject> selectBg;
    plaf::Ref<plaf::Sprite> c_Hp, c_Def;

    void ShowMark(bool shown);

protected:
    // The hp and defence bars at their levels (0 to 3).
    void ShowLevels(int32_t hpLv, int32_t defenseLv);
    // The base's template fields, for a cell's registration.
    template <class T> static void Fields(T& builder);
};

class SiegeWarDoorSlot : public SiegeWarDefenseSlotBase {
public:
    std::shared_ptr<SiegeWarDoorData> data;

    void OnReset() override;
    void OnClickItem() override;

    static void Register(plaf::ComponentFactory& factory);
};

class SiegeWarStoneSlot : public SiegeWarDefenseSlotBase {
public:
    std::shared_ptr<SiegeWarStoneData> data;

    void OnReset() override;
    void OnClickItem() override;

    static void Register(plaf::ComponentFactory& factory);
};
