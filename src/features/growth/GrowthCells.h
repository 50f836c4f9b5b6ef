// What the growth windows' needed-item cells share: the owned-against-needed count text, the
// effect that replays on a carried-out growth request, and the tips and source windows of a
// needed item type.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/text/ColorTools.h"

namespace plaf {
class Component;
class GameObject;
}

namespace GrowthCells {

// How long the needed-item effect plays after the flicker event.
constexpr float kFlickerSeconds = 2;

// A count as the cells write it: client text 5402 with the whole ten-thousands in one decimal
// place above 9999, else the decimal number.
std::string CountNumber(uint32_t count);
// "[{1}]{0}[-][{3}]/{2}[-]": the owned count in `ownedColor`, the slash and the needed count
// in `restColor`.
std::string CountText(uint32_t owned, uint32_t needed, CommonColorType ownedColor, CommonColorType restColor);

// The bag's amount of an item type (the main bag only).
uint32_t BagAmount(uint32_t itemId);

// Restarts the effect object: a pending stop of `owner` cancelled, the object hidden and
// shown again, and hidden after kFlickerSeconds. Nothing without the object.
void RestartFlicker(plaf::Component& owner, const plaf::Ref<plaf::GameObject>& sfxGo);

// The window "ItemTips" with a display item of that type and count.
void ShowNeededItemTips(uint32_t itemId, uint32_t itemCount);
// The window "ItemSourceForm" for the item type (its second argument, no first one).
void ShowItemSource(uint32_t itemId);

} // namespace GrowthCells
