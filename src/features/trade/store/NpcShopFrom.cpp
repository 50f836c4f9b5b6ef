/*
 * Runs a shop window with two halves: a goods grid with a buy view, and the hero's bag pages, from
 * which picked items are sold in one batch. The goods list is rebuilt on the sell list events;
 * choosing an entry fills the count entry and the detail text and flips the buy view. In batch
 * mode, clicks on bag cells collect slots in m_itemGroup, which goes out in one session message,
 * after a question if a picked item counts as rare. Each bag refresh makes new cell entries and so
 * also resets the selection and the sale mode. Button presses arrive by name in ReceiveUiMessage.
 */
#include "features/trade/store/NpcShopFrom.h"

#include <algorithm>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/ObjGUID.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "features/items/windows/ItemPageGrid.h"
#include "features/trade/store/GoodsBuying.h"
#include "features/trade/store/NpcShopItemSlot.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

// Indexes into m_equipSellPromptLevel; each use checks the list's size first, so a shorter list
// just drops that forge test.
constexpr size_t kEquipPromptLevel = 0, kWingPromptLevel = 1;

// Keeps empty parts and returns at least one part: "a||b" gives "a", "" and "b", and an empty text
// gives one empty part.
std::vector<std::string> SplitAtBar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1) parts.push_back(text.substr(start, bar - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

void NpcShopFrom::Awake() {
    TableForm::Awake();
    // The callbacks hold this Ref and resolve it at each call, so one that runs when the form
    // can't be reached does nothing.
    const plaf::Ref<NpcShopFrom> self(this);
    if (CodeShare::UIItemGrid* grid = m_itemGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (NpcShopFrom* form = self.Get()) form->OnSelectGoods(cell);
        };
    if (CodeShare::UIItemGrid* grid = bagItemGrid.Get()) {
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (NpcShopFrom* form = self.Get()) form->OnClickItemGrid(cell);
        };
        grid->_OnSelectChange = [self](CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
            if (NpcShopFrom* form = self.Get()) form->OnBagGridSelectChange(select, unselect);
        };
        ItemPageGrid::OnDragFinished(grid, *this, [self] {
            if (NpcShopFrom* form = self.Get()) form->onDragFinished();
        });
    }
    m_equipSellPromptLevel = DataManager::GetGlobalValueU32Vals(global_value_Id::EquipSellPromptLevel);
}

void NpcShopFrom::OnDestroyed() {
    if (CodeShare::UIItemGrid* grid = m_itemGrid.Get()) grid->_OnSelect = nullptr;
    if (CodeShare::UIItemGrid* grid = bagItemGrid.Get()) {
        grid->_OnSelect = nullptr;
        grid->_OnSelectChange = nullptr;
    }
    TableForm::OnDestroyed();
}

void NpcShopFrom::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Cleared before the argument is looked at, so opening without a text doesn't keep the
    // previous shop's parts. With "3|12", m_args[1] is "12", the part RefreshItemGrid filters by.
    m_args.clear();
    if (const std::string* text = p ? CodeShare::ArgAs<std::string>(p->mArg0) : nullptr) m_args = SplitAtBar(*text);
}

void NpcShopFrom::OnOpen() {
    TableForm::OnOpen();
    if (zov_StoreMgr* store = Hero::Instance().store()) store->RefreshStoreItem();
    plaf::SetActive(m_buyView, false);
    GetItemData();
    InitBagItemSellBtn();
}

void NpcShopFrom::OnClose() {
    TableForm::OnClose();
    // ResfreshItemData leaves this shared flag false; closing sets it to true again, so a
    // refresh's setting doesn't outlast the window.
    Icon3DModel::ResetRenderer = true;
}

void NpcShopFrom::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::RefreshNormalSellList || args.Type == MPETypes::RefreshSpecialSellList) {
        RefreshItemGrid();
    } else if (args.Type == MPETypes::OnItemHandler) {
        RefreshCostGold();
        // This ends in InitBagItemSellBtn, so an item event during batch selection drops the picks
        // and leaves batch mode.
        ResfreshItemData();
    }
}

