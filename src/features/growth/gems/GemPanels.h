// The panel steps the gem windows share: the cost panel against the hint line, the rule
// button, the hole panel with its button sprite, and the hole list of an equipment item.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/RowList.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class GemCosts;
class Item;
class ItemStorage;
class NetBuffer;
class qir_ItemDataSlot;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class GameObject;
class Label;
class Sprite;
}

namespace GemPanels {

// The panels every gem window shows one of: the costs, the hint, the rule text.
struct Panels {
    const plaf::Ref<plaf::GameObject>& consume;
    const plaf::Ref<plaf::Label>& hint;
    const plaf::Ref<plaf::GameObject>& rule;
};

// With something put in: the cost panel shown, the hint and the rule text hidden; without:
// the hint shown, the other two hidden.
void ShowConsume(const Panels& panels, bool filled);
// The rule button: the rule text shown when `isShowrule`, else hidden; the cost panel (when
// filled) or the hint (when not) the opposite; `isShowrule` flips.
void ToggleRule(const Panels& panels, bool& isShowrule, bool filled);
// The hole panel shown or hidden, its button's sprite "popupOpen" or "popupClose".
void ShowHoles(const plaf::Ref<plaf::Sprite>& holeBtn, const plaf::Ref<plaf::GameObject>& holeInfo, bool shown);
// The button's sprite alone.
void SetHoleButton(const plaf::Ref<plaf::Sprite>& holeBtn, bool open);
// One record per hole of the equipment, in hole order: the display item of its gem (count
// 1), or none for an empty hole (or a gem type without prototype).
void HoleRecords(const Item& equipment, CodeShare::UIItemDataList& list);
// A bag item as a gem window lists it: a display copy of its record whose count can change
// without touching the hero's item, at the item's own bag address. None without a record.
std::shared_ptr<Item> BagDisplayCopy(const Item& item);
// The number of holes (entries of its hole list) and whether any holds a gem.
size_t HoleCount(const Item& item);
bool IsInlayGems(const Item& item);
// Lays the grid out anew.
void Relayout(const plaf::Ref<CodeShare::UIItemGrid>& grid);

// The 3D icons of item data cells: the chosen cell's turning, the one chosen before (when
// another) stopped.
void TurnModels(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot);
// The input cell shows the item (or nothing) at index 0, redrawn at once.
void ShowInSlot(const plaf::Ref<qir_ItemDataSlot>& slot, const std::shared_ptr<Item>& item);
// The fixed costs of global-value lists (none: empty) read into `costs`, the money shown when
// there is a money entry, the cost records bound to the grid.
void ReadFixedCosts(GemCosts& costs, const RowList<uint32_t>* ids, const RowList<uint32_t>* counts,
                    std::string_view what, const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Label>& label,
                    const plaf::Ref<CodeShare::UIItemGrid>& grid);
// The continuation of a gem request: an RPC error, a reply too short (logged) or a result
// other than 0 ends it silently; otherwise `onCode` gets the outcome code.
std::function<void(NetBuffer& reply, int32_t err, bool eof)> OnReplyCode(uint32_t opcode, std::function<void(uint8_t)> onCode);

} // namespace GemPanels
