/*
 * Shows one item's details and turns the player's clicks into item requests, events or other
 * windows. OnOpen fills the labels, has the base class collect the special-use rows and build
 * their buttons, and only then decides which fixed buttons show. Clicks arrive as message names
 * that the base class looks up in the table from TipOperations. The fixed buttons and the trade
 * clicks depend on openType, the place the tip was opened from, which closing sets back to None.
 * The split panel's buttons, input field and final request share splitCount.
 */
#include "features/items/windows/ItemTips.h"

#include <string>

#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/LevelBands.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/VossaGroupData.h"
#include "features/items/windows/SplitView.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

using CodeShare::TipsOpenType;
using plaf::SetActive;
using plaf::SetText;

constexpr uint32_t kRedFortressItem = 502031;
constexpr uint32_t kTextItemLevel = 10479;          // ScriptText766
constexpr uint32_t kTextCount = 10302;          // ITEM_ITEM_NUM
constexpr uint32_t kTextConverterExp = 14308;   // PetConverter_CurEXP
constexpr uint32_t kTextMapLimited = 10483;     // ScriptText770
constexpr uint32_t kTextRarity = 18218;         // RARITY_PROP_TIPS
constexpr uint32_t kTextConfirm = 802;          // Common_Confirm
constexpr uint32_t kTextCancel = 800;           // Common_Cancel

uint32_t GlobalValue_(global_value_Id id) { return DataRules::GetGlobalValueValue(id); }

} // namespace

void ItemTips::Awake() {
    ItemTipsBase::Awake();
    // Typing in the field takes the same path as the OnSplitCountChange message, so splitCount
    // follows the text either way.
    if (plaf::InputField* input = splitInput.Get()) input->onChange.push_back([this](const std::string&) { OnSplitCountChange(); });
}

// A row's btnFuncName must match a key here exactly, or GetSpecialUseModuleData logs a warning and
// makes no button. The table is static and shared by the tips of this class, so each entry is
// given the tip to act on when it is called.
const ItemTipsBase::Operations& ItemTips::TipOperations() const {
    static const Operations kOperations = {
        {"OnClickClose", &Call<ItemTips, &ItemTips::OnClickClose>},
        {"OnClickUse", &Call<ItemTips, &ItemTips::OnClickUse>},
        {"OnClickSell", &Call<ItemTips, &ItemTips::OnClickSell>},
        {"OnClickUpTradeBack", &Call<ItemTips, &ItemTips::OnClickUpTradeBack>},
        {"OnClickTradePutItem", &Call<ItemTips, &ItemTips::OnClickTradePutItem>},
        {"OnClickTradeOutItem", &Call<ItemTips, &ItemTips::OnClickTradeOutItem>},
        {"OnClickDiscard", &Call<ItemTips, &ItemTips::OnClickDiscard>},
        {"OnClickOpenSplitView", &Call<ItemTips, &ItemTips::OnClickOpenSplitView>},
        {"OnClickCancelSplitView", &Call<ItemTips, &ItemTips::OnClickCancelSplitView>},
        {"OnClickAddSplitCount", &Call<ItemTips, &ItemTips::OnClickAddSplitCount>},
        {"OnClickCutSplitCount", &Call<ItemTips, &ItemTips::OnClickCutSplitCount>},
        {"OnSplitCountChange", &Call<ItemTips, &ItemTips::OnSplitCountChange>},
        {"OnClickConfirmSplit", &Call<ItemTips, &ItemTips::OnClickConfirmSplit>},
        {"OnClickConvert", &Call<ItemTips, &ItemTips::OnClickConvert>},
        {"OnClickCallBack", &Call<ItemTips, &ItemTips::OnClickCallBack>},
        {"OnClickSendRedFortressJoin", &Call<ItemTips, &ItemTips::OnClickSendRedFortressJoin>},
        {"GetItemInfo", &Call<ItemTips, &ItemTips::GetItemInfo>},
        {"CheckBtnState", &Call<ItemTips, &ItemTips::CheckBtnState>},
        {"SetBtnState", &Call<ItemTips, &ItemTips::SetBtnState>},
        {"GetItemFrom", &Call<ItemTips, &ItemTips::GetItemFrom>},
        {"ResetLeftTime", &Call<ItemTips, &ItemTips::ResetLeftTime>},
        {"RepositionAttTable", &Call<ItemTips, &ItemTips::RepositionAttTable>},
        {"RedFortressDes", &Call<ItemTips, &ItemTips::RedFortressDes>},
        {"SetVossaDesGrid", &Call<ItemTips, &ItemTips::SetVossaDesGrid>},
        {"ItemPopMsgBox", &Call<ItemTips, &ItemTips::ItemPopMsgBox>},
        {"SendItem", &Call<ItemTips, &ItemTips::SendItem>},
    };
    return kOperations;
}