// --- goods ---

bool NpcShopFrom::GetCreate(const stShopItem& entry, const std::vector<uint32_t>& careers) {
    // The item is made only to learn whether the goods resolve and which class they have. The
    // career list binds equipment alone, and an empty list admits everyone: with careers 1 and 3,
    // a hero of career 2 misses the equipment but still sees other goods.
    const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(entry.m_itemId, 0);
    if (!item) return false;
    if (static_cast<ItemClass>(item->GetItemClass()) != ItemClass::Equip || careers.empty()) return true;
    const auto career = static_cast<uint32_t>(Hero::Instance().Career());
    return std::find(careers.begin(), careers.end(), career) != careers.end();
}

void NpcShopFrom::RefreshItemGrid() {
    mGoods.clear();
    const std::string* sub = m_args.size() > 1 ? &m_args[1] : nullptr;
    // The sub type is compared as text, so "07" would not match 7. Without a second argument part
    // the list stays empty, and the grid is still bound to it.
    if (const zov_StoreMgr* store = Hero::Instance().store(); store && sub)
        for (const auto& [goodsId, entry] : store->m_fixedStore.m_NpcShopProtoData)
            if (entry && std::to_string(entry->m_SubType) == *sub && GetCreate(*entry, entry->m_itemCareerList)) mGoods.push_back(entry);
    CodeShare::UIItemGrid* grid = m_itemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&mGoods);
    grid->SelectItemSlot<NpcShopItemSlot>(0);
    // Hidden after the selection, because ShowItemDetails flips the view: if selecting slot 0 gets
    // there, an earlier hide would be undone.
    plaf::SetActive(m_buyView, false);
    grid->ResetScrollViewPosition();
}

void NpcShopFrom::OnSelectGoods(CodeShare::UIItemSlot* cell) {
    auto* slot = dynamic_cast<NpcShopItemSlot*>(cell);
    if (!slot) return;
    if (const auto entry = slot->GetItemData<stShopItem>()) ShowItemDetails(entry);
}

void NpcShopFrom::ShowItemDetails(const std::shared_ptr<stShopItem>& entry) {
    if (!entry) return;
    // Emptied first, so goods whose display item can't be made show their name without the
    // previous goods' text.
    plaf::SetText(m_itemDes, "");
    mCurShopItemData = entry;
    GoodsBuying::PrepareCountEntry(m_shopCount.Get(), *entry);
    // Must come before Build, which works on the item remembered here.
    const bool made = mDetail.SetProperty(*entry);
    plaf::SetText(m_buyItemName, DataManager::GetItemName(entry->m_itemId));
    if (!made) return;
    plaf::SetText(m_itemDes, mDetail.Build(*entry));
    if (plaf::GameObject* panel = m_buyView.Get()) panel->SetActive(!panel->ActiveSelf());
}

void NpcShopFrom::OnBuy() { GoodsBuying::Buy(mCurShopItemData, m_input.Get()); }

void NpcShopFrom::OnClickCloseBuyView() { plaf::SetActive(m_buyView, false); }

void NpcShopFrom::RefreshCostGold() { GoodsBuying::RefreshCostGold(m_shopCount.Get()); }

// --- the bag pages ---

