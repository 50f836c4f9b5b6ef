/*
 * Runs the market's buying view and draws its offer cells. Awake wires the grids and fills the
 * fixed filter lists, OnOpen loads the type table, and choosing a sub type resets the other
 * filters and asks for page one. The filter picks store their value and call Requery, which
 * repeats either the search or the plain list, as isSearch says. Both requests end in OnListReply,
 * which decodes the offers, works out the page count and binds the display grid. Clicking an offer
 * opens the purchase panel, and a successful purchase queries again.
 */
#include "features/trade/auction/TradeBackBuyView.h"

#include <algorithm>
#include <string>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/AuctionShopRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/trade/auction/AuctionEntry.h"
#include "features/trade/auction/AuctionViews.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemTable.h"

namespace {

constexpr uint32_t kTextQualityCaption = 13105, kTextPhaseCaption = 13104, kTextSellTypeCaption = 13103;
constexpr uint32_t kTextPriceCaption = 5823;
// Qualities run from 0 to 8 and phases from 0 to 5; the loops below count up to these limits.
constexpr uint32_t kQualityCount = 9, kPhaseCount = 6;
constexpr float kNarrowPanelWidth = 230, kWidePanelWidth = 444;
constexpr const char* kPageFormat = "{0}/{1}";

// Null for a null cell as well as for a cell without such a record, so the select handlers need a
// single check.
template <class Record> std::shared_ptr<Record> RecordOf(CodeShare::UIItemSlot* cell) {
    return cell ? cell->GetItemData<Record>() : nullptr;
}

// The height is 65 for each entry plus 10: six phases give 400, three sell types 205 and two price
// orders 140.
void SizePanel(const plaf::Ref<plaf::Sprite>& background, float width, size_t entries) {
    if (plaf::Sprite* bg = background.Get()) {
        bg->width = static_cast<int>(width);
        bg->height = static_cast<int>(entries * 65 + 10);
    }
}

// The grid is handed the address of the list, so callers pass members of the view and not local
// lists.
void Bind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&list);
}

} // namespace

// --- the offer cell ---

void TradeBackBuyItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<TradeBackItemData>();
    if (!data) return;
    // This may sort the offer's own item list in place, and the purchase panel later copies the
    // items in that order.
    item = AuctionEntry::StandingItem(data->itemList, data->filterTypeId, data->filterSubTypeId);
    // An offer without items skips the picture and name but still shows its sell type and prices
    // below.
    if (item) {
        Icon3DModel* model = mIcon3DModel.Get();
        // The model object is switched on only for equipment.
        if (model) model->GetGameObject()->SetActive(item->GetEquipProto() != nullptr);
        // The sprite is emptied first, so that an old icon does not remain beside the model.
        if (plaf::Sprite* icon = itemIcon.Get()) icon->spriteName.clear();
        const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item->GetItemTypeID());
        // The model needs both a table row and a model component in the cell; if either is
        // missing, the flat icon is drawn instead.
        if (row && model) {
            model->ResetModel(row->resourceID, item->GetItemEquipForgeLevel(), item->GetSubClass(), item->Get3rdClass(), false,
                              false);
        } else if (plaf::Sprite* icon = itemIcon.Get()) {
            DataManager::GetIconPath(item->GetIconId(), icon, true);
        }
        if (plaf::Sprite* frame = itemQuality.Get()) frame->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
        plaf::SetText(itemNum, std::to_string(item->GetItemAmount()));
        plaf::SetText(itemName, item->GetItemNameWithQualityColor());
        const ItemPrototype* proto = item->GetItemProto();
        // An item without a prototype shows phase 0.
        plaf::SetText(itemPhase, std::to_string(proto ? proto->itemPhase : 0));
    }
    // The label goes by the number of display items in the list, not by a field of the record.
    plaf::SetText(itemSellType, AuctionEntry::SellTypeLabel(data->itemList.size()));
    const Auction& offer = data->BaseData();
    plaf::SetText(itemGold, std::to_string(offer.price));
    plaf::SetText(itemSoulGem, std::to_string(offer.soulGemNum));
    plaf::SetText(itemBlessGem, std::to_string(offer.blessingGemNum));
}

