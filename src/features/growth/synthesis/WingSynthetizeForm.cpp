/*
 * Lists the recipes of one page for the hero's career and turns the selected one into a row of
 * requirement places, which put and take-out actions then fill and empty. Opening filters the
 * recipes, fills the target grid and selects its first slot; a new selection asks for a redraw,
 * and OnReset rebuilds the places. The places are the shared state: the requirement text, the bag
 * list, the put list, the probability and the cost are all derived from them. A put or a take-out
 * changes the places first and then redraws those parts without rebuilding. The request is also
 * composed from the places, and only when each of them has passed.
 */
#include "features/growth/synthesis/WingSynthetizeForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/compose/ComposeShared.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "net/GrowthMessages.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

using Kind = WingSynthetizeLimitSlot::LimitType;

constexpr const char* kRemoveFailed = "remove item failed ! item not enough ! itemID : ";

// For these kinds one piece is as good as another, so the item type id decides. Wing and equipment
// places compare the item object instead, since two pieces of one type can differ in forge and
// addition level.
bool MatchesByType(Kind k) { return k == Kind::NeedItem || k == Kind::XorItem || k == Kind::ProbabilityItem; }

// Resets the scroll view after one frame, if it still exists then.
void ResetScrollNextFrame(plaf::Ref<plaf::ScrollView> view) {
    GameTools::WaitOneFarmeDo([view] {
        if (plaf::ScrollView* v = view.Get()) v->ResetPosition();
    });
}

void ResetGridScrollNextFrame(plaf::Ref<CodeShare::UIItemGrid> grid) {
    GameTools::WaitOneFarmeDo([grid] {
        if (CodeShare::UIItemGrid* g = grid.Get()) g->ResetScrollViewPosition();
    });
}

// a + b, held at the u32 maximum: an unbounded place keeps the sum unbounded.
uint32_t SaturatingAdd(uint32_t a, uint32_t b) {
    // The test subtracts instead of adding, so it cannot wrap itself: with a = 5 and b at the
    // maximum, b is greater than maximum - 5 and the maximum comes back, where a plain sum would
    // wrap to 4.
    return b > std::numeric_limits<uint32_t>::max() - a ? std::numeric_limits<uint32_t>::max() : a + b;
}

} // namespace

void WingSynthetizeForm::Awake() {
    SynthetizeFormBase::Awake();
    if (CodeShare::UIItemGrid* grid = m_targetGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectGetItemGrid(slot); };
}

void WingSynthetizeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    const std::string* arg = p ? CodeShare::ArgAs<std::string>(p->mArg0) : nullptr;
    if (arg) {
        const size_t bar = arg->find('|');
        // Takes the text between the first and the second bar. For "x|2|y" the bars are at 1 and
        // 3, so one character from index 2 gives "2". Without a second bar find returns npos, the
        // length becomes huge and substr cuts it at the end of the string, so "x|2" gives "2" as
        // well.
        const std::string_view field =
            bar == std::string::npos ? std::string_view() : std::string_view(*arg).substr(bar + 1, arg->find('|', bar + 1) - bar - 1);
        // Parsed into a local so that a half-read field such as "2x" never reaches m_pageType: the
        // number must use up the whole field, or the previous page stays.
        int32_t page = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), page);
        if (field.empty() || error != std::errc() || end != field.data() + field.size())
            plaf::Log::Warning("wing synthesis: no page type in \"" + *arg + "\"; page " + std::to_string(m_pageType) + " kept");
        else
            m_pageType = page;
    }
    // Pages other than 1 and 2 are accepted above but have no title, so both labels keep the text
    // they had.
    const uint32_t title = m_pageType == 1 ? kPage1Text : m_pageType == 2 ? kPage2Text : 0;
    if (title != 0) {
        const std::string text = DataManager::GetText4UI(title);
        plaf::SetText(leftLab, text);
        plaf::SetText(titleLab, text);
    }
}

// The index goes back to -1 first: a reopened window would otherwise still hold 0, and
// OnSelectGetItemGrid would ignore slot 0 as already selected. InitCfg has to run before
// ResetGetItemGrid, which makes its entries from the recipe list, and it reads m_pageType, so
// SetupArg must have set the page by then.
void WingSynthetizeForm::OnOpen() {
    m_targetIdx = -1;
    InitCfg();
    CloseCountInput();
    ResetGetItemGrid();
    Form::OnOpen();
}

