// The window that upgrades equipment forged high enough and carrying enough inlaid gems into
// the item its treasure row names: the eligible equipment (bag, then equipped), the chosen
// item's materials and money, the checks money first, and the request 692. Opened as
// "InlaidTreasureEquipForm".
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

class Item;
class NetBuffer;
class qir_ItemDataSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class InlaidTreasureEquipForm : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<CodeShare::UIItemGrid> itemGrid, needItemGrid;
    plaf::Ref<qir_ItemDataSlot> currItemSlot;
    plaf::Ref<plaf::Sprite> needMoenyIcon;
    plaf::Ref<plaf::Label> needMoneyLbl, successRateLbl, forgingEquLbl;
    plaf::Ref<plaf::GameObject> sfxGo, ConsumeTemp, ruleDes;

    plaf::Ref<CodeShare::UIItemSlot> currSlot;
    uint32_t needMoneyType = 0, needMoneyCount = 0;
    uint32_t rate = 0;  // set by the template only
    int32_t currentPageIndex = 0, maxPage = 0;
    bool isShowrule = true;
    std::shared_ptr<Item> currItem;
    CodeShare::UIItemDataList itemList, needItemList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_INLAID_TREASURE_EQUIP; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void OnReset() override;

    // The row of the item's type exists, its forge level reaches the row's and it holds at
    // least the row's number of inlaid gems.
    static bool IsInlaidTreasureEquip(const Item& item);

    void InitComponent();
    void SetItemSlot();
    void GetItemData();
    void OnSelectItem(CodeShare::UIItemSlot* slot);
    void itemPut();
    void GetNeedItemData();
    void GetNeedMoneyData(uint32_t type, uint32_t count);
    bool CheckNeedMoneyCount() const;
    bool CheckNeedItemCount() const;
    void OnUpgradeReply(NetBuffer& reply, int32_t err);
    void NetWorkResp(uint8_t code);
    void onDragFinished();

    void OnClickUpgrade();
    void OnClickRefresh() { GetItemData(); }
    void OnClickShowExpandBag();
    void OnClickClose() { SafeClose(); }
    void OnClickShowRule();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};