bool TradeBackBuyItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") {
        OnClickShowTips();
        return true;
    }
    // Other messages go on to the base slot, which has its own clicks to handle.
    return UIItemSlot::ReceiveUiMessage(message, sender);
}

// --- the view ---

void TradeBackBuyView::Awake() {
    TableForm::Awake();
    // The callbacks below capture this reference instead of the bare pointer and test it on each
    // call, so they do nothing once it no longer yields the view.
    const plaf::Ref<TradeBackBuyView> self(this);
    if (CodeShare::UIItemTable* table = itemTypeTable.Get()) {
        table->_OnSwitchTable = [self](CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* old) {
            if (TradeBackBuyView* view = self.Get()) view->OnClickTable(selected, old);
        };
        table->_OnSelect = [self](const CodeShare::UIItemDataPtr& record) {
            if (TradeBackBuyView* view = self.Get()) view->OnSelectSubType(record);
        };
    }
    // Connects a grid's select event to a member function of the view. A grid that is not set is
    // skipped, and its filter then keeps the value InitComponent gave it.
    auto wire = [self](const plaf::Ref<CodeShare::UIItemGrid>& grid, void (TradeBackBuyView::*select)(CodeShare::UIItemSlot*)) {
        if (CodeShare::UIItemGrid* g = grid.Get())
            g->_OnSelect = [self, select](CodeShare::UIItemSlot* cell) {
                if (TradeBackBuyView* view = self.Get()) (view->*select)(cell);
            };
    };
    wire(itemQualityGrid, &TradeBackBuyView::OnSelectItemQualityType);
    wire(itemPhaseGrid, &TradeBackBuyView::OnSelectItemPhase);
    wire(itemSellTypeGrid, &TradeBackBuyView::OnSelectItemSellType);
    wire(itemPriceTypeGrid, &TradeBackBuyView::OnSelectItemPriceType);
    wire(itemDisplayGrid, &TradeBackBuyView::OnSelectItem);
    wire(searchGrid, &TradeBackBuyView::OnSelectSearchItem);
    const std::vector<uint32_t> rates = DataManager::GetGlobalValueU32Vals(global_value_Id::AuctionCoinConversionRate);
    // The first value is the soul gem rate and the second the bless gem rate. A missing one
    // becomes 0, so those gems add nothing in CombinedValue.
    soulGemRate = rates.size() > 0 ? rates[0] : 0;
    blessGemRate = rates.size() > 1 ? rates[1] : 0;
    // The page size may come out as 0; OnListReply tests for that before it divides.
    soloPageItemCount = DataManager::GetGlobalValueValue(global_value_Id::TradeDisplayItemNumber);
    // These four lists do not depend on any reply, so they are built here once, while the type
    // table is rebuilt on each opening.
    GetItemQualityData();
    GetItemPhaseData();
    GetItemSellTypeData();
    GetItemPriceTypeData();
}

void TradeBackBuyView::GetItemQualityData() {
    itemQualityList.clear();
    // The entry for all qualities comes first, followed by the nine qualities, which makes ten
    // cells.
    itemQualityList.push_back(std::make_shared<ItemQualityData>(kTradeBackAllValues));
    for (uint32_t q = 0; q < kQualityCount; ++q) itemQualityList.push_back(std::make_shared<ItemQualityData>(q));
    Bind(itemQualityGrid, itemQualityList);
}

void TradeBackBuyView::GetItemPhaseData() {
    itemPhaseList.clear();
    // The list has no entry for all phases; that value comes from InitComponent when a sub type is
    // chosen.
    for (uint32_t p = 0; p < kPhaseCount; ++p) itemPhaseList.push_back(std::make_shared<ItemPhaseData>(static_cast<uint8_t>(p)));
    Bind(itemPhaseGrid, itemPhaseList);
    SizePanel(itemPhaseBg, kNarrowPanelWidth, itemPhaseList.size());
}

void TradeBackBuyView::GetItemSellTypeData() {
    itemSellTypeList.clear();
    // The values are the ones TradeBackSellTypeItemSlot has captions for, with 0 meaning all sell
    // types.
    for (uint8_t t : {0, 1, 2}) itemSellTypeList.push_back(std::make_shared<ItemSellTypeData>(t));
    Bind(itemSellTypeGrid, itemSellTypeList);
    SizePanel(itemSellTypeBg, kNarrowPanelWidth, itemSellTypeList.size());
}