// ResetLimitBase must come first, because the other four steps read the places it rebuilds. The
// remaining steps are those of RedrawPutParts.
void WingSynthetizeForm::OnReset() {
    Form::OnReset();
    ResetLimitBase();
    ResetLimitStatus();
    ResetRightItemGrid();
    ResetPutItemGrid();
    ReCalSuccessProbability();
}

// The sign is tested before the cast, since -1 as size_t would be a huge index. An empty list
// gives null for index 0 too, so callers must handle null.
const WingSynthesis* WingSynthetizeForm::CurTarget() const {
    if (m_targetIdx < 0 || static_cast<size_t>(m_targetIdx) >= m_canSynthetizeList.size()) return nullptr;
    return m_canSynthetizeList[static_cast<size_t>(m_targetIdx)];
}

void WingSynthetizeForm::InitCfg() {
    m_canSynthetizeList.clear();
    // One bit per career: career 3 gives 1 << 3 = 8, and a recipe with occupation 10 (bits 1 and
    // 3) accepts it because 10 & 8 is not 0. An occupation of 0 leaves the recipe open to every
    // career. The modulo keeps the shift below the width of the type.
    const uint32_t careerBit = 1u << (static_cast<uint32_t>(Hero::Instance().Career()) % 32);
    for (const auto& [key, row] : DBMgr::Instance().tblWingSynthesis->GetSortTable()) {
        if (static_cast<int64_t>(row.Type) != m_pageType || !row.isSwitch) continue;
        if (row.occupation != 0 && (row.occupation & careerBit) == 0) continue;
        // Stores the address of the table's row, not a copy, so the rows must stay where they are
        // for as long as the list is used.
        m_canSynthetizeList.push_back(&row);
    }
}

// Adds exactly one entry per recipe, even when its item could not be made. The slot index is later
// used directly as an index into m_canSynthetizeList, so skipping an entry would make every later
// slot select the wrong recipe.
void WingSynthetizeForm::ResetGetItemGrid() {
    m_targetList.clear();
    for (const WingSynthesis* row : m_canSynthetizeList) {
        std::shared_ptr<Item> item = Item::FakeFromItemTypeID(row->itemId, 1);
        if (!item) plaf::Log::Warning("wing synthesis: recipe " + std::to_string(row->id) + " makes an item without prototype");
        m_targetList.push_back(std::make_shared<WingSynthetizeData>(std::move(item), 1));
    }
    CodeShare::UIItemGrid* grid = m_targetGrid.Get();
    if (!grid) return;
    grid->DataProvider(&m_targetList);
    ResetGridScrollNextFrame(m_targetGrid);
    grid->SelectItemSlot(0);
}

// Selecting the current slot again does nothing; a full redraw here would throw away what the
// player has already put in.
void WingSynthetizeForm::OnSelectGetItemGrid(CodeShare::UIItemSlot* slot) {
    if (!slot || slot->nIndex == m_targetIdx) return;
    m_targetIdx = slot->nIndex;
    Dirty(false);
}

