/*
 * Turns input stones from one bag slot into product items through a request to the server.
 * Scanning the bag loads the recipe and lists the usable stacks; choosing an input stack opens a
 * count panel, and confirming it reserves that many pieces. Reservations live in two lists,
 * m_storeItemList for what the store shows and sends and m_bagItemList for what the bag list must
 * subtract, and they are filled and cleared together. Extract checks store and gold, then sends
 * slot and count. A successful reply shows the result, clears both lists and rescans the bag,
 * which may highlight the grown product stack.
 */
#include "features/growth/special/RefineStoneFrom.h"

#include <string>

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/ChequeType.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "net/GrowthMessages.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/ScrollViewLookup.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kRateText = 12103;      // the success rate's caption
constexpr uint32_t kNothingStored = 15803;
constexpr uint32_t kGoldShort = 15807;
constexpr uint32_t kUsedText = 15808;      // "used {0}"
constexpr uint32_t kMadeText = 13049;      // "made {0}"
constexpr uint32_t kBoxButton = 7525;
// Where the bag list glides back to after every drag.
constexpr float kBagRestX = 110;

uint32_t TypeOf(const Item& item) { return item.GetItemTypeID(); }

// Three pieces of an item give its name followed by X3.
std::string NameAndCount(uint32_t itemTypeId, uint32_t count) {
    return StringBuilderManager::Concat(DataManager::GetItemName(itemTypeId), "X", std::to_string(count));
}

} // namespace

// Null without a bag grid, and callers have to expect that.
plaf::ScrollView* RefineStoneFrom::BagScrollView() const {
    CodeShare::UIItemGrid* grid = bagItemGrid.Get();
    return grid ? CodeShare::FindParentScrollView(*grid->GetGameObject()) : nullptr;
}

void RefineStoneFrom::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    const ObjGUID* npc = p ? CodeShare::ArgAs<ObjGUID>(p->mArg0) : nullptr;
    // Without an argument the id is reset to an empty one, so a reopened window doesn't keep the
    // NPC of its last opening.
    pCreaturId = npc ? *npc : ObjGUID{};
}

void RefineStoneFrom::OnOpen() {
    TableForm::OnOpen();
    InitData();
    if (CodeShare::UIItemGrid* grid = bagItemGrid.Get()) grid->AutoSelect(false);
    SetSelectHandlers(true);
    if (plaf::ScrollView* view = BagScrollView()) {
        // Set on each opening: one call-back, however often the pooled window opens.
        view->onDragFinished.clear();
        view->onDragFinished.push_back([ref = plaf::Ref<RefineStoneFrom>(this)] {
            if (RefineStoneFrom* w = ref.Get()) w->onDragFinishedBagItem();
        });
    }
}

// The lists hold shared pointers to items, so clearing them releases those and lets the next
// opening start with nothing reserved and no earlier product counts.
void RefineStoneFrom::OnClose() {
    TableForm::OnClose();
    m_storeItemList.clear();
    m_bagItemList.clear();
    m_bagItemFormerlyList.clear();
    targetSoltId = 0;
    SetSelectHandlers(false);
}

// Sets or clears the selection call-back of all three grids; a grid that is not there is skipped.
void RefineStoneFrom::SetSelectHandlers(bool on) {
    auto hook = [this, on](const plaf::Ref<CodeShare::UIItemGrid>& grid, void (RefineStoneFrom::*handler)(CodeShare::UIItemSlot*)) {
        CodeShare::UIItemGrid* g = grid.Get();
        if (!g) return;
        if (!on) {
            g->_OnSelect = nullptr;
            return;
        }
        g->_OnSelect = [ref = plaf::Ref<RefineStoneFrom>(this), handler](CodeShare::UIItemSlot* slot) {
            if (RefineStoneFrom* w = ref.Get()) (w->*handler)(slot);
        };
    };
    hook(bagItemGrid, &RefineStoneFrom::OnSelectItem);
    hook(leftTopIconGrid, &RefineStoneFrom::OnleftTopSelectItem);
    hook(leftDownIconGrid, &RefineStoneFrom::OnleftDownSelectItem);
}

