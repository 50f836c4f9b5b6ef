// Small steps the market's windows share: the toggle that raised a click, the item events
// they redraw on, reading a typed number, and an item's picture in a cell.
#pragma once

#include <cstdint>
#include <string>

#include "app/MPETypes.h"
#include "platform/ObjectRef.h"

class Item;
namespace plaf {
class GameObject;
class InputField;
class Label;
class Sprite;
}

namespace AuctionViews {

// The object that raised a click has a toggle, and it is on.
bool ToggleOn(plaf::GameObject* sender);
// The item events 130 to 135, and with `withItemHandler` also OnItemHandler (4).
bool IsItemChange(MPETypes type, bool withItemHandler);
// The input's text as a whole number; unreadable text (or no input) reads 0, and a number
// past 64 bits reads as the largest.
uint64_t ReadNumber(const plaf::Ref<plaf::InputField>& input);
// The quality frame and the prototype's icon of an item.
void ShowQualityAndIcon(const Item& item, const plaf::Ref<plaf::Sprite>& quality, const plaf::Ref<plaf::Sprite>& icon);

} // namespace AuctionViews
