// The append tab "EquipAppendView" of the equipment and wing forge hubs: the hero's
// equipment and wings (no rings or necklaces), the chosen item beside its preview one append
// level higher, the attribute line of the present level, the rate, material and money of one
// append, and the append request (679 for equipment, 736 for a wing).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/items/model/ItemSlotType.h"
#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class EquipAppendData;
class EquipAppendItemSlot;
class EquipAddition;
class WingAddition;
class Item;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipAppendView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // Template widgets.
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid, needItemGrid;
    plaf::Ref<EquipAppendItemSlot> currItemSlot, nextItemSlot;
    plaf::Ref<plaf::GameObject> consumeTemp, appendBtn, sfxGo;
    plaf::Ref<plaf::Label> ruleDes, successRateLbl, forgingEquLbl, needMoneyLbl, appendAttLbl;
    plaf::Ref<plaf::Sprite> needMoenyIcon;  // never changed by this view

    std::shared_ptr<EquipAppendData> currItem, nextItem;
    bool isShowRule = false;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    uint32_t maxLv = 0;
    int32_t currentPageIndex = 0, maxPage = 0;
    CodeShare::UIItemDataList itemList, needItemList;
    uint32_t itemSlot = 0;
    ItemSlotType itemSlotType{};
    int32_t equipItemindex = -1;
    plaf::Ref<CodeShare::UIItemSlot> tempSlot, tempSlotT;

    void InitComponent();
    void OnReset() override;
    void GetEquipItemData();
    void onDragFinished();
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    // The tips' put-in button.
    void itemPut();
    // The record of the cell becomes the one put in; false without one.
    bool SetCurrItem(CodeShare::UIItemSlot* slot);
    void SetItemSlot();
    static std::shared_ptr<EquipAppendData> CloneEquipAppendData(const EquipAppendData& data);
    void GetAppendData();
    void GetNeedItemData();
    void GetNeedWingItemData();
    void GetNeedMoneyData(const EquipAddition& row);
    void GetNeedWingMoneyData(const WingAddition& row);
    void OnClickAppend();
    bool CheckNeedItemCount() const;
    bool CheckNeedMoneyCount() const;
    void SendEquipInfo(const std::shared_ptr<Item>& item);
    void SendWingInfo(const std::shared_ptr<Item>& item);
    void NetWorkResp(uint8_t errCode);
    void OnMPEventHandler(const MPEventArgs& args) override;
    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickChance();
    void SetConsumeTempState(bool isActive);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    // Steps 2 to 6 of a put-in, once the record is current.
    void ShowPutIn();
};