// The order matters: the bag scan fills targetPropsId and createPropsId, which the two calls after
// it draw. InitStoreWindow precedes the scan because the scan may switch to the store view itself.
void RefineStoneFrom::InitData() {
    InitStoreWindow();
    ResetHaveItemDate();
    GetLeftTopData();
    GetLeftDownData();
}

void RefineStoneFrom::InitStoreWindow() {
    plaf::SetActive(tooltip, true);
    if (CodeShare::UIItemGrid* grid = leftDownIconGrid.Get()) grid->GetGameObject()->SetActive(false);
}

void RefineStoneFrom::ShowStoreWindow() {
    plaf::SetActive(tooltip, false);
    if (CodeShare::UIItemGrid* grid = leftDownIconGrid.Get()) grid->GetGameObject()->SetActive(true);
}

void RefineStoneFrom::ResetHaveItemDate() {
    CodeShare::UIItemGrid* grid = bagItemGrid.Get();
    CodeShare::UIItemDataList scratch;
    CodeShare::UIItemDataList& list = grid ? grid->InitDataProvider() : scratch;
    // Raised again by ListBagItem for an input stack that still has free pieces.
    m_demandState = false;
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    if (storage) storage->ForeachItem(ItemSlotType::ItemSlotBagType, [&](const ItemStorage::ItemPtr& item) { ScanBagItem(item, list); });
    if (list.empty() && storage) list.resize(storage->GetBankCapacity() / 2);
    // No free input stone is left, either because the bag has none or because all are reserved, so
    // the store view replaces the tooltip.
    if (!m_demandState) ShowStoreWindow();
    // Cleared after the scan, so counts are compared for a highlight only in the first scan after
    // a successful refining.
    m_getItemState = false;
    if (!grid) return;
    const int perPage = grid->SinglePageCount();
    // Rounds up: 25 entries at 12 per page give (25 + 11) / 12 = 3 pages, and the fill value below
    // becomes 36. A page size of 0 counts as one page and avoids the division.
    maxPageInBag = perPage > 0 ? static_cast<int32_t>((list.size() + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage)) : 1;
    grid->AutoFillNullObj = perPage * maxPageInBag;
    grid->DataProvider(&list);
    grid->ResetScrollViewPosition();
}

// Tests one bag item against the rows of the gem table and lists it as input or product. The
// recipe fields are set whether or not the item matches, so any item in the bag is enough to load
// them.
void RefineStoneFrom::ScanBagItem(const std::shared_ptr<Item>& item, CodeShare::UIItemDataList& list) {
    if (!item) return;
    for (const auto& [key, row] : DBMgr::Instance().tblGemProcess->GetHashTable()) {
        if (TypeOf(*item) == row.demandProps || TypeOf(*item) == row.getProps) ListBagItem(row.demandProps, item, list);
        targetPropsId = row.demandProps;
        createPropsId = row.getProps;
        nowGoldCost = row.goldCost;
        nowprobability = row.probability;
    }
}

// Lists what is left of a stack after reservations. An input stack raises m_demandState; a product
// stack is compared with the count last seen in its slot.
void RefineStoneFrom::ListBagItem(uint32_t demandProps, const std::shared_ptr<Item>& item, CodeShare::UIItemDataList& list) {
    const uint32_t count = item->GetItemCount();
    const uint32_t reserved = GetReadyStoreItemCount(*item);
    // Held at 0, since an unsigned difference would wrap to a huge number if the stack had shrunk
    // below its reservation.
    const uint32_t remaining = count > reserved ? count - reserved : 0;
    // A fully reserved stack is not listed and doesn't raise m_demandState.
    if (remaining == 0) return;
    bool highlight = false;
    if (TypeOf(*item) == demandProps) {
        m_demandState = true;
    } else {
        const uint32_t slot = item->GetItemSlot();
        if (m_getItemState) {
            // A slot seen before is highlighted when its count changed, say from 7 to 9. A new
            // slot is highlighted when it holds a single piece, and the first product stack of all
            // when no earlier counts exist.
            auto earlier = m_bagItemFormerlyList.find(slot);
            if (m_bagItemFormerlyList.empty()) highlight = true;
            else if (earlier != m_bagItemFormerlyList.end()) highlight = earlier->second != count;
            else highlight = count == 1;
        }
        // Written in ordinary scans too, so a count from before the refining is there to compare
        // with.
        m_bagItemFormerlyList[slot] = count;  // one latest count per slot
    }
    auto record = std::make_shared<ReStoneItemBagData>();
    record->item = item;
    record->itemCount = remaining;
    // m_getItemIsResult is true only when the last refining made something, so one that yields
    // nothing highlights no stack.
    record->targetPropsState = highlight && m_getItemIsResult;
    list.push_back(std::move(record));
}

