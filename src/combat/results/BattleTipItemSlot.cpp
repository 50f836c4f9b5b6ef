/*
 * Maps one character of a number to its sprite when the cell resets. Without a number record or a
 * sprite, the reset leaves the cell's current sprite as it is.
 */
#include "combat/results/BattleTipItemSlot.h"

#include "platform/ui/Widget.h"

std::string BattleTipItemSlot::SpriteName(char character) {
    if (character >= '0' && character <= '9') return std::string(1, character);
    if (character == '+') return "add";
    if (character == '-') return "minus";
    return {};
}

void BattleTipItemSlot::OnReset() {
    CodeShare::UIItemSlot::OnReset();
    auto number = GetItemData<BattleNumData>();
    plaf::Sprite* sprite = _sprite.Get();
    if (!number || !sprite) return;
    sprite->spriteName = SpriteName(number->data);
    sprite->MakePixelPerfect();
}
