// The quick-potion view: an HP and an MP button, each with the chosen potion's icon and bag
// count, a drop-down list of that side's potions in the bag (or the store when the bag holds
// none), a press that uses one potion and a cooldown mask. The choices are per-character
// settings. It lives inside the main window's template.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class HMPItemData;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class ItemSelect : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> hpGrid, mpGrid;
    std::shared_ptr<HMPItemData> useItem, useItemT;
    plaf::Ref<plaf::GameObject> itemBagT, itemBag;
    bool isOpen = false, isOpenT = false;
    CodeShare::UIItemDataList itemdatas;
    CodeShare::UIItemDataList hpItems, mpItems;
    std::vector<uint32_t> hpList, mpList;
    plaf::Ref<plaf::Label> numLbl;
    plaf::Ref<plaf::Sprite> useIcon;
    plaf::Ref<plaf::Label> numLblT;
    plaf::Ref<plaf::Sprite> useIconT;
    plaf::Ref<plaf::GameObject> buto, butt;
    plaf::Ref<plaf::Sprite> hpMask, mpMask;
    uint32_t player_hp = 0, player_mp = 0;
    std::vector<uint32_t> m_hpProp, m_mpProp;
    float hpItemCD = 0, mpItemCD = 0;

    ItemSelect();

    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    void GetItemData();
    void SetItemData();
    void SetHMP();
    void InitData();
    void OnClickItem(CodeShare::UIItemSlot* slot);
    void OnClickItemT(CodeShare::UIItemSlot* slot);
    void OpenBag();
    void OpenBagT();
    void UseItem();
    void UseItemT();
    void GethpCDTime();
    void GetmpCDTime();
    plaf::Task HMPMskeCoolDown(float coolDown, plaf::Ref<plaf::Sprite> fillMask);
    static uint32_t SelectSlotInBag(uint32_t itemId);

    // The buttons bound in the template.
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // One side of the view: its fields and texts.
    struct Side;
    Side HpSide();
    Side MpSide();
    void Choose(const Side& side, CodeShare::UIItemSlot* slot);
    void Toggle(const Side& side);
    void Use(const Side& side);
    static void UseOne(uint32_t itemId);
};