void TradeBackBuyView::GetItemPriceTypeData() {
    itemPriceTypeList.clear();
    // Descending (0) is listed first, although InitComponent starts with ascending (1).
    for (uint8_t t : {0, 1}) itemPriceTypeList.push_back(std::make_shared<ItemPriceRankTypeData>(t));
    Bind(itemPriceTypeGrid, itemPriceTypeList);
    SizePanel(itemPriceTypeBg, kWidePanelWidth, itemPriceTypeList.size());
}

void TradeBackBuyView::OnOpen() {
    TableForm::OnOpen();
    GetItemTypeData();
}

void TradeBackBuyView::GetItemTypeData() {
    itemTypeList.clear();
    // Each table row becomes one record. Rows of the same big type share a category number and
    // name, which is how the table groups them: rows (2, 1) and (2, 3) both go under category 2.
    for (const auto& [key, row] : DBMgr::Instance().tblAuctionTab->GetHashTable()) {
        auto record = std::make_shared<TradeBackBuyData>();
        record->m_CategoryOfTable = static_cast<int32_t>(row.Big_Type);
        record->m_CategoryName = DataManager::GetTradeBackBigTabName(row.Big_Type);
        record->typeId = row.Big_Type;
        record->subType = row.Small_Type;
        itemTypeList.push_back(std::move(record));
    }
    if (CodeShare::UIItemTable* table = itemTypeTable.Get()) table->DataProvider(&itemTypeList);
}

void TradeBackBuyView::OnSelectSubType(const CodeShare::UIItemDataPtr& record) {
    // A record of another class, or a null one, gives null here and the selection is ignored.
    const auto* sub = dynamic_cast<const TradeBackBuyData*>(record.get());
    if (!sub) return;
    filterTypeId = sub->typeId;
    filterSubTypeId = sub->subType;
    // The reset must come before the request, which sends the filters and the page number as they
    // stand. It leaves the type and sub type just set alone.
    InitComponent();
    SendGetItemData();
}

void TradeBackBuyView::InitComponent() {
    // Quality and phase use the all-values marker, whereas the sell type uses 0 for all.
    filterQuality = kTradeBackAllValues;
    filterPhase = kTradeBackAllValues;
    filterSellType = 0;
    filterPriceRankType = 1;
    currPageNum = 1;
    plaf::SetText(itemQualityLbl, DataManager::GetText4UI(kTextQualityCaption));
    plaf::SetText(itemPhaseLbl, DataManager::GetText4UI(kTextPhaseCaption));
    plaf::SetText(itemSellTypeLbl, DataManager::GetText4UI(kTextSellTypeCaption));
    plaf::SetText(itemPriceTypeLbl, DataManager::GetText4UI(kTextPriceCaption));
    // From here on Requery asks for the plain list again, until a search reply has been read.
    isSearch = false;
}

void TradeBackBuyView::SendGetItemData() {
    GameSession* session = GameSession::Instance();
    // Without a session nothing is sent and the list on screen stays.
    if (!session) return;
    const plaf::Ref<TradeBackBuyView> self(this);
    // The last argument passed on to OnListReply is what tells a plain list from a search result.
    session->SendGetTradeBackItemList(filterTypeId, filterSubTypeId, filterQuality, filterPhase, filterSellType,
                                      filterPriceRankType, currPageNum, [self](NetBuffer& reply, int32_t err, bool) {
                                          if (TradeBackBuyView* view = self.Get()) view->OnListReply(reply, err, false);
                                      });
}

void TradeBackBuyView::SendSearchItem() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const plaf::InputField* input = searchInput.Get();
    const plaf::Ref<TradeBackBuyView> self(this);
    // Sends the same filters and page as the plain request, plus the typed text and the marked
    // qualities. A missing input field sends an empty text.
    session->SendSearchTradeBackItemList(filterTypeId, filterSubTypeId, filterQuality, filterPhase, filterSellType,
                                         filterPriceRankType, currPageNum, input ? input->Value() : std::string(),
                                         searchQualityList, [self](NetBuffer& reply, int32_t err, bool) {
                                             if (TradeBackBuyView* view = self.Get()) view->OnListReply(reply, err, true);
                                         });
}

