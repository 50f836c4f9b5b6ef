// The costs of the gem windows: parallel lists of cost ids and counts (global values or a
// table row), where an id of 22 or less is a money (cheque) type and a larger id an item
// type; the money amount shown red while the hero's gold is below it; and the two shortfall
// checks, whose prompts name the window's operation.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

namespace plaf {
class Label;
class Sprite;
} // namespace plaf

// The operation texts the shortfall prompts are formatted with.
namespace GemOperationText {
constexpr uint32_t kFluorspar = 10452;
constexpr uint32_t kGemSynthesis = 10453;
constexpr uint32_t kInlay = 10454;
constexpr uint32_t kRemoval = 10455;
constexpr uint32_t kEnhancement = 10456;
} // namespace GemOperationText

class GemCosts {
public:
    // Ids up to this are money types.
    static constexpr uint32_t kLastMoneyId = 22;
    // The prompts of a shortfall: money, items ({0} = the operation text).
    static constexpr uint32_t kMoneyShortText = 10449;
    static constexpr uint32_t kItemsShortText = 10448;

    explicit GemCosts(uint32_t operationText) : mOperationText(operationText) {}

    // Empties the cost items and reads the lists: an item id adds its record
    // (Item::CreateGameItemData, not a reward, name shown, bag index -1) when its type has a
    // prototype; a money id sets the money (a later one replaces an earlier one). Lists of
    // unequal length are read to the shorter one's end, with a warning naming `what`. With
    // `skipZeroCounts` an entry whose count is 0 is skipped. True when a money entry was read;
    // otherwise the money keeps its last values.
    bool Read(std::span<const uint32_t> ids, std::span<const uint32_t> counts, std::string_view what,
              bool skipZeroCounts = false);

    // The money's icon and amount, the amount red while the hero's gold is below it.
    void ShowMoney(const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Label>& label) const;

    // The hero holds the money; otherwise prompts 10449 with the operation and false.
    bool CheckNeedMoneyCount() const;
    // The bag holds every cost item's count (in order); at the first shortfall prompts 10448
    // with the operation and false.
    bool CheckNeedItemCount() const;

    uint32_t needMoneyType = 0;
    uint32_t needMoneyCount = 0;
    // The cost records (UIGameItemData), bound by the window to its cost grid.
    CodeShare::UIItemDataList needItemList;

private:
    void PromptShort(uint32_t text) const;

    uint32_t mOperationText;
};