// Hands out the places in a fixed order: demanded items, wings, equipment, then one place for the
// whole xor list. What is left takes probability items. With nine places, two demanded items, one
// wing, one equipment piece and an xor list use five, and four remain. OnClickSynthetize walks the
// places in this order, so it also fixes the order of the bag slots in the request.
void WingSynthetizeForm::ResetLimitBase() {
    m_synthetizePutSlots.resize(m_maxPutItemCount);
    for (WingSynthetizeLimitSlot& place : m_synthetizePutSlots) place.Clear();
    const WingSynthesis* row = CurTarget();
    if (!row) return;
    size_t next = 0;
    bool overflow = false;
    // Gives the next unused place, or null once they run out. Running out is only noted here, so
    // the loops below can go on without checks of their own.
    auto place = [&]() -> WingSynthetizeLimitSlot* {
        if (next >= m_synthetizePutSlots.size()) {
            overflow = true;
            return nullptr;
        }
        return &m_synthetizePutSlots[next++];
    };
    for (size_t i = 0; i < row->demandItem.size(); ++i)
        if (WingSynthetizeLimitSlot* p = place()) p->SetNeedItem(row->demandItem[i], ComposeShared::EntryOr0(row->demandNum, i, "demandNum"));
    // specialForge and specialAdd hold the wings' entries first and the equipment's after them, so
    // equipment k reads index wings + k. With one wing, the first equipment piece reads entry 1.
    const size_t wings = row->special4wingType.size();
    for (size_t j = 0; j < wings; ++j)
        if (WingSynthetizeLimitSlot* p = place())
            p->SetNeedWingType(row->special4wingType[j], row->occupation, ComposeShared::EntryOr0(row->specialForge, j, "specialForge"),
                               ComposeShared::EntryOr0(row->specialAdd, j, "specialAdd"));
    for (size_t k = 0; k < row->special4equipType.size(); ++k)
        if (WingSynthetizeLimitSlot* p = place())
            p->SetNeedEquip(row->special4equipType[k], ComposeShared::EntryOr0(row->itemsType, k, "itemsType"),
                            ComposeShared::EntryOr0(row->itemsLevels, k, "itemsLevels"),
                            ComposeShared::EntryOr0(row->specialForge, wings + k, "specialForge"),
                            ComposeShared::EntryOr0(row->specialAdd, wings + k, "specialAdd"));
    if (!row->xorItems.empty())
        if (WingSynthetizeLimitSlot* p = place()) p->SetXorItems(row->xorItems.ToVector());
    // The flag keeps the button disabled and makes OnClickSynthetize return, because the places
    // now describe only part of the recipe.
    if (overflow) {
        plaf::Log::Warning("wing synthesis: recipe " + std::to_string(row->id) + " needs more than " +
                           std::to_string(m_maxPutItemCount) + " places");
        mTooManyPlaces = true;
        return;
    }
    mTooManyPlaces = false;
    if (!row->liftingProbabilityItem.empty()) {
        std::vector<float> each(row->liftingProbabilityItem.size()), max(row->liftingProbabilityItem.size());
        for (size_t i = 0; i < each.size(); ++i) {
            each[i] = ComposeShared::EntryOr0(row->liftingProbability, i, "liftingProbability");
            max[i] = ComposeShared::EntryOr0(row->maxItemPro, i, "maxItemPro");
        }
        // Every remaining place gets the full list. A place ties itself to one type when it is
        // filled, so different probability items can be put side by side.
        for (size_t i = next; i < m_synthetizePutSlots.size(); ++i)
            m_synthetizePutSlots[i].SetProbabilityItem(row->liftingProbabilityItem.ToVector(), each, max);
    }
}

// The button needs every place to have passed. Unused, xor and probability places pass while
// empty, so only the required ones can hold it back. Without a recipe the text is empty and the
// button is off.
void WingSynthetizeForm::ResetLimitStatus() {
    const WingSynthesis* row = CurTarget();
    std::string lines;
    bool allPassed = row != nullptr && !mTooManyPlaces;
    for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots) {
        if (std::optional<std::string> line = place.GetLimitStr(); line && !line->empty()) lines += *line + "\n\n";
        allPassed = allPassed && place.m_isLimitPassed;
    }
    std::string text;
    if (row)
        text = StringBuilderManager::FormatArgsOrKeep(DataManager::GetWingStnthesisDes(row->id), {FormatArg(lines)},
                                                      "wing synthesis description");
    plaf::SetText(m_limitLbl, text);
    ItemPageGrid::Enable(m_synthetizeBtn, allPassed);
    ResetScrollNextFrame(m_limitScroll);
}

// Joins two sources. Wings and equipment are listed as the real bag items, because their levels
// count. Materials are listed once per type as a made-up item carrying the bag's amount. Both show
// only what is not yet put in, and an entry with nothing left is dropped.
void WingSynthetizeForm::ResetRightItemGrid() {
    m_bagList.clear();
    const WingSynthesis* row = CurTarget();
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage(); storage && row) {
        storage->ForeachItem(ItemSlotType::ItemSlotBagType, [&](const std::shared_ptr<Item>& item) {
            const bool wanted = std::any_of(m_synthetizePutSlots.begin(), m_synthetizePutSlots.end(),
                                            [&](const WingSynthetizeLimitSlot& p) { return p.IsSpecialItem() && p.IsItemNeeded(*item); });
            if (!wanted) return;
            const uint32_t count = item->GetItemCount(), put = GetPutItemCount(item);
            if (count > put) m_bagList.push_back(std::make_shared<WingSynthetizeData>(item, count - put));
        });
        // With 30 in the bag and 10 put in, the entry shows 20. The made-up item is a new object
        // on each redraw, so the put count can only be found through the type id.
        auto listType = [&](uint32_t type) {
            const uint32_t amount = SynthesisShared::BagAmount(type);
            if (amount == 0) return;
            std::shared_ptr<Item> shown = Item::FakeFromItemTypeID(type, amount);
            if (!shown) return;
            const uint32_t put = GetPutItemCount(shown);
            if (amount > put) m_bagList.push_back(std::make_shared<WingSynthetizeData>(shown, amount - put));
        };
        // An xor or probability item can also be a demanded item or an already listed bag piece;
        // this check keeps it from appearing a second time.
        auto listed = [&](uint32_t type) {
            return std::any_of(m_bagList.begin(), m_bagList.end(), [type](const CodeShare::UIItemDataPtr& r) {
                const auto data = std::dynamic_pointer_cast<WingSynthetizeData>(r);
                return data && data->m_item && data->m_item->GetItemTypeID() == type;
            });
        };
        for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots)
            if (place.m_limitType == Kind::NeedItem) listType(place.m_needItemID);
        for (uint32_t type : row->xorItems)
            if (!listed(type)) listType(type);
        for (uint32_t type : row->liftingProbabilityItem)
            if (!listed(type)) listType(type);
    }
    SynthesisShared::BindBagList(m_bagGrid.Get(), m_bagList, m_itemCountOnePage);
}