void TradeBackBuyView::OnListReply(NetBuffer& reply, int32_t err, bool search) {
    // An error code leaves the list, the page count and isSearch unchanged.
    if (err != 0) return;
    // Everything is read before anything changes: a reply that does not decode, or an item
    // that cannot be made, leaves the view as it was.
    CodeShare::UIItemDataList offers;
    uint32_t total = 0, count = 0;
    // The two leading numbers need their own guard, since ReadOffers catches only the read errors
    // of the entries.
    try {
        total = reply.Read<uint32_t>();
        count = reply.Read<uint32_t>();
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("market offers did not decode: ") + e.what());
        return;
    }
    // The count widens from 32 bits unsigned to 64 bits signed, so even a very large one stays
    // positive and is not taken as "read to the end". The filter values tag each offer for its
    // cell.
    if (!AuctionEntry::ReadOffers(reply, count, filterTypeId, filterSubTypeId, offers)) return;
    // Set only after a readable search reply, so a failed search does not change what Requery
    // repeats.
    if (search) isSearch = true;
    // Rounds up: 21 offers at 10 a page give (21 + 9) / 10 = 3 pages, and 20 give 2. A page size
    // of 0 gives 0 pages instead of a division by zero.
    maxPageNum = soloPageItemCount == 0 ? 0 : (total + soloPageItemCount - 1) / soloPageItemCount;
    ShowPage();
    // The offers move into the member before binding, because the local list ends with this call.
    itemDisplayList = std::move(offers);
    Bind(itemDisplayGrid, itemDisplayList);
    // Only a plain list lays the grid out again; a search result leaves that step out.
    if (!search)
        if (CodeShare::UIItemGrid* grid = itemDisplayGrid.Get()) grid->Reposition();
}

void TradeBackBuyView::ShowPage() {
    plaf::SetText(pageNumLbl, StringBuilderManager::Format(kPageFormat, currPageNum, maxPageNum));
}

// Used after a filter change or a purchase, so the player stays in the kind of list being viewed.
void TradeBackBuyView::Requery() {
    if (isSearch) SendSearchItem();
    else SendGetItemData();
}

void TradeBackBuyView::OnSelectItemQualityType(CodeShare::UIItemSlot* cell) {
    const auto record = RecordOf<ItemQualityData>(cell);
    if (!record) return;
    filterQuality = record->itemQuality;
    // Uses the same caption function as the quality cells, so the button repeats the text of the
    // chosen cell.
    plaf::SetText(itemQualityLbl, AuctionFilters::QualityName(filterQuality));
    // The panel closes before the request goes out and does not wait for the reply.
    plaf::SetActive(itemQualityPanel, false);
    Requery();
}

void TradeBackBuyView::OnSelectItemPhase(CodeShare::UIItemSlot* cell) {
    const auto record = RecordOf<ItemPhaseData>(cell);
    if (!record) return;
    // The 8-bit phase widens to the 32-bit filter, so a picked phase cannot equal the all-values
    // marker.
    filterPhase = record->itemPhase;
    plaf::SetActive(itemPhasePanel, false);
    Requery();
}

void TradeBackBuyView::OnSelectItemSellType(CodeShare::UIItemSlot* cell) {
    const auto record = RecordOf<ItemSellTypeData>(cell);
    if (!record) return;
    filterSellType = record->itemSellType;
    plaf::SetActive(itemSellTypePanel, false);
    Requery();
}

void TradeBackBuyView::OnSelectItemPriceType(CodeShare::UIItemSlot* cell) {
    const auto record = RecordOf<ItemPriceRankTypeData>(cell);
    if (!record) return;
    filterPriceRankType = record->rankType;
    plaf::SetActive(itemPriceTypePanel, false);
    Requery();
}

void TradeBackBuyView::OnClickNextPage() {
    // On the last page nothing is sent. The page label is redrawn by OnListReply, not here.
    if (currPageNum < maxPageNum) {
        ++currPageNum;
        SendGetItemData();
    } else {
        currPageNum = maxPageNum;
    }
}

