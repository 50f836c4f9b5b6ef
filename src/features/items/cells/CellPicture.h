// The picture of an item in the item cells: the 3D model of an equipment item where the
// cell has a model widget, else the item's icon.
#pragma once

#include <cstdint>

class Icon3DModel;
class Item;
namespace plaf {
class Sprite;
}

namespace CellPicture {
// The model widget (when present) is shown exactly when the item has an equipment prototype;
// then the icon's sprite name is emptied and the model of `modelTypeId`'s DropItemModle row
// (when it exists) is loaded at the item's forge level, neither excellent nor suit. Without
// the model widget or without equipment the icon is set from the prototype's icon id.
// Returns whether the model is shown.
bool Draw(const Item& item, Icon3DModel* model, plaf::Sprite* icon, uint32_t modelTypeId);
// The icon of the prototype's icon id (nothing without prototype).
void DrawIcon(const Item& item, plaf::Sprite* icon);
// The prototype's icon effects ("back|front", or a front one alone) on the icon, drawn on
// `layer`; both are hidden when the cell is not shown or the item has none.
void DrawIconEffects(const Item& item, plaf::Sprite* icon, bool cellShown, int32_t layer);
} // namespace CellPicture