// The places stand in requirement order, so the filled ones are sorted by m_selfShowIdx to show
// them in the order they were put in. The list shares the records of the places instead of copying
// them.
void WingSynthetizeForm::ResetPutItemGrid() {
    std::vector<const WingSynthetizeLimitSlot*> filled;
    for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots)
        if (place.m_putData) filled.push_back(&place);
    std::stable_sort(filled.begin(), filled.end(),
                     [](const WingSynthetizeLimitSlot* a, const WingSynthetizeLimitSlot* b) { return a->m_selfShowIdx < b->m_selfShowIdx; });
    m_putList.clear();
    for (const WingSynthetizeLimitSlot* place : filled) m_putList.push_back(place->m_putData);
    if (CodeShare::UIItemGrid* grid = m_putGrid.Get()) {
        grid->AutoFillNullObj = static_cast<int>(m_maxPutItemCount);
        grid->DataProvider(&m_putList);
    }
}

// Two caps apply in turn: wings and equipment together are held at maxProbability, then the whole
// sum at maxSynPro. With a base of 0.3, special 0.5 capped at 0.4 and others 0.1 the sum is 0.8,
// and a maxSynPro of 0.75 makes it 0.75. There is no lower cap, so a weak equipment piece can pull
// the result below the base.
float WingSynthetizeForm::ReCalSuccessProbability() {
    const WingSynthesis* row = CurTarget();
    if (!row) return 0;
    float special = 0, others = 0;
    for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots)
        (place.IsSpecialItem() ? special : others) += place.GetItemProbability();
    special = std::min(special, row->maxProbability);
    const float p = std::min(row->probability + special + others, row->maxSynPro);
    ResetCost(p);
    ResetProbability(p);
    return p;
}

// The base probability is paired with the first money entry and maxSynPro with the second, so the
// cost follows the probability. The fraction is cut off, not rounded.
void WingSynthetizeForm::ResetCost(float probablity) {
    const WingSynthesis* row = CurTarget();
    if (!row) return;
    const float c = Utils::LerpValue(probablity, row->probability, row->maxSynPro,
                                     static_cast<float>(ComposeShared::EntryOr0(row->moneyNums, 0, "moneyNums")),
                                     static_cast<float>(ComposeShared::EntryOr0(row->moneyNums, 1, "moneyNums")));
    m_costPair.ResetPairByItemOrCheque(row->moneyType, static_cast<int64_t>(std::trunc(c)), 0);
}

void WingSynthetizeForm::ResetProbability(float probablity) {
    plaf::SetText(m_probabilityLbl, SynthesisShared::ProbabilityText(probablity));
}

// Sums over all places, as one type can sit in several: 3 in a demanded place and 5 in a
// probability place give 8.
uint32_t WingSynthetizeForm::GetPutItemCount(const std::shared_ptr<Item>& item) const {
    if (!item) return 0;
    uint32_t sum = 0;
    for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots) {
        if (!place.m_putData || !place.m_putData->m_item) continue;
        const bool same = MatchesByType(place.m_limitType) ? place.m_putData->m_item->GetItemTypeID() == item->GetItemTypeID()
                                                            : place.m_putData->m_item == item;
        if (same) sum = SaturatingAdd(sum, place.m_putData->m_itemShowCount);
    }
    return sum;
}

// Adds up the needs of all places that accept the item, then subtracts what is put. Two places
// needing 3 and 5 of one type, with 4 put in, leave 4. A probability place makes the need
// unbounded, so the caller has to limit the result by what the cell holds.
uint32_t WingSynthetizeForm::GetCanPutItemCount(const std::shared_ptr<Item>& item) const {
    if (!item) return 0;
    uint32_t need = 0;
    for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots)
        if (place.IsItemNeeded(*item)) need = SaturatingAdd(need, place.m_needItemCount);
    const uint32_t put = GetPutItemCount(item);
    return need > put ? need - put : 0;
}