void TradeBackBuyView::OnClickPreviousPage() {
    if (currPageNum > 1) {
        --currPageNum;
        SendGetItemData();
    } else {
        // This also lifts the page from the 0 that FilterBuyItem leaves.
        currPageNum = 1;
    }
}

void TradeBackBuyView::OnClickOpenSearchPanel() {
    // The chosen qualities are emptied together with the cells, whose OnReset turns their marks
    // off, so both start from nothing chosen.
    searchQualityList.clear();
    searchList.clear();
    plaf::SetActive(searchPanel, true);
    // There is no entry for all qualities here, since several can be marked at once.
    for (uint32_t q = 0; q < kQualityCount; ++q) searchList.push_back(std::make_shared<ItemQualityData>(q));
    Bind(searchGrid, searchList);
}

void TradeBackBuyView::OnSelectSearchItem(CodeShare::UIItemSlot* cell) {
    const auto record = RecordOf<ItemQualityData>(cell);
    if (!record) return;
    // Works as a toggle: clicking qualities 3, 5 and 3 again leaves only 5. The cell flips its own
    // mark on each click, which keeps the picture and this list in step.
    const auto found = std::find(searchQualityList.begin(), searchQualityList.end(), record->itemQuality);
    if (found == searchQualityList.end()) searchQualityList.push_back(record->itemQuality);
    else searchQualityList.erase(found);
}

void TradeBackBuyView::OnClickCancelSearch() {
    plaf::SetActive(searchPanel, false);
    searchQualityList.clear();
}

void TradeBackBuyView::OnClickSearch() {
    plaf::SetActive(searchPanel, false);
    const plaf::InputField* input = searchInput.Get();
    // A search needs both some text and at least one marked quality. The panel has already closed
    // by then, so an incomplete search just ends.
    if (!input || input->Value().empty() || searchQualityList.empty()) return;
    SendSearchItem();
}

void TradeBackBuyView::OnSelectItem(CodeShare::UIItemSlot* cell) {
    const auto offer = RecordOf<TradeBackItemData>(cell);
    if (!offer) return;
    // The shared pointer keeps the offer alive while the panel is open, even if a new reply
    // replaces the display list.
    selectItemData = offer;
    plaf::SetActive(buyItemPanel, true);
    const Auction& record = offer->BaseData();
    plaf::SetText(buyBlessGemLbl, std::to_string(record.blessingGemNum));
    plaf::SetText(buySoulGemLbl, std::to_string(record.soulGemNum));
    plaf::SetText(buyGoldLbl, std::to_string(record.price));
    // The purchase grid needs a list of the general item data type, so the pointers are copied
    // over; the items themselves are shared with the offer.
    buyItemList.assign(offer->itemList.begin(), offer->itemList.end());
    Bind(buyItemGrid, buyItemList);
}

void TradeBackBuyView::OnClickConfirmBuyItem() {
    // Confirming without a chosen offer does nothing.
    if (!selectItemData) return;
    plaf::SetActive(buyItemPanel, false);
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const plaf::Ref<TradeBackBuyView> self(this);
    // The purchase names the offer by its record id alone.
    session->SendTradeBackBuyItem(selectItemData->BaseData().Id, [self](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        // The size is checked first because reading past the end throws, and nothing in this
        // callback would catch it.
        if (reply.ReadableSize() < static_cast<int>(sizeof(uint32_t))) {
            plaf::Log::Error("market purchase reply too short");
            return;
        }
        // The value is read to move past it and is not used.
        reply.Read<uint32_t>();
        // Asks for the list again, so the view shows the offers as they stand after the purchase.
        if (TradeBackBuyView* view = self.Get()) view->Requery();
    });
}

void TradeBackBuyView::OnClickCancelBuyItem() { plaf::SetActive(buyItemPanel, false); }

void TradeBackBuyView::FilterItem() {
    // Both lists are emptied before the refresh, so the display grid is bound to an empty list.
    itemDisplayList.clear();
    itemList.clear();
    RefreshDisplayItemData();
}

void TradeBackBuyView::FilterBuyItem() {
    FilterItem();
    // The label then reads "0/0" until a reply brings new numbers.
    currPageNum = 0;
    maxPageNum = 0;
    ShowPage();
}

