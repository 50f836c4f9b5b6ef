// The equipment-bar cell of the bag window: the worn item's picture sized by its class, its
// quality and forge effect, the attribute mark, the repair mode's border and button; a click
// opens the tips window of the item's class.
#pragma once

#include <memory>
#include <string_view>

#include "features/items/cells/WearCheck.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class MPEventArgs;
class inst_item_prop;
class xiuliData;
namespace plaf {
class GameObject;
class Sprite;
class Widget;
}

class equipxiuliSlot : public CodeShare::UIItemSlot {
public:
    ~equipxiuliSlot() override;

    plaf::Ref<plaf::GameObject> itemObj;
    plaf::Ref<plaf::Sprite> icon;
    plaf::Ref<plaf::Sprite> itemQuality;
    plaf::Ref<plaf::Widget> border;  // repair mode
    plaf::Ref<plaf::Sprite> xiuiBtn; // the repair button
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::GameObject> attLimitObj;
    plaf::Ref<plaf::Sprite> size;

    std::shared_ptr<xiuliData> xldata;
    std::shared_ptr<Item> _data;
    std::shared_ptr<inst_item_prop> itemProp;
    WearCheck wear{WearRules::equipxiuliSlot};  // attLimitGroup, Dic_EquipmentAtt

    void OnReset() override;
    // Selects the cell and opens the item's tips window by class, opened from the equipment bar.
    void OnClickItem() override;
    // The tips of equipment, a wing or an amulet, without selecting and without an open type.
    void OnClickShowOtherItem();
    void OnClickXiuLi();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnMPEvent(const MPEventArgs& agrs);

protected:
    void Awake() override;

private:
    bool mSubscribed = false;
};
