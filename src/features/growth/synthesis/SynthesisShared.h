// What the wing and Orvel synthesis windows share: the bag list padded to whole pages, the
// probability text, the item tips whose button opens the count entry, the count entry itself,
// and the synthesis request with its reply prompt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/NetPacket.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class Item;
namespace CodeShare {
class UIItemCountInput;
class UIItemGrid;
}
namespace plaf {
class GameObject;
class Label;
}

namespace SynthesisShared {

// Client texts of the tips buttons and of the reply prompts.
constexpr uint32_t kPutText = 16605, kOutText = 16606;
constexpr uint32_t kSuccessText = 16603, kFailedText = 16604;
// Cells per page of the bag list.
constexpr int32_t kItemCountOnePage = 30;

// Pads the records with empty cells to perPage x (n / perPage + 1) and binds them.
void BindBagList(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list, int32_t perPage);
// p x 100 with two decimals, then "%".
std::string ProbabilityText(float probability);
// The item's tips with a button labelled by the client text that runs `action`.
void ShowTipsWithButton(const std::shared_ptr<Item>& item, uint32_t buttonText, std::function<void()> action);

// The count entry of the synthesis windows: its object, the item-name label and the input.
struct CountEntry {
    plaf::Ref<plaf::GameObject> panel;
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<CodeShare::UIItemCountInput> input;

    // Minimum 1, the item's name, maximum `maxCount`, current 1. True when the item's own
    // stack count is 1 (the caller confirms at once); else the entry is shown.
    bool Open(const Item& item, uint32_t maxCount);
    void Close();
    uint32_t Value() const;
};

// The entry's confirm: the item chosen for it and the count typed.
struct CountChoice {
    std::shared_ptr<Item> item;
    uint32_t count = 0;
};
// Reads the count for `selected`, then forgets the selection and closes the entry (what the
// windows' own close does) before the caller acts on the choice.
CountChoice TakeCountChoice(std::shared_ptr<Item>& selected, CountEntry entry);

// The hero's main-bag amount of an item type.
uint32_t BagAmount(uint32_t itemTypeId);

// Sends a synthesis request; for a zero result the reply's flag shows 16603 (not 0) or 16604
// (0), then `after` runs. A reply without its flag is logged and changes nothing.
void SendSynthesis(NetPacketPtr packet, std::function<void()> after);

} // namespace SynthesisShared