void RefineStoneFrom::GetLeftTopData() {
    CodeShare::UIItemGrid* grid = leftTopIconGrid.Get();
    if (!grid) return;
    CodeShare::UIItemDataList& list = grid->InitDataProvider();
    if (auto record = Item::CreateGameItemData(createPropsId, 1, false, true, static_cast<uint32_t>(-1))) list.push_back(record);
    grid->DataProvider(&list);
}

// The store's resting state: one input stone as a sample, with gold and rate at zero until
// something is stored.
void RefineStoneFrom::GetLeftDownData() {
    if (CodeShare::UIItemGrid* grid = leftDownIconGrid.Get()) {
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        if (auto record = Item::CreateGameItemData(targetPropsId, 1, false, true, static_cast<uint32_t>(-1))) list.push_back(record);
        grid->DataProvider(&list);
    }
    ShowGoldAndRate("0", StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kRateText), {FormatArg("0%")}, "refine rate text"));
}

void RefineStoneFrom::ShowGoldAndRate(const std::string& gold, const std::string& rate) {
    plaf::SetText(nedGoldCount, gold);
    plaf::SetText(sucrateText, rate);
}

// Redraws the store after a change to m_storeItemList. The count starts from the first input stack
// in the bag and is replaced by the stored amount when there is an entry for the input stone.
void RefineStoneFrom::ResetLeftDownData() {
    CodeShare::UIItemGrid* grid = leftDownIconGrid.Get();
    CodeShare::UIItemDataList scratch;
    CodeShare::UIItemDataList& list = grid ? grid->InitDataProvider() : scratch;
    uint32_t count = 0;
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage())
        if (ItemStorage::ItemPtr first = storage->GetItem4ItemTypeID(targetPropsId, 0)) count = first->GetItemCount();
    for (const Stack& stored : m_storeItemList) {
        if (stored.first && TypeOf(*stored.first) == targetPropsId) count = stored.second;
        if (auto record = Item::CreateGameItemData(targetPropsId, count, false, true, static_cast<uint32_t>(-1))) list.push_back(record);
    }
    if (grid) grid->DataProvider(&list);
    // Gold is charged per stone: 15 stored at 200 each make 3000. OnClickExtract compares this
    // total with the hero's gold.
    overGoldCost = count * nowGoldCost;
    // The probability is a fraction, so 0.25 becomes 25 before the percent sign.
    ShowGoldAndRate(std::to_string(overGoldCost), StringBuilderManager::FormatArgsOrKeep(
        "{0}{1}% ", {FormatArg(TextHooks::ClientText(kRateText)), FormatArg(nowprobability * 100.0f)}, "refine rate text"));
}

// Adds up the reservations that carry this item's guid; an item without one gives 0.
uint32_t RefineStoneFrom::GetReadyStoreItemCount(const Item& item) const {
    uint32_t reserved = 0;
    for (const Stack& r : m_bagItemList)
        if (r.first && r.first->GetGuid() == item.GetGuid()) reserved += r.second;
    return reserved;
}

