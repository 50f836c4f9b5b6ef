/*
 * Carries the common steps of a growth window from candidate list to server reply. ScanCandidates
 * collects the records and ShowPages binds them as pages, giving the maxPage that the drag
 * functions need later; RunChecks gates the action and ReadReply decodes the answer. The functions
 * hold no state between calls: the caller owns the list, the page index and the page count and
 * passes them in by reference.
 */
#include "features/growth/GrowthFlow.h"

#include <span>

#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/DataIcons.h"
#include "data/ports/IconSetPort.h"
#include "data/rows/ItemKindRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/ScrollViewLookup.h"

namespace GrowthFlow {

namespace {
// Client text of the success rate.
constexpr uint32_t kRateText = 2019;
// The spring strength the candidate list returns to its page with.
constexpr float kPageSpring = 13;
} // namespace

uint32_t ForgeLevelOf(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    // The properties may be absent, and such an item counts as level 0.
    if (!prop) return 0;
    return item.GetItemClass() == kClassWing ? prop->itemWingForgeLevel : prop->itemEquipForgeLevel;
}

// Records are appended and the list is not emptied here, so a caller that scans again has to clear
// it first. The sequence of containers in the order is also the sequence of the records.
uint32_t ScanCandidates(const ItemStorage& storage, std::span<const ItemSlotType> order, const CandidateFilter& filter,
                        const CandidateMaker& maker, CodeShare::UIItemDataList& list) {
    uint32_t added = 0;
    for (ItemSlotType container : order) {
        // The equipped container has a fixed slot count; any other container in the order is
        // walked up to the bag's end.
        const uint32_t count =
            container == ItemSlotType::ItemSlotEquipType ? kEquipSlotCount : storage.GetBagWalkEnd();
        for (uint32_t slot = 0; slot < count; ++slot) {
            std::shared_ptr<Item> item = storage.GetItem(container, slot);
            if (!item || !filter(*item, container)) continue;
            // The maker can still turn down an item the filter accepted by returning null; that
            // item is neither listed nor counted.
            if (CodeShare::UIItemDataPtr record = maker(item)) {
                list.push_back(std::move(record));
                ++added;
            }
        }
    }
    return added;
}

void OnDragFinished(plaf::ScrollView* view, int32_t& currentPageIndex, int32_t maxPage) {
    if (!view || !view->GetGameObject()) return;
    plaf::Vector3 position = view->GetTransform().LocalPosition();
    currentPageIndex = ItemPageGrid::PageAfterDrag(position.x, currentPageIndex, maxPage);
    // Only x is replaced, so the panel keeps its other coordinates. With the page width of 720,
    // page 2 rests at x = -1440.
    position.x = -ItemPageGrid::kPageWidth * static_cast<float>(currentPageIndex);
    plaf::SpringPanel::Begin(view->GetGameObject(), position, kPageSpring);
}

void OnGridDragFinished(CodeShare::UIItemGrid* grid, int32_t& currentPageIndex, int32_t maxPage) {
    // A missing grid becomes a null view, for which OnDragFinished returns before it touches the
    // page index.
    OnDragFinished(grid ? CodeShare::FindParentScrollView(*grid->GetGameObject()) : nullptr, currentPageIndex, maxPage);
}

void PutInThroughTips(const std::shared_ptr<Item>& item, std::function<void()> action) {
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (!layer || !item) return;
    layer->ShowTipsWithCallback(item, std::move(action), CodeShare::TipsOpenType::CallBack, "");
}

bool RunChecks(std::span<const CostCheck> checks) {
    for (const CostCheck& check : checks) {
        // A check without a function counts as failed. Nothing after the first failure is run, so
        // at most one prompt appears and a check may rely on those before it.
        if (check.passes && check.passes()) continue;
        if (check.promptText != 0) Prompt(check.promptText);
        return false;
    }
    return true;
}

std::optional<GrowthReply> ReadReply(NetBuffer& reply, uint32_t opcode, bool levelAfterCode1) {
    GrowthReply read;
    try {
        read.result = reply.Read<uint32_t>();
        // A nonzero result ends the read with code and level still empty, so callers must test
        // both optionals before using them.
        if (read.result != 0) return read;
        read.code = reply.Read<uint8_t>();
        // The level is read for code 1 alone. A window whose reply carries none must pass false,
        // or the read can run past the end and the whole reply is dropped.
        if (levelAfterCode1 && *read.code == 1) read.level = reply.Read<uint32_t>();
    } catch (const NetBufferOutOfRange& e) {
        plaf::Log::Error(StringBuilderManager::Concat("growth reply of opcode ", std::to_string(opcode), ": ", e.what()));
        return std::nullopt;
    }
    return read;
}

void Prompt(uint32_t clientTextId) { PromptBoxMgr::PopPromtpBubblingBox(TextHooks::ClientText(clientTextId), true); }

std::string RateText(uint32_t rate) {
    return StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kRateText), {FormatArg(static_cast<uint64_t>(rate))},
                                                  "success rate text");
}

std::string RateText(float rate) {
    return StringBuilderManager::FormatArgsOrKeep(TextHooks::ClientText(kRateText), {FormatArg(rate)}, "success rate text");
}

namespace {
// The candidate grid as the paging helper sees it.
class PagedGrid : public PagedItemGrid {
public:
    // Keeps a reference only, so the adapter must not outlive the grid; ShowPages holds it on the
    // stack for a single call.
    explicit PagedGrid(CodeShare::UIItemGrid& grid) : mGrid(grid) {}
    int32_t SinglePageCount() const override { return mGrid.SinglePageCount(); }
    void SetAutoFillNullObj(int32_t cells) override { mGrid.AutoFillNullObj = cells; }

private:
    CodeShare::UIItemGrid& mGrid;
};
} // namespace

void ShowPages(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list, int32_t& maxPage) {
    if (!grid) {
        DataIcons::ItemGridAddNullByMaxPage(list.size(), nullptr, maxPage);
        return;
    }
    PagedGrid paged(*grid);
    // Comes before DataProvider so that the padding count is already on the grid when the list is
    // bound.
    DataIcons::ItemGridAddNullByMaxPage(list.size(), &paged, maxPage);
    grid->DataProvider(&list);
}

uint32_t LuckyBonus(const inst_item_prop* prop, const ItemEquipPrototype* proto) {
    if (!prop || !prop->itemEquipLuckyAttrIdxs || prop->itemEquipLuckyAttrIdxs->empty() || !proto) return 0;
    const auto& values = prop->itemEquipIsHighestGrade ? proto->bestLuckyAttValue : proto->ordyLuckyAttValue;
    if (values.empty()) return 0;
    const double percent = values.front() * 100;
    // The cast truncates: a first value of 0.125 becomes 12.5 and then 12. The test for a positive
    // number matters because converting a negative double to an unsigned integer is undefined.
    return percent > 0 ? static_cast<uint32_t>(percent) : 0u;
}

} // namespace GrowthFlow
