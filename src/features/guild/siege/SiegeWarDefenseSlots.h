// The cells of the siege defence window: a door or a stone with its level bars; the window's
// selected building, or the default one while none is selected, shows its mark.
#pragma once

#include <memory>

#include "features/guild/siege/SiegeRecords.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class ComponentFactory;
class Sprite;
}
class SiegeWarDefenseForm;

class SiegeWarDoorSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<SiegeWarDefenseForm> parent;
    std::shared_ptr<SiegeWarDoorData> data;
    plaf::Ref<plaf::GameObject> selectBg;
    plaf::Ref<plaf::Sprite> c_Hp, c_Def;

    void OnReset() override;
    void OnClickItem() override;
    void ShowMark(bool shown);

    static void Register(plaf::ComponentFactory& factory);
};

class SiegeWarStoneSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<SiegeWarDefenseForm> parent;
    std::shared_ptr<SiegeWarStoneData> data;
    plaf::Ref<plaf::GameObject> selectBg;
    plaf::Ref<plaf::Sprite> c_Hp, c_Def;

    void OnReset() override;
    void OnClickItem() override;
    void ShowMark(bool shown);

    static void Register(plaf::ComponentFactory& factory);
};