// Adds n pieces to both lists by merging: matching entries are erased while their counts are
// summed, then one entry goes back. With 5 stored, adding 3 leaves a single entry of 8. The store
// merges by item type, the bag side by the item object. The caller must have limited n to the free
// pieces.
void RefineStoneFrom::AddNeedStoreItem(const std::shared_ptr<Item>& item, uint32_t n) {
    uint32_t stored = n;
    uint32_t reserved = n;
    std::erase_if(m_storeItemList, [&](const Stack& s) {
        if (!s.first || TypeOf(*s.first) != TypeOf(*item)) return false;
        stored += s.second;
        return true;
    });
    std::erase_if(m_bagItemList, [&](const Stack& r) {
        if (r.first != item) return false;
        reserved += r.second;
        return true;
    });
    m_storeItemList.emplace_back(item, stored);
    m_bagItemList.emplace_back(item, reserved);
}

// The amount stored from the slot chosen last, or 0 when the store holds nothing from it; this is
// the count the request sends.
uint32_t RefineStoneFrom::GetItemBayCount() const {
    uint32_t n = 0;
    for (const Stack& s : m_storeItemList)
        if (s.first && s.first->GetItemSlot() == targetSoltId) n = s.second;
    return n;
}

void RefineStoneFrom::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    auto record = slot->GetItemData<ReStoneItemBagData>();
    if (!record) return;
    m_reStone = record->item;
    // Product stacks are listed in the bag as well, but only input stones can be stored.
    if (!m_reStone || TypeOf(*m_reStone) != targetPropsId) return;
    // The request names one slot, so the first stack stored fixes it; until the store is cleared,
    // only that slot can add more.
    bool sameSlot = m_storeItemList.empty();
    for (const Stack& s : m_storeItemList)
        if (s.first && s.first->GetItemSlot() == m_reStone->GetItemSlot()) sameSlot = true;
    if (!sameSlot) return;
    OpenCountInputPanel(m_reStone);
    targetSoltId = m_reStone->GetItemSlot();
}

void RefineStoneFrom::OpenCountInputPanel(const std::shared_ptr<Item>& item) {
    newReStone = item;
    plaf::SetText(m_inputItemName, item->ItemName());
    const uint32_t reserved = GetReadyStoreItemCount(*item);
    const uint32_t count = item->GetItemCount();
    // Pieces already stored can't be chosen twice: a stack of 20 with 15 reserved allows 5.
    const uint32_t maximum = count > reserved ? count - reserved : 0;
    if (CodeShare::UIItemCountInput* input = m_countInput.Get()) {
        input->minValue(0);
        input->maxValue(maximum);
        input->SetValue(0);
    }
    plaf::SetActive(m_countInputPanel, true);
    // Kept because OnClickStoreItem tests the entered number against it again.
    leftItemMaxCount = maximum;
}

void RefineStoneFrom::CloseCountInputPanel() {
    // Without this item OnClickStoreItem does nothing, so a closed panel can't store.
    newReStone = nullptr;
    plaf::SetActive(m_countInputPanel, false);
}

void RefineStoneFrom::OnClickStoreItem() {
    if (!newReStone) return;
    const uint64_t n = m_countInput ? m_countInput->CurValue() : 0;
    // A zero or too large number is ignored and the panel stays open. The bound comes from a
    // 32-bit count, so the cast below loses nothing.
    if (n > leftItemMaxCount || n == 0) return;
    // Ends the highlight of the last refining before the rescan below.
    m_getItemIsResult = false;
    // Comes before the redraws, as both read the lists it changes. The panel is closed after them
    // because closing drops newReStone.
    AddNeedStoreItem(newReStone, static_cast<uint32_t>(n));
    ResetLeftDownData();
    ResetHaveItemDate();
    CloseCountInputPanel();
    ShowStoreWindow();
}

// Empties both lists before the rescan, so the reserved pieces show as free again. It serves the
// player's click and the reset after a successful refining.
void RefineStoneFrom::OnClickRemoveProps() {
    m_storeItemList.clear();
    m_bagItemList.clear();
    InitStoreWindow();
    ResetHaveItemDate();
    GetLeftDownData();
}

// The store is checked before the gold, because clearing it leaves overGoldCost at its old total.
// Gold equal to the cost is enough.
void RefineStoneFrom::OnClickExtract() {
    const uint32_t n = GetItemBayCount();
    if (n == 0) {
        GrowthFlow::Prompt(kNothingStored);
        return;
    }
    if (Hero::Instance().GetCheque(ChequeType::Gold) >= static_cast<int64_t>(overGoldCost)) SendRPCDispose(n);
    else GrowthFlow::Prompt(kGoldShort);
}

