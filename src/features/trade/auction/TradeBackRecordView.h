// The market's record view "TradeBackRecordView": the own finished trades, newest first, each
// with its partner, price, items and age, and a detail panel of a chosen record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/trade/auction/AuctionEntry.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

class Item;
class NetBuffer;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

class TradeBackRecordItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> tradeTypeLbl;
    plaf::Ref<plaf::Sprite> itemQuality, itemIcon;
    plaf::Ref<plaf::Label> itemNumLbl, sellType, playerNameLbl, tradeTimeLbl, goldCountLbl, blessGemCountLbl, soulGemCountLbl;
    std::shared_ptr<TradeBackHistoryItemData> data;
    std::shared_ptr<Item> item;

    void OnReset() override;
    // How long ago a trade of `createTime` was, at the server time `now` (both Unix seconds),
    // in local date and time: whole days, hours or minutes (at least one minute).
    static std::string TradeAge(int64_t createTime, int64_t now);
};

class TradeBackRecordView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    std::vector<std::shared_ptr<TradeBackHistoryItemData>> itemList;
    std::shared_ptr<TradeBackHistoryItemData> selectItem;
    CodeShare::UIItemDataList selectItemList;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid, selectItemGrid;
    plaf::Ref<plaf::GameObject> itemTipsPanel;
    plaf::Ref<plaf::Label> goldCountLbl, soulGemCountLbl, blessGemCountLbl, isItemLbl;

    void OnOpen() override;
    void SendGetSelfHistory();
    void OnSelectItem(CodeShare::UIItemSlot* cell);
    void OnClickCloseItemTipsPanel();
    // Later trades first; equal times compare equal.
    static bool SortItemList(const std::shared_ptr<TradeBackHistoryItemData>& a, const std::shared_ptr<TradeBackHistoryItemData>& b);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    void OnHistoryReply(NetBuffer& reply, int32_t err);
    CodeShare::UIItemDataList mShown;  // itemList as the grid's records
};