// The order matters: GetSpecialUseModuleData reads the rows that GetItemSpecialUseData gathered,
// and CheckBtnState lays out the button grid, so it must come after the special buttons are added.
// The split panel is hidden first because an earlier use may have closed the tip with it open.
void ItemTips::OnOpen() {
    TableForm::OnOpen();
    SetActive(splitView, false);
    GetItemInfo();
    GetItemSpecialUseData();
    GetSpecialUseModuleData();
    CheckBtnState();
    GetItemFrom();
    ResetLeftTime();
    RepositionAttTable();
}

void ItemTips::GetItemInfo() {
    if (!item) return;
    const uint32_t typeId = item->GetItemTypeID();
    const uint32_t freeTicket = GlobalValue_(global_value_Id::VossaFreeTicket);
    for (uint32_t ticket : DataRules::GetGlobalValueU32Vals(global_value_Id::VossaTicketItemId)) {
        const bool isTicket = typeId == ticket || typeId == freeTicket;
        SetActive(ordinaryObj, typeId != kRedFortressItem && !isTicket);
        SetActive(redFortressObj, typeId == kRedFortressItem);
        SetActive(VossaObj, isTicket);
        if (isTicket) {
            SetVossaDesGrid();
            // Without the break, the next ticket in the list would switch the blocks back: for
            // tickets {A, B} and item A, the pass for B would hide VossaObj again.
            break;
        }
    }
    if (plaf::Label* name = itemName.Get()) {
        name->SetText(DataManager::GetItemName(typeId));
        name->color = item->GetItemQualityColor();
    }
    if (typeId == kRedFortressItem) RedFortressDes();
    SetText(itemLv, DataManager::GetText4UI(kTextItemLevel, {FormatArg(item->GetItemLevel())}));
    const std::string desc = DataManager::GetItemDesc(typeId);
    // The description has three forms: a consumable puts its count into the text's placeholder,
    // the converter item gets a line with its current and highest experience above the text, and
    // other items show the plain text.
    if (itemProto && itemProto->itemConsumable != 0) {
        SetText(itemDes, StringBuilderManager::Format(desc, item->GetItemConsumableCount()));
    } else if (typeId == DataRules::GetGlobalValueKey(global_value_Id::PeConverter)) {
        const std::vector<uint32_t> converter = DataRules::GetGlobalValueU32Vals(global_value_Id::PeConverter);
        const uint32_t most = converter.empty() ? 0 : converter[0];
        SetText(itemDes, DataManager::GetText4UI(kTextConverterExp, {FormatArg(item->GetCurConverterEXP()), FormatArg(most)}) +
                             "\n" + desc);
    } else {
        SetText(itemDes, desc);
    }
    SetText(itemType, DataManager::GetItemClass(item->GetItemClass()));
    SetText(itemCount, DataManager::GetText4UI(kTextCount) + std::to_string(item->GetOverlap()));
    // A bound item shows a price of 0 even when its prototype has one, and so does an item without
    // a prototype.
    SetText(sellMoney, item->IsItemBinding() || !itemProto ? "0" : std::to_string(itemProto->itemSellPrice));
    if (plaf::Label* name = itemName.Get()) SetText(splitItemName, name->Text());
    SetActive(notTrade, openType == TipsOpenType::RoleBag && !item->CanSell());
}

void ItemTips::RedFortressDes() {
    const GlobalValue* bounds = DataRules::GetGlobalValue(global_value_Id::RedFortressOrdinary);
    if (!bounds) return;
    // The bands of the hero's career; a band before a lower entry has no upper bound.
    const LevelBands::List bands =
        LevelBands::OfCareer(bounds->u32Vals, static_cast<int64_t>(Hero::Instance().Career()),
                             GlobalValue_(global_value_Id::RedFortressOrdinaryCareer), true);
    mRedFortressGroups.assign(bands.begin(), bands.end());
    if (CodeShare::UIItemGrid* grid = redFortressGrid.Get()) grid->DataProvider(&mRedFortressGroups);
}