void NpcShopFrom::FillBag(bool keepPage) {
    // While this is set OnClickItemGrid ignores clicks, so rebinding the cells can't change the
    // sale selection.
    mBinding = true;
    bagItemList.clear();
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    const uint32_t capacity = storage ? storage->GetBagWalkEnd() : 0;
    // Empty bag slots are skipped, so items move together: with capacity 5 and items in slots 0
    // and 3, entries 0 and 1 hold the items and 2 to 4 are blanks. A list index is therefore not a
    // bag slot. Without storage the capacity is 0 and the loop never touches the null pointer.
    for (uint32_t slot = 0; slot < capacity; ++slot)
        if (std::shared_ptr<Item> item = storage->GetBagItem(slot))
            bagItemList.push_back(std::make_shared<xiuliData>(false, ObjGUID(), std::move(item), true));
    for (size_t n = bagItemList.size(); n < capacity; ++n) bagItemList.push_back(std::make_shared<CodeShare::UIItemData>());
    CodeShare::UIItemGrid* grid = bagItemGrid.Get();
    maxPage = ItemPageGrid::BindPages(grid, bagItemList);
    // The page index has to be reset before BindMarkers reads it; a refresh with keepPage leaves
    // both page and scroll position alone.
    if (!keepPage) {
        if (grid) grid->ResetScrollViewPosition();
        currentPageIndex = 0;
    }
    ItemPageGrid::BindMarkers(selectItemGrid.Get(), maxPage, currentPageIndex);
    mBinding = false;
}

void NpcShopFrom::GetItemData() { FillBag(false); }

void NpcShopFrom::ResfreshItemData() {
    Icon3DModel::ResetRenderer = false;
    FillBag(true);
    InitBagItemSellBtn();
}

// Puts the window in the state without a selection: m_batchSellBtn is shown while nothing is
// picked and m_batchSellBtnT takes its place from the first pick on.
void NpcShopFrom::InitBagItemSellBtn() {
    m_itemGroup.clear();
    plaf::SetActive(m_sellSpr, false);
    plaf::SetActive(m_batchSellSpr, false);
    plaf::SetActive(m_batchSellBtn, true);
    plaf::SetActive(m_batchSellBtnT, false);
    isSellItem = false;
    isBatchSellItem = false;
    IsRarityProp = false;
}

void NpcShopFrom::OnBagGridSelectChange(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    ItemPageGrid::Spin(select, true);
    // When the same cell is reported as both, stopping it would end the spin just started.
    if (unselect && unselect != select) ItemPageGrid::Spin(unselect, false);
}

void NpcShopFrom::onDragFinished() {
    if (ItemPageGrid::SnapAfterDrag(bagItemGrid.Get(), currentPageIndex, maxPage))
        if (CodeShare::UIItemGrid* markers = selectItemGrid.Get()) markers->SelectItemSlot(currentPageIndex);
}

// --- batch sale ---

void NpcShopFrom::OnClickBatchSellBtn() {
    if (isSellItem) return;
    if (isBatchSellItem) {
        isBatchSellItem = false;
        plaf::SetActive(m_batchSellSpr, false);
        return;
    }
    isSellItem = false;
    isBatchSellItem = true;
    plaf::SetActive(m_sellSpr, false);
    plaf::SetActive(m_batchSellSpr, true);
}

// Called after the entry's marks and m_itemGroup are updated, so listeners find the finished
// selection.
void NpcShopFrom::SelectionChanged() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::REFRESH_BAG_SELECT_ITEM);
}

void NpcShopFrom::OnClickItemGrid(CodeShare::UIItemSlot* cell) {
    if (mBinding || !cell || !isBatchSellItem) return;
    const std::shared_ptr<xiuliData> entry = cell->GetItemData<xiuliData>();
    // The blanks that FillBag pads with carry no item and are turned away here.
    if (!entry || !entry->_data) return;
    m_bagItem = entry;
    const Item& item = *entry->_data;
    const uint32_t slot = item.GetItemSlot();
    // One call both tests and removes the pick, so a second click on a cell deselects it. A stack
    // of 20 in slot 7 is stored as 7 -> 20 by the first click and erased by the second.
    if (m_itemGroup.erase(slot) != 0) {
        entry->isSelectItem = false;
        entry->isShowTips = false;
        if (m_itemGroup.empty()) {
            plaf::SetActive(m_batchSellBtn, true);
            plaf::SetActive(m_batchSellBtnT, false);
            plaf::SetActive(m_batchSellSpr, false);
            // Removing the last pick also ends batch mode. The refresh replaces the bag entries,
            // but the local `entry` keeps the clicked one alive.
            ResfreshItemData();
        }
        SelectionChanged();
        return;
    }
    GetItemClass(item);
    // Keyed by the item's own bag slot, not its grid position, and always with the full stack
    // amount.
    m_itemGroup[slot] = item.GetItemAmount();
    entry->isSelectItem = true;
    entry->isShowTips = false;
    plaf::SetActive(m_batchSellBtn, false);
    plaf::SetActive(m_batchSellBtnT, true);
    SelectionChanged();
}

