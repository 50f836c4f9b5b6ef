// The bag cell of the bag window and the NPC shop's bag list: the item's picture, quality,
// count or element stages, the wear marks and gem row, binding, the mount or eagle in use,
// expiry, the batch-sale selection, the item's effects; the repair mode's border and button;
// the buttons that store the item in the warehouse or take it out.
#pragma once

#include <cstdint>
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
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
class Widget;
}

class bagxiuliSlot : public CodeShare::UIItemSlot {
public:
    ~bagxiuliSlot() override;

    // Template widgets; any may be missing, and a step that needs a missing one is skipped.
    plaf::Ref<plaf::GameObject> itemObj;
    plaf::Ref<plaf::Sprite> itemQuality;  // quality frame; the reference width of `size`
    plaf::Ref<plaf::Sprite> itemIcon;
    plaf::Ref<plaf::Sprite> specialIcon;  // second icon of gems and element stage items
    plaf::Ref<plaf::Label> itemNum;
    plaf::Ref<plaf::GameObject> careerLimitObj, attLimitObj;
    plaf::Ref<plaf::GameObject> bindObj;
    plaf::Ref<CodeShare::UIItemGrid> stoneGrid;
    plaf::Ref<plaf::GameObject> Stone;
    plaf::Ref<plaf::Sprite> stone_bk;
    plaf::Ref<plaf::Label> m_equipMount;
    plaf::Ref<plaf::Label> m_timeLimit;
    plaf::Ref<plaf::GameObject> border;  // repair mode
    plaf::Ref<plaf::Sprite> xiuiBtn;     // the repair button
    plaf::Ref<plaf::Widget> m_forgeSFX;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Label> ertlLv;
    plaf::Ref<plaf::Sprite> size;
    plaf::Ref<plaf::GameObject> selectSpr;

    std::shared_ptr<xiuliData> datas;
    std::shared_ptr<Item> item;
    std::shared_ptr<inst_item_prop> itemProp;
    WearCheck wear{WearRules::bagxiuliSlot};  // attLimitGroup, Dic_EquipmentAtt, inst_Item

    void OnReset() override;
    void OnClickItem() override;
    void CheckSpecialIcon();
    void LoadItemSfx();

    // Buttons of the template.
    void BaseOnClick();
    void OnClickSelectItem();
    void Save2CangKu();
    void GetFromCangKu();
    void OnClickXiuLi();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnAttrDataChanged(uint32_t attrId);
    void OnMPEvent(const MPEventArgs& agrs);

protected:
    // Subscribes to the event bus and to the hero's property changes.
    void Awake() override;

private:
    void SendTo(int32_t targetType);
    bool mSubscribed = false;
};
