// The element-soul rules every soul view shares: the stage list of a soul (position 0 is
// stage 1; an item sent without stage data has none), the ErtlAttr row of a stage at a level,
// the full-stage level, and how a soul's icon shows its special icon and its effects.
#pragma once

#include <cstdint>
#include <span>

#include "features/items/records/inst_item_prop.h"

class ErtlAttr;
class Item;
namespace plaf {
class Label;
class Sprite;
class Widget;
}

namespace SoulRules {

using Stage = inst_item_prop::ErtlStageInfo;

// The level of a full stage (the tests for "full" use it; the enhance cap is a table value).
constexpr uint32_t kFullStage = 10;

// Class ElementItem (18), any sub class: listed by the soul windows.
bool IsElementItem(const Item& item);
// The item's stages, empty when it has none (no record or no stage list).
std::span<const Stage> Stages(const Item& item);
// The ErtlAttr key of a stage (1-based) of a soul type at a level.
constexpr uint64_t AttrKey(uint32_t soulType, uint32_t stage, uint32_t level) {
    return uint64_t{soulType} * 10000u + uint64_t{stage} * 100u + level;
}
// The row of that key, null when the table has none.
const ErtlAttr* FindAttr(uint32_t soulType, uint32_t stage, uint32_t level);

// The special sprite is hidden; for an element soul (class 18, sub class 2) or a gem (class
// 11) it is shown with the icon's sprite name.
void CheckSpecialIcon(const Item* item, plaf::Sprite* icon, plaf::Sprite* specialIcon);
// The prototype's icon effects on the icon ("back|front", or a front one alone), on layer 1;
// both are hidden while the view is inactive or the item has none.
void LoadItemSfx(const Item* item, plaf::Sprite* icon, bool viewActive);

// The widgets that picture one soul in a window; any may be missing.
struct SoulWidgets {
    plaf::Sprite* icon = nullptr;
    plaf::Sprite* quality = nullptr;
    plaf::Sprite* special = nullptr;
    plaf::Label* count = nullptr;
    plaf::Widget* effect = nullptr;
};
// The icon by item type, the special icon, the quality frame, the stack count, the icon
// effects and the item's icon effect on the effect widget.
void DrawSoul(const Item& item, const SoulWidgets& widgets, bool viewActive);

} // namespace SoulRules