// The limit is inclusive: were it 9, a forge level of 9 would count as rare, while 8 would still
// depend on the row's flag.
bool NpcShopFrom::EquipIsRarityProp(const Item& item) const {
    if (m_equipSellPromptLevel.size() > kEquipPromptLevel && item.GetItemEquipForgeLevel() >= m_equipSellPromptLevel[kEquipPromptLevel])
        return true;
    return ItemIsRarityProp(item);
}

bool NpcShopFrom::WingIsRarityProp(const Item& item) const {
    const inst_item_prop* prop = item.GetItemProp().get();
    if (prop && m_equipSellPromptLevel.size() > kWingPromptLevel && prop->itemWingForgeLevel >= m_equipSellPromptLevel[kWingPromptLevel])
        return true;
    return ItemIsRarityProp(item);
}

bool NpcShopFrom::ItemIsRarityProp(const Item& item) {
    const ItemPrototype* proto = item.GetItemProto();
    return proto && proto->itemFlags.isRarityProp;
}

void NpcShopFrom::GetItemClass(const Item& item) {
    // One rare item is enough for the whole batch, so later picks aren't tested. The flag stays
    // set until the selection is reset as a whole; deselecting a single item doesn't lower it.
    if (IsRarityProp) return;
    switch (static_cast<ItemClass>(item.GetItemClass())) {
    case ItemClass::Wing: IsRarityProp = WingIsRarityProp(item); break;
    case ItemClass::Equip: IsRarityProp = EquipIsRarityProp(item); break;
    default: IsRarityProp = ItemIsRarityProp(item); break;
    }
}

void NpcShopFrom::OnClickBatchSellBtnT() {
    if (m_itemGroup.empty() && !isBatchSellItem) return;
    if (IsRarityProp) {
        ItemPopMsgBox();
        // Leaves before the clearing below, since the question's callback still has to send
        // m_itemGroup.
        return;
    }
    SendItem();
    ClearSelectedStatus();
}

void NpcShopFrom::ItemPopMsgBox() {
    const plaf::Ref<NpcShopFrom> self(this);
    // Both answers clear the selection; only the first sends it, and it must send before clearing
    // because ClearSelectedStatus empties the map.
    TipsShared::AskBeforeSelling(
        [self] {
            if (NpcShopFrom* form = self.Get()) {
                form->SendItem();
                form->ClearSelectedStatus();
            }
        },
        [self] {
            if (NpcShopFrom* form = self.Get()) form->ClearSelectedStatus();
        });
}

void NpcShopFrom::SendItem() {
    if (GameSession* session = GameSession::Instance()) session->SendMeltItem(m_itemGroup);
}

void NpcShopFrom::ClearSelectedStatus() {
    m_itemGroup.clear();
    plaf::SetActive(m_batchSellBtnT, false);
    plaf::SetActive(m_batchSellBtn, true);
    isBatchSellItem = false;
    plaf::SetActive(m_batchSellSpr, false);
    IsRarityProp = false;
    ResfreshItemData();
}

// Names must match exactly; false tells the caller that the message is none of those handled here.
bool NpcShopFrom::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnBuy") OnBuy();
    else if (message == "OnClickCloseBuyView") OnClickCloseBuyView();
    else if (message == "OnClickSellBtn") OnClickSellBtn();
    else if (message == "OnClickBatchSellBtn") OnClickBatchSellBtn();
    else if (message == "OnClickBatchSellBtnT") OnClickBatchSellBtnT();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}