// Builds one group per lower level in the career's list, numbered from 1, with the special level
// as the upper value of each. isture carries a band number, taken from the ticket's place in the
// ticket list or, for the free ticket, from the hero's level. Without an item, or without limits
// for the career, the grid stays as it was.
void ItemTips::SetVossaDesGrid() {
    if (!item) return;
    const ItemStorage::VossaLimit& limits = ItemStorage::GetVossaLimit();
    auto own = limits.find(static_cast<uint32_t>(Hero::Instance().Career()));
    if (own == limits.end()) return;
    const std::vector<uint32_t>& lows = own->second;
    const uint32_t top = GlobalValue_(global_value_Id::VossaSpecialLevel);
    std::vector<uint32_t> bounds = lows;
    // The extra entry makes bounds one longer than lows, so bounds[i + 1] stays in range for the
    // last group.
    bounds.push_back(top);
    const uint32_t typeId = item->GetItemTypeID();
    const bool freeTicket = typeId == GlobalValue_(global_value_Id::VossaFreeTicket);
    const std::vector<uint32_t> tickets = DataRules::GetGlobalValueU32Vals(global_value_Id::VossaTicketItemId);
    const int64_t level = Hero::Instance().GetLevel();
    mVossaGroups.clear();
    for (size_t i = 0; i < lows.size(); ++i) {
        auto group = std::make_shared<VossaGroupData>();
        // The ticket's place sets the same number in each group: the second ticket gives isture 2
        // throughout.
        for (size_t k = 0; k < tickets.size(); ++k)
            if (tickets[k] == typeId) group->isture = static_cast<int32_t>(k + 1);
        if (freeTicket) {
            // A band includes its lower bound but not its upper one. With lows {40, 60} and top
            // 80, level 60 sets 2 in the second group only. Level 80 falls in no band, so the next
            // line handles it and sets 2, the last band's number, in both groups.
            if (bounds[i] <= level && level < bounds[i + 1]) group->isture = static_cast<int32_t>(i + 1);
            if (level == top) group->isture = static_cast<int32_t>(lows.size());
        }
        group->lv = static_cast<int32_t>(i + 1);
        group->lowLv = lows[i];
        group->hightLv = top;
        mVossaGroups.push_back(std::move(group));
    }
    if (CodeShare::UIItemGrid* grid = VossaGrid.Get()) grid->DataProvider(&mVossaGroups);
}

// Each condition tests the item for null first, directly or through ordinary, so a tip without an
// item hides these buttons and never reads it. Special items lose the ordinary buttons but can
// still be discarded or converted from the bag.
void ItemTips::SetBtnState() {
    const Item* shown = item.get();
    const bool ordinary = shown && !shown->IsSpecial();
    const bool bound = shown && shown->IsItemBinding();
    const bool bag = openType == TipsOpenType::RoleBag;
    SetActive(sellBtn, ordinary && openType == TipsOpenType::NPCShopSell && shown->CanSell());
    SetActive(useBtn, ordinary && bag && shown->CanUse());
    SetActive(splitBtn, ordinary && (bag || openType == TipsOpenType::WareHouse) && shown->GetOverlap() > 1);
    SetActive(upTradeBackBtn, ordinary && openType == TipsOpenType::TradeBack && !bound);
    SetActive(tradePutBtn, ordinary && openType == TipsOpenType::RoleTradePut && !bound);
    SetActive(tradeOutBtn, ordinary && openType == TipsOpenType::RoleTradeOut);
    SetActive(m_discardBtn, shown && shown->CanDiscard() && bag);
    SetActive(m_convertBtn, shown && bag && shown->GetItemTypeID() == DataRules::GetGlobalValueKey(global_value_Id::PeConverter));
    // Needs a callback from the opener as well as the right place; the caption is the opener's
    // fourth argument.
    const bool withCallBack =
        ordinary && (openType == TipsOpenType::CallBack || openType == TipsOpenType::WareHouse) && callBack;
    SetActive(callBackBtn, withCallBack);
    if (withCallBack)
        if (auto* caption = callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
}

// --- clicks ---

void ItemTips::OnClickClose() {
    openType = TipsOpenType::None;
    SplitPanel::Reset(splitInput, splitCount);
    CloseTip();
}

// Tries the ways of using an item in turn: a forbidden map ends with a message, a row that names a
// form takes over, a stack that allows batch use goes to the UseItemTips window, and otherwise one
// piece is used at once. The first two leave this tip open.
void ItemTips::OnClickUse() {
    if (!item) return;
    if (!MapCanUse()) {
        const std::string mapName = DataManager::GetMapName(AskHook<uint32_t>(SceneSetUpHooks::Get().CurrentMapId, 0u));
        const std::string orange = "[" + ColorTools::GetColorStrByColorType(CommonColorType::Text_Orange) + "]";
        PromptBoxMgr::PopPromtpBubblingBox(
            DataManager::GetText4UI(kTextMapLimited, {FormatArg(item->GetItemNameWithQualityColor()),
                                                      FormatArg(orange + mapName + "\n[-]")}),
            true);
        return;
    }
    if (UseItemOpenForm()) return;
    std::shared_ptr<Item> used = item;
    if (used->GetOverlap() > 1 && used->IsBatchUse()) {
        OnClickClose();
        CodeShare::PushMainForm("UseItemTips", std::make_shared<CodeShare::FormParamter>(used));
        return;
    }
    OnClickClose();
    ItemStorage::UseItem(used->GetItemSlot(), 1);
}

void ItemTips::OnClickSell() {
    if (itemProto && itemProto->itemFlags.isRarityProp) {
        ItemPopMsgBox();
        return;
    }
    SendItem();
    OnClickClose();
}

// Both answers close the tip, but only the confirm callback sends the sale.
void ItemTips::ItemPopMsgBox() {
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kTextRarity), DataManager::GetText4UI(kTextConfirm),
        [this](MessageBox*) {
            SendItem();
            OnClickClose();
        },
        DataManager::GetText4UI(kTextCancel), [this](MessageBox*) { OnClickClose(); }, nullptr, nullptr, true,
        false);
}

