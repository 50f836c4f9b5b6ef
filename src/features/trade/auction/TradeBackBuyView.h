// The market's buying view "TradeBackBuyView": the type table, the quality, phase, sell-type
// and price-order filters, the pages of offers the server returns, the name search with chosen
// qualities, and the purchase panel of a chosen offer.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "features/trade/auction/AuctionFilters.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Icon3DModel;
class Item;
class NetBuffer;
class TradeBackItemData;
namespace CodeShare {
class UIItemGrid;
class UIItemTable;
class UITableItemGrid;
}
namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
}

// An offer cell: the item that stands for the offer (its model or icon, quality frame, count,
// name and phase), the sell-type label and the three price parts.
class TradeBackBuyItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<Icon3DModel> mIcon3DModel;
    plaf::Ref<plaf::Label> itemNum, itemName, itemPhase, itemSellType, itemGold, itemSoulGem, itemBlessGem;
    std::shared_ptr<TradeBackItemData> data;
    std::shared_ptr<Item> item;

    void OnReset() override;
    void OnClickShowTips() {}
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class TradeBackBuyView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    uint32_t filterTypeId = 0;
    uint32_t filterSubTypeId = 0;
    uint32_t filterQuality = kTradeBackAllValues;
    uint32_t filterPhase = kTradeBackAllValues;
    uint8_t filterSellType = 0;
    uint8_t filterPriceRankType = 1;
    uint32_t currPageNum = 1;
    uint32_t maxPageNum = 0;
    uint32_t soloPageItemCount = 0;
    uint32_t soulGemRate = 0, blessGemRate = 0;
    bool isSearch = false;
    std::shared_ptr<TradeBackItemData> selectItemData;
    std::vector<uint32_t> searchQualityList;

    CodeShare::UIItemDataList itemTypeList, itemQualityList, itemPhaseList, itemSellTypeList, itemPriceTypeList,
        itemDisplayList, searchList, buyItemList, itemList;

    plaf::Ref<CodeShare::UIItemTable> itemTypeTable;
    plaf::Ref<CodeShare::UIItemGrid> itemQualityGrid, itemPhaseGrid, itemSellTypeGrid, itemPriceTypeGrid, itemDisplayGrid,
        searchGrid, buyItemGrid;
    plaf::Ref<plaf::GameObject> itemTypePanel, itemQualityPanel, itemPhasePanel, itemSellTypePanel, itemPriceTypePanel,
        buyItemPanel, searchPanel;
    plaf::Ref<plaf::Sprite> itemPhaseBg, itemSellTypeBg, itemPriceTypeBg;
    plaf::Ref<plaf::Label> itemQualityLbl, itemPhaseLbl, itemSellTypeLbl, itemPriceTypeLbl, pageNumLbl, buyGoldLbl,
        buySoulGemLbl, buyBlessGemLbl;
    plaf::Ref<plaf::InputField> searchInput;

    void OnOpen() override;
    void GetItemTypeData();
    void GetItemQualityData();
    void GetItemPhaseData();
    void GetItemSellTypeData();
    void GetItemPriceTypeData();

    void OnClickTable(CodeShare::UITableItemGrid*, CodeShare::UITableItemGrid*) {}
    void OnSelectSubType(const CodeShare::UIItemDataPtr& record);
    void InitComponent();
    void SendGetItemData();
    void SendSearchItem();

    void OnSelectItemQualityType(CodeShare::UIItemSlot* cell);
    void OnSelectItemPhase(CodeShare::UIItemSlot* cell);
    void OnSelectItemSellType(CodeShare::UIItemSlot* cell);
    void OnSelectItemPriceType(CodeShare::UIItemSlot* cell);
    void OnSelectSearchItem(CodeShare::UIItemSlot* cell);
    void OnSelectItem(CodeShare::UIItemSlot* cell);

    void OnClickNextPage();
    void OnClickPreviousPage();
    void OnClickOpenSearchPanel();
    void OnClickCancelSearch();
    void OnClickSearch();
    void OnClickConfirmBuyItem();
    void OnClickCancelBuyItem();

    // The reset operations a template may bind.
    void FilterItem();
    void FilterBuyItem();
    void SearchItem();
    void RefreshDisplayItemData();

    // The combined value of an offer in gold: the price plus the gems at their rates (the gem
    // part in wrapping 32-bit arithmetic), and the two orders by it.
    uint64_t CombinedValue(const TradeBackItemData& offer) const;
    bool ItemListLowToHighSort(const TradeBackItemData& a, const TradeBackItemData& b) const;
    bool ItemListHighToLowSort(const TradeBackItemData& a, const TradeBackItemData& b) const;

    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void Requery();
    // The reply of 501 or 509; `search` marks the search reply.
    void OnListReply(NetBuffer& reply, int32_t err, bool search);
    void ShowPage();
};
