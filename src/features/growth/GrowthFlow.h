// The pieces every window that grows one item at a time runs alike: the candidate scan, the
// paging of the candidate list, the put-in through the item's tips, the ordered cost checks,
// the reader of the growth reply and the floating prompts. Each window stays its own class
// and passes its own values (containers, filter, checks, texts).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "features/items/model/ItemSlotType.h"
#include "ui/UIItemData.h"

class Item;
class ItemEquipPrototype;
class ItemStorage;
class NetBuffer;
class inst_item_prop;
namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class ScrollView;
}

namespace GrowthFlow {

// Item classes the growth windows tell apart.
constexpr uint32_t kClassEquip = 1;
constexpr uint32_t kClassAmulet = 2;
constexpr uint32_t kClassWing = 7;
// Equipped slots scanned: 0 to kEquipSlotCount - 1.
constexpr uint32_t kEquipSlotCount = 15;

// The level a growth window shows of an item: its wing forge level for a wing, else its
// equipment forge level (amulets too).
uint32_t ForgeLevelOf(const Item& item);

// A container and whether an item of it is accepted.
using CandidateFilter = std::function<bool(const Item& item, ItemSlotType container)>;
// The list record of an accepted item.
using CandidateMaker = std::function<CodeShare::UIItemDataPtr(const std::shared_ptr<Item>& item)>;

// Appends a record for each accepted item of the containers in `order` (the equipped slots
// 0 to 14, the bag slots 0 to its capacity - 1; empty slots skipped) and returns how many.
uint32_t ScanCandidates(const ItemStorage& storage, std::span<const ItemSlotType> order, const CandidateFilter& filter,
                        const CandidateMaker& maker, CodeShare::UIItemDataList& list);

// The end of a drag of the candidate list: the page by ItemPageGrid::PageAfterDrag, and the
// list's panel springs to -720 x page. No view: nothing.
void OnDragFinished(plaf::ScrollView* view, int32_t& currentPageIndex, int32_t maxPage);
// The same on the scroll view that holds `grid` (none, or no grid: nothing).
void OnGridDragFinished(CodeShare::UIItemGrid* grid, int32_t& currentPageIndex, int32_t maxPage);

// Opens the item's tips with a put-in button running `action` (default label).
void PutInThroughTips(const std::shared_ptr<Item>& item, std::function<void()> action);

// One cost check of the action: passes, or its prompt (a client text id) ends the action.
struct CostCheck {
    std::function<bool()> passes;
    uint32_t promptText = 0;  // 0: fails without a prompt
};
// Runs the checks in order; the first that fails shows its prompt. True when all pass.
bool RunChecks(std::span<const CostCheck> checks);

// A growth reply as read: u32 result; when 0 a byte outcome code; for code 1 (when the
// window's reply has one) a u32 level.
struct GrowthReply {
    uint32_t result = 0;
    std::optional<uint8_t> code;
    std::optional<uint32_t> level;
};
// Reads the reply; a reply shorter than its layout logs the read error with the request's
// opcode and gives nothing.
std::optional<GrowthReply> ReadReply(NetBuffer& reply, uint32_t opcode, bool levelAfterCode1 = true);

// The floating prompt of a client text, an equal one already queued not repeated.
void Prompt(uint32_t clientTextId);
// Client text 2019 (the success rate) with the number.
std::string RateText(uint32_t rate);
std::string RateText(float rate);

// The candidate list handed to its grid as whole pages: `maxPage` by
// DataManager::ItemGridAddNullByMaxPage (1 without records), the list padded with empty records
// up to the page size x `maxPage`. No grid: only `maxPage` is set.
void ShowPages(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list, int32_t& maxPage);

// An item's lucky bonus in percent: 0 without lucky attribute indexes; else the first value of
// the prototype's lucky list (the best one for a highest-grade item) x 100, truncated.
uint32_t LuckyBonus(const inst_item_prop* prop, const ItemEquipPrototype* proto);

} // namespace GrowthFlow