// Spreads the count over the places in order. For 5 pieces and places needing 3 and 2, the first
// takes 3, the second the other 2, and the result is true. False means that some pieces found no
// place.
bool WingSynthetizeForm::AddPutItemData(const std::shared_ptr<Item>& item, uint32_t count) {
    uint32_t remaining = count;
    for (WingSynthetizeLimitSlot& place : m_synthetizePutSlots) {
        if (!place.CanPutIn()) continue;
        uint32_t put = 0;
        if (!place.PutItemData(item, remaining, put)) continue;
        if (put == remaining) return true;
        remaining -= put;
    }
    return false;
}

// The counterpart of AddPutItemData: one item object may have been split over several places, so
// the walk goes on until the count is used up.
bool WingSynthetizeForm::RemovePutItemData(const std::shared_ptr<Item>& item, uint32_t count) {
    uint32_t remaining = count;
    for (WingSynthetizeLimitSlot& place : m_synthetizePutSlots) {
        uint32_t out = 0;
        if (!place.OutItemData(item, remaining, out)) continue;
        if (out == remaining) return true;
        remaining -= out;
    }
    return false;
}

void WingSynthetizeForm::RedrawPutParts() {
    ResetLimitStatus();
    ResetRightItemGrid();
    ResetPutItemGrid();
    ReCalSuccessProbability();
}

void WingSynthetizeForm::PutItem(const std::shared_ptr<Item>& item, uint32_t count) {
    if (!item || !AddPutItemData(item, count)) {
        GrowthFlow::Prompt(kCantPutItemText);
        return;
    }
    RedrawPutParts();
}

void WingSynthetizeForm::OutItem(const std::shared_ptr<Item>& item, uint32_t count) {
    if (!item || !RemovePutItemData(item, count))
        plaf::Log::Error(kRemoveFailed + std::to_string(item ? item->GetItemTypeID() : 0));
    // Redraws after a failed removal too, since some places may have given up pieces before the
    // count ran short.
    RedrawPutParts();
}

void WingSynthetizeForm::OpenCountInput(const std::shared_ptr<Item>& item, uint32_t maxCount, CountInputType type) {
    if (!item) return;
    OpenEntry(item, maxCount, type);
}

void WingSynthetizeForm::OpenCountInputFor(const std::shared_ptr<Item>& item, uint32_t shown, CountInputType type) {
    // If the places need 5, 2 are put in and the cell shows 20, the entry allows 3.
    OpenCountInput(item, type == CountInputType::Put ? std::min(GetCanPutItemCount(item), shown) : shown, type);
}

void WingSynthetizeForm::OnClickSynthetize() {
    const WingSynthesis* row = CurTarget();
    if (!row || mTooManyPlaces) return;
    CMsgWingComposeLong request;
    request.recipe = row->id;
    for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots) {
        // The request is sent only after this loop, so one unmet place stops it entirely. Demanded
        // items add nothing to it; the xor item goes by type id, wings and equipment by bag slot.
        if (!place.m_isLimitPassed) return;
        if (!place.m_putData || !place.m_putData->m_item) continue;
        if (place.m_limitType == Kind::XorItem) request.optionalItem = place.m_putData->m_item->GetItemTypeID();
        if (place.IsSpecialItem()) request.slots.push_back(place.m_putData->m_item->GetItemSlot());
    }
    // Writes one count per entry of liftingProbabilityItem, in the same order, with 0 for items
    // not put in. Leaving out the zeros would shift the later counts onto the wrong items.
    for (uint32_t type : row->liftingProbabilityItem) {
        uint32_t count = 0;
        for (const WingSynthetizeLimitSlot& place : m_synthetizePutSlots)
            if (place.m_limitType == Kind::ProbabilityItem && place.m_putData && place.m_putData->m_item &&
                place.m_putData->m_item->GetItemTypeID() == type) {
                count = place.m_putData->m_itemShowCount;
                break;
            }
        request.counts.push_back(count);
    }
    // The callback holds a Ref and looks the form up again, so nothing happens if the window is
    // gone when it runs. The redraw then empties the places.
    plaf::Ref<WingSynthetizeForm> self(this);
    SynthesisShared::SendSynthesis(GameSession::PackMessage(request), [self] {
        if (WingSynthetizeForm* form = self.Get()) form->Dirty(false);
    });
}