void TradeBackBuyView::SearchItem() {
    // Goes further than FilterBuyItem by also forgetting the marked qualities.
    FilterBuyItem();
    searchQualityList.clear();
}

void TradeBackBuyView::RefreshDisplayItemData() {
    // Copies the list instead of moving it, so itemList keeps its entries and only the pointers
    // are duplicated.
    itemDisplayList = itemList;
    Bind(itemDisplayGrid, itemDisplayList);
}

// Turns an offer's three prices into one number for comparison. With rates of 10 and 50, a price
// of 100 plus 2 soul gems and 1 bless gem gives 100 + 20 + 50 = 170.
uint64_t TradeBackBuyView::CombinedValue(const TradeBackItemData& offer) const {
    const Auction& record = offer.BaseData();
    const uint32_t gems = record.soulGemNum * soulGemRate + record.blessingGemNum * blessGemRate;
    return record.price + gems;
}

bool TradeBackBuyView::ItemListLowToHighSort(const TradeBackItemData& a, const TradeBackItemData& b) const {
    // Offers of equal value compare false in both directions, here and in the opposite order
    // below, as a sort needs.
    return CombinedValue(a) < CombinedValue(b);
}

bool TradeBackBuyView::ItemListHighToLowSort(const TradeBackItemData& a, const TradeBackItemData& b) const {
    return CombinedValue(a) > CombinedValue(b);
}

bool TradeBackBuyView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Click = void (TradeBackBuyView::*)();
    // Messages that need no sender are looked up by name, so a new click takes one row here and
    // one member function.
    static constexpr std::pair<std::string_view, Click> kClicks[] = {
        {"OnClickNextPage", &TradeBackBuyView::OnClickNextPage},
        {"OnClickPreviousPage", &TradeBackBuyView::OnClickPreviousPage},
        {"OnClickOpenSearchPanel", &TradeBackBuyView::OnClickOpenSearchPanel},
        {"OnClickCancelSearch", &TradeBackBuyView::OnClickCancelSearch},
        {"OnClickSearch", &TradeBackBuyView::OnClickSearch},
        {"OnClickConfirmBuyItem", &TradeBackBuyView::OnClickConfirmBuyItem},
        {"OnClickCancelBuyItem", &TradeBackBuyView::OnClickCancelBuyItem},
        {"FilterItem", &TradeBackBuyView::FilterItem},
        {"FilterBuyItem", &TradeBackBuyView::FilterBuyItem},
        {"SearchItem", &TradeBackBuyView::SearchItem},
    };
    for (const auto& [name, click] : kClicks)
        if (message == name) {
            (this->*click)();
            return true;
        }
    struct Panel {
        std::string_view open, close;
        plaf::Ref<plaf::GameObject> TradeBackBuyView::*panel;
    };
    // Each filter panel has one message to open it and one to close it. The member pointer lets a
    // single loop serve all five.
    static const Panel kPanels[] = {
        {"OnClickSelectItemType", "OnClickCloseItemTypePanel", &TradeBackBuyView::itemTypePanel},
        {"OnClickSelectItemQuality", "OnClickCloseItemQualityPanel", &TradeBackBuyView::itemQualityPanel},
        {"OnClickSelectItemPhase", "OnClickCloseItemPhasePanel", &TradeBackBuyView::itemPhasePanel},
        {"OnClickSelectSellType", "OnClickCloseSellTypePanel", &TradeBackBuyView::itemSellTypePanel},
        {"OnClickSelectPriceRank", "OnClickClosePriceRankPanel", &TradeBackBuyView::itemPriceTypePanel},
    };
    for (const Panel& p : kPanels) {
        if (message != p.open && message != p.close) continue;
        const bool open = message == p.open;
        plaf::SetActive(this->*p.panel, open);
        // Only the quality grid is laid out and scrolled back on opening, and this happens after
        // its panel has been switched on.
        if (open && p.panel == &TradeBackBuyView::itemQualityPanel)
            if (CodeShare::UIItemGrid* grid = itemQualityGrid.Get()) {
                grid->Reposition();
                grid->ResetScrollViewPosition();
            }
        return true;
    }
    // A message found in neither table is reported as not handled.
    return false;
}
