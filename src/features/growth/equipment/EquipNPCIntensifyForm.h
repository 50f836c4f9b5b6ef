// The NPC's enhancement window: grows equipment and amulets from the bag bound (`bagMaxLv`) up
// to the absolute maximum (`maxLv`). It runs the growth flow with its own values: the bag
// first, no option choice among the needed items, and two special items (luck and protect)
// of which one at a time goes with the request.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class ConsumeItemData;
class EquipForge;
class EquipIntensifyData;
class EquipIntensifyItemSlot;
class Item;
class ItemEquipPrototype;
class NetBuffer;
class inst_item_prop;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class ScrollView;
class Sprite;
}

class EquipNPCIntensifyForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // Template widgets.
    plaf::Ref<CodeShare::UIItemGrid> equipItemGrid;
    plaf::Ref<EquipIntensifyItemSlot> currItemSlot, nextItemSlot;
    plaf::Ref<CodeShare::UIItemGrid> needItemGrid;
    plaf::Ref<CodeShare::UIItemGrid> specialConsumeGrid;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl;
    plaf::Ref<plaf::Label> successRateLbl;
    plaf::Ref<plaf::Label> strengthenLbl;  // the hint line
    plaf::Ref<plaf::GameObject> consumeTemp;
    plaf::Ref<plaf::Label> ruleDes;
    plaf::Ref<plaf::GameObject> sfxGo;
    plaf::Ref<plaf::GameObject> intensifyBtn;

    plaf::Ref<CodeShare::UIItemSlot> currSlot;   // the candidate cell chosen last
    plaf::Ref<CodeShare::UIItemSlot> currSlotT;  // the candidate cell of the item put in
    std::shared_ptr<EquipIntensifyData> currItem, nextItem;
    uint32_t m_itemguid = 0;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    bool isShowRule = false;
    CodeShare::UIItemDataList itemList, needItemList, specialItemList;
    std::vector<uint32_t> specialItemIdList;  // the special item sent with the request (at most one)
    std::shared_ptr<ConsumeItemData> currSpecialItem;
    int32_t costIdx = -1;  // always -1: no option choice
    uint32_t oldEquipForgeLv = 0;
    uint32_t bagMaxLv = 0, maxLv = 0;
    std::shared_ptr<inst_item_prop> itemProp;  // the current item's record and prototype, for the lucky bonus
    const ItemEquipPrototype* equipProto = nullptr;
    plaf::Ref<CodeShare::UIItemSlot> m_slotT;  // the special-item cell chosen last
    int32_t currentPageIndex = 0, maxPage = 0;
    int32_t equipItemIndex = -1;  // candidates added - 1
    std::vector<plaf::Ref<CodeShare::UIItemSlot>> list_slotT;  // special cells clicked an odd number of times

    // A record is put in, its level's growth row exists and the row's luck (protect) item is chosen.
    bool isLucky() const;
    bool isProtect() const;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_EQUIP_NPC_INTENSIFY; }
    bool IsNeedSetLayer() override { return true; }
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void InitComponent();
    void GetEquipItemData();
    void onDragFinished();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void itemPut();
    void OnSelectItemTwo(CodeShare::UIItemSlot* slot);
    void SetItemSlot();
    static std::shared_ptr<EquipIntensifyData> CloneEquipIntensifyData(const EquipIntensifyData& data);
    std::shared_ptr<Item> GetItemFormStorage() const;
    void GetNeedItemData();
    void GetNeedMoneyData(const EquipForge& row);
    void GetSpecialItemData(const EquipForge& row);
    void OnSelectSpecialItem(CodeShare::UIItemSlot* slot);
    void ResetSuccessRateLbl();
    void GetItemData(const Item& item);
    uint32_t GetLuckyAttData() const;
    bool CheckNeedMoneyCount() const;
    bool CheckNeedItemCount() const;
    bool CheckSprcialItemCount() const;
    void OnClickIntensify();
    // The outcome code of a carried-out request, with the level the reply gives for code 1.
    void NetWorkResp(uint8_t errCode, uint32_t level);
    void RefreshInPutSolt();
    void SetConsumeTempState(bool isActive);
    void OnClickShowRule();
    void OnClickRefresh();
    void OnClickShowExpandBag();
    void OnClickShowTips();
    void OnClickCutItem();

protected:
    void Awake() override;
    void OnReset() override;

private:
    // The growth row of the current record's level, or null.
    const EquipForge* CurrentRow() const;
    // The reply continuation of a request for `item`.
    void OnForgeReply(NetBuffer& reply, int32_t err, uint32_t opcode);
    // The code-1 and code-2 exit: no item shown, hint 13717.
    void ShowEmptyState();
    void ShowHint(bool show);
    void SetHintText(uint32_t clientTextId);

    plaf::Ref<plaf::ScrollView> mDragView;
};
