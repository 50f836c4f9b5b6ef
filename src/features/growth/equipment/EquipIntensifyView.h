// The enhancement tab "EquipIntensifyView" of the equipment forge hub (the wing forge hub hosts
// it too): raises the forge level of one piece of equipment, amulet or wing by one per request,
// below the bag bound. Equipment and amulets grow along EquipForge and go out as 676 (686 for an
// amulet), wings (class 7) along WingForge with their luck and protect options as 735.
//
// The view is the reference of the growth flow: its operations keep the flow's step names
// (InitPanelState to SetConsumeTempState), the steps of the request and the reply are in
// EquipIntensifyViewForge.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/items/model/ItemSlotType.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ConsumeItemData;
class EquipForge;
class EquipIntensifyData;
class EquipIntensifyItemSlot;
class Item;
class ItemEquipPrototype;
class MPEventArgs;
class NetBuffer;
class WingForge;
class inst_item_prop;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class EquipIntensifyView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    EquipIntensifyView();

    // Template widgets.
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid;  // the candidates, paged horizontally
    plaf::Ref<EquipIntensifyItemSlot> currItemSlot, nextItemSlot;
    plaf::Ref<plaf::GameObject> consumeTemp;  // the consume panel
    plaf::Ref<plaf::Label> ruleDes;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<plaf::Label> successRateLbl, forgingEquLbl;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::GameObject> intensifyBtn;

    std::shared_ptr<EquipIntensifyData> currItem, nextItem;
    plaf::Ref<CodeShare::UIItemSlot> currSlot;
    std::shared_ptr<ConsumeItemData> currConsumeItem;
    int32_t costIdx = -1;
    bool isShowRule = false;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    CodeShare::UIItemDataList itemList, needItemList;
    uint32_t isPick = 0;
    uint32_t oldEquipForgeLv = 0;
    uint32_t bagMaxLv = 0;
    int32_t currentPageIndex = 0, maxPage = 0;
    uint32_t itemguid = 0, m_itemguid = 0;
    int32_t itemIndex = -1;
    uint32_t tempitemIndex = 0;
    std::shared_ptr<inst_item_prop> itemProp;
    const ItemEquipPrototype* equipProto = nullptr;
    std::shared_ptr<Item> m_item;
    const WingForge* m_CurWingForgeData = nullptr;
    bool m_UseLuck = false, m_UseProtect = false;
    plaf::Ref<CodeShare::UIItemSlot> tempSlot, slotT;

    void OnReset() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // Step 1: the panel reset.
    void InitPanelState();
    void InitComponent();
    // Step 2: the candidate list.
    void GetEquipItemData();
    // Step 3: the end of a drag of the candidate list.
    void onDragFinished();
    // Step 4: a candidate chosen.
    void OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
    // Step 5: putting the item in.
    void ItemPut();
    void SetSelectItem(CodeShare::UIItemSlot* slot);
    void SetEquipInput();
    void SetEquipForged();
    void SetItemSlot();
    std::shared_ptr<EquipIntensifyData> FakeNextEquipLevelData(const EquipIntensifyData& data) const;
    std::shared_ptr<Item> GetItemFormStorage(uint32_t guid) const;
    // Step 6: the costs of the current level.
    void GetNeedItemData();
    void GetNeedMoneyData(const EquipForge& row);
    void GetNeedWingItemData();
    void GetNeedWingMoneyData(const WingForge& row);
    void RepositionAttTable();
    // Step 7: a needed-item option chosen.
    void OnSelectNeedItem(CodeShare::UIItemSlot* slot);
    void EquipSelectState();
    void WingSelectState();
    uint32_t GetLuckyAttData() const;
    void GetItemData(const std::shared_ptr<Item>& item);
    // Step 8: the action and its checks (EquipIntensifyViewForge.cpp).
    void OnClickIntensify();
    bool CheckNeedMoneyCount() const;
    bool CheckNeedItemCount() const;
    void CancelItemForge(const std::shared_ptr<Item>& item, uint32_t forgeLv);
    // Step 9: the requests and their continuations.
    void SendEquipInfo(const std::shared_ptr<Item>& item);
    void SendWingInfo(const std::shared_ptr<Item>& item);
    // Step 10: the outcome of a carried-out request; `level` is the reply's level for code 1.
    void NetWorkResp(uint8_t errCode, uint32_t level);
    void RefreshInPutSolt();
    // Step 12: the buttons.
    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickChance();
    void OnClickOpenTips(CodeShare::UIItemSlot* slot);
    // Step 13.
    void SetConsumeTempState(bool isActive);

    // The level the view grows an item at: the wing forge level of a wing, else the
    // equipment forge level.
    static uint32_t LevelOf(const Item& item);
    static bool IsWing(const Item& item);
    // The candidate filter of Step 2: equipment, amulets and wings, no necklace or ring, below
    // the bound (a bag amulet by its amulet forge level, any other item by its equipment and
    // wing forge levels).
    static bool IsCandidate(const Item& item, ItemSlotType container, uint32_t bagMaxLv);

protected:
    void Awake() override;

private:
    plaf::Task RefreshTable();
    void ShowHint(uint32_t textId);
    void ShowRate(uint32_t rate);
    // The reply of a request for `item`: the equipment continuation or the wing one.
    void OnForgeReply(const std::shared_ptr<Item>& item, bool wing, uint32_t opcode, NetBuffer& reply, int32_t err);
};