// Sells the whole stack: the request maps slot to count, so 20 pieces in slot 7 go out as {7: 20}.
// The map is emptied first so that an earlier sale is not sent again.
void ItemTips::SendItem() {
    itemGroup.clear();
    if (!item) return;
    itemGroup[item->GetItemSlot()] = item->GetOverlap();
    if (GameSession* session = GameSession::Instance()) session->SendMeltItem(itemGroup);
}

// Does nothing if the tip was opened from another place. Closing resets openType, so a second
// click posts no second event.
void ItemTips::PostItemAndClose(TipsOpenType openedAs, MPETypes event) {
    if (openType != openedAs) return;
    PostTipEvent(event, item, true);
    OnClickClose();
}

void ItemTips::OnClickUpTradeBack() { PostItemAndClose(TipsOpenType::TradeBack, MPETypes::ITEM_UP_TRADE_BACK); }

void ItemTips::OnClickTradePutItem() { PostItemAndClose(TipsOpenType::RoleTradePut, MPETypes::ROLE_TRADE_PUT_ITEM); }

void ItemTips::OnClickTradeOutItem() { PostItemAndClose(TipsOpenType::RoleTradeOut, MPETypes::ROLE_TRADE_TAKE_OUT); }

// Takes its own reference to the item before closing, and closes even when there is nothing to
// discard.
void ItemTips::OnClickDiscard() {
    std::shared_ptr<Item> discarded = item;
    OnClickClose();
    if (!discarded) return;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage())
        storage->DiscardItem(static_cast<ItemSlotType>(discarded->GetItemSlotType()), discarded->GetItemSlot());
}

void ItemTips::OnClickConvert() {
    std::shared_ptr<Item> converter = item;
    OnClickClose();
    CodeShare::PushMainForm("PetConverter", std::make_shared<CodeShare::FormParamter>(converter));
}

void ItemTips::OnClickCallBack() {
    if (callBack) callBack();
    OnClickClose();
}

void ItemTips::OnClickSendRedFortressJoin() {
    if (GameSession* session = GameSession::Instance()) session->SendRedFortressJoin();
}

// --- split panel ---

void ItemTips::OnClickOpenSplitView() { SetActive(splitView, true); }

void ItemTips::OnClickCancelSplitView() { SetActive(splitView, false); }

void ItemTips::OnClickAddSplitCount() { SplitPanel::Show(splitInput, ++splitCount); }

void ItemTips::OnClickCutSplitCount() { SplitPanel::Show(splitInput, --splitCount); }

void ItemTips::OnSplitCountChange() { SplitPanel::TakeTyped(splitInput, splitCount, item.get()); }

// Closes only when Send reports success; otherwise the tip stays open.
void ItemTips::OnClickConfirmSplit() {
    if (SplitPanel::Send(item.get(), splitCount)) OnClickClose();
}
