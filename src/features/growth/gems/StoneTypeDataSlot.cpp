/*
 * Shows a hole marker by choosing a sprite from the sub class of the cell's gem, or "stone_no"
 * when the cell has no item.
 */
#include "features/growth/gems/StoneTypeDataSlot.h"

#include <array>

#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {
// The hole sprites by gem sub class 1 to 6 (fire, ice, thunder, water, wind, soil).
constexpr std::array<const char*, 6> kGemSprites = {"stone_fire", "stone_ice", "stone_an",
                                                    "stone_water", "stone_wind", "stone_soil"};
} // namespace

void StoneTypeDataSlot::OnReset() {
    UIItemSlot::OnReset();
    item = GetItemData<Item>();
    const CodeShare::UIItemGrid* grid = stoneGrid.Get();
    plaf::Sprite* sprite = stone_type.Get();
    // The item is already stored by now, so leaving here skips just the drawing.
    if (!grid || !grid->GetGameObject() || grid->GetGameObject()->ChildCount() == 0 || !sprite) return;
    if (!item) {
        sprite->spriteName = "stone_no";
    } else {
        const uint32_t subClass = item->GetSubClass();
        // Sub classes start at 1, so 3 picks entry 2, "stone_an". Anything outside 1 to 6 would
        // read past the table; the sprite then stays as it was.
        if (subClass < 1 || subClass > kGemSprites.size()) return;
        sprite->spriteName = kGemSprites[subClass - 1];
    }
    sprite->MarkAsChanged();
}