void RefineStoneFrom::SendRPCDispose(uint32_t n) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    CMsgRefineGemstones request;
    request.npc = pCreaturId;
    request.slot = targetSoltId;
    request.count = n;
    session->AsyncRPCInvoke(GameSession::PackMessage(request),
                            std::function<void(NetBuffer&, bool)>([ref = plaf::Ref<RefineStoneFrom>(this), n](NetBuffer& body, bool) {
                                if (RefineStoneFrom* w = ref.Get()) w->OnRefineReply(body, n);
                            }));
}

// The first value is the result: only a refining carried out (0) shows its box and starts over.
void RefineStoneFrom::OnRefineReply(NetBuffer& body, uint32_t n) {
    uint32_t result = 0;
    uint32_t made = 0;
    try {
        result = body.Read<uint32_t>();
        // A refused refining ends here, before the made count is read, and the stored stones stay
        // in place.
        if (result != 0) return;
        made = body.Read<uint32_t>();
    } catch (const NetBufferOutOfRange& e) {
        plaf::Log::Error(StringBuilderManager::Concat("refine reply: ", e.what()));
        // A reply too short for its values is logged and changes nothing in the window.
        return;
    }
    const std::string used = StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kUsedText),
                                                                    {FormatArg(NameAndCount(targetPropsId, n))}, "refine used text");
    const std::string got = StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kMadeText),
                                                                   {FormatArg(NameAndCount(createPropsId, made))}, "refine made text");
    MessageManager::Instance().PopMsgBox(used + "\n" + got, TextHooks::ClientText(kBoxButton), nullptr);
    // Both flags must be set before OnClickRemoveProps: its rescan reads them to choose the
    // highlighted stack and then clears m_getItemState.
    m_getItemIsResult = made != 0;
    m_getItemState = true;
    OnClickRemoveProps();
}

void RefineStoneFrom::onDragFinishedBagItem() {
    plaf::ScrollView* view = BagScrollView();
    plaf::SpringPanel* spring = view ? view->GetGameObject()->GetComponent<plaf::SpringPanel>() : nullptr;
    if (!spring) return;
    // Only the horizontal target is set; enabling the spring starts the glide back.
    spring->target.x = kBagRestX;
    spring->SetEnabled(true);
}

// Serves both icon grids, whose cells carry the same kind of record. A blank cell shows no tips.
void RefineStoneFrom::OnleftTopSelectItem(CodeShare::UIItemSlot* slot) {
    auto record = slot ? slot->GetItemData<CodeShare::UIGameItemData>() : nullptr;
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (record && record->pItem && layer) layer->ShowItemTips(record->pItem, CodeShare::TipsOpenType::None);
}

void RefineStoneFrom::OnleftDownSelectItem(CodeShare::UIItemSlot* slot) { OnleftTopSelectItem(slot); }

void RefineStoneFrom::OnClickRefreshBag() {
    if (GameSession* session = GameSession::Instance()) session->SendArrangeItems(static_cast<int32_t>(ItemSlotType::ItemSlotBagType));
}

void RefineStoneFrom::OnClickShowHelp() {
    // Each panel flips from its own state, so help and lower part alternate as long as one starts
    // shown and the other hidden.
    if (plaf::GameObject* help = helpTooltip.Get()) help->SetActive(!help->ActiveSelf());
    if (plaf::GameObject* lower = leftDown.Get()) lower->SetActive(!lower->ActiveSelf());
}

// Maps a widget's message name to its handler and ignores the sender; false means the name is
// unknown here.
bool RefineStoneFrom::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickExtract") OnClickExtract();
    else if (message == "OnClickRemoveProps") OnClickRemoveProps();
    else if (message == "OnClickStoreItem") OnClickStoreItem();
    else if (message == "OnClickCloseStore") OnClickCloseStore();
    else if (message == "OnClickRefreshBag") OnClickRefreshBag();
    else if (message == "OnClickShowHelp") OnClickShowHelp();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else return false;
    return true;
}
