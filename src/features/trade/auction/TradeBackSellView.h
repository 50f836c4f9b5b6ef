// The market's selling view "TradeBackSellView": the own shelf, the sellable part of the bag as
// pages (minus what is gathered), and the sell panel in which the entries of a new offer are
// gathered (one for a single sale, several for a bundle) and priced in gold, soul gems and
// bless gems; an own offer can be inspected and taken down.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/trade/auction/AuctionEntry.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class ItemDataInfo;
class NetBuffer;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
}

// A shelf cell: an own offer, or the add cell of an empty place.
class TradeBackSellItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> itemObj, addObj;
    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Label> itemNumLbl, itemName, itemSellType, goldNumLbl, soulGemNumLbl, blessGemNumLbl;
    std::shared_ptr<TradeBackItemData> data;
    std::shared_ptr<Item> item;

    void OnReset() override;
};

class TradeBackSellView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // The gem items whose price part is fixed: a bless gem sells for soul gems only, a soul
    // gem for bless gems only.
    static constexpr uint32_t kBlessGemItem = 1000002, kSoulGemItem = 1000003;

    uint32_t tradeMinPrice = 0;
    uint32_t sellSoulGemMaxCount = 0, sellBlessGemMaxCount = 0, sellGoldMaxCount = 0;
    uint32_t sellBingdingMaxCount = 0;
    uint32_t tradeRate = 0;

    SellType sellType = SellType::SingleSell;
    CodeShare::UIItemDataList bagItemList;  // ItemDataInfo entries, then empty places
    CodeShare::UIItemDataList upItemList;   // ItemDataInfo entries
    CodeShare::UIItemDataList sellItemList;  // TradeBackItemData, or one empty place
    CodeShare::UIItemDataList currSelectItemList;
    std::shared_ptr<ItemDataInfo> selectItem;
    uint32_t currItemMaxCount = 0;
    std::shared_ptr<ItemDataInfo> oldUpItem;
    std::shared_ptr<TradeBackItemData> selectSellItem;
    int32_t maxPage = 0, currentPageIndex = 0;
    int32_t indx = -1;

    plaf::Ref<plaf::GameObject> itemSellPanel, sellItemTipsPanel, selectItemCountPanel, show, prompt;
    plaf::Ref<CodeShare::UIItemGrid> sellItemGrid, bagItemGrid, selectItemGrid, upItemGrid, currSelectItemGrid;
    plaf::Ref<plaf::Label> goldLbl, bindGoldLbl, sellTipsLbl, sellTipsLbl2, sellTipsLbl3, goldCountLbl, soulGemCountLbl,
        blessGemCountLbl, selectItemName, sellItemLbl;
    plaf::Ref<plaf::InputField> itemCountInput, goldInput, soulGemInput, blessGemInput;

    void OnOpen() override;
    void OnClose() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;

    void InitComponent();
    void RefreshMoney();
    void SendGetSelfSellData();
    void GetBagItemData();
    void CheckUpItemList();
    void onDragFinished();

    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void PutUpSelectItem();
    void PutItem(const std::shared_ptr<ItemDataInfo>& entry);
    void OnSelectUpItem(CodeShare::UIItemSlot* cell);
    void OnSelectSellItem(CodeShare::UIItemSlot* cell);

    void OnClickAddItemCount();
    void OnClickCutItemCount();
    void OnClickItemCountChange();
    void OnClickConfirmItemCount();
    void OnClickCloseItemCountPanel();
    void OnClickSelectSingleSell(plaf::GameObject* sender);
    void OnClickSelectBindingSell(plaf::GameObject* sender);
    void OnGoldCountChange();
    void OnSoulGemCountChange();
    void OnBlessGemCountChange();
    bool CheckMoneyCount(uint64_t goldCount, uint64_t soulGemCount, uint64_t blessGemCount) const;
    void OnClickConfirmSellItem();
    void OnClickCancelSellItem();
    void OnClickCloseSellItemTipsPanel();
    void OnClickOffShelfItem();
    void OnClickRefreshBag();
    void OnClickOpenExpandBag();
    void OnControlInput();

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OnShelfReply(NetBuffer& reply, int32_t err);
    void SwitchSellType(plaf::GameObject* sender, SellType type);
    void ClearGathered();
    // The bag entry of the same stack as `entry`, or null.
    std::shared_ptr<ItemDataInfo> SameStack(const ItemDataInfo& entry) const;
    // Takes the entry's count out of the bag list (the whole entry when the counts match).
    void TakeFromBag(const ItemDataInfo& entry);
    // Puts the entry back: onto its stack, else into the first empty place, else at the end.
    void ReturnToBag(const std::shared_ptr<ItemDataInfo>& entry);
    void GemRule(const Item& item);
    void Rebind();
};
