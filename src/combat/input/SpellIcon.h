// The picture a spell button shows: the spell's icon, or the empty cell's for no spell.
#pragma once

class SpellPrototype;
namespace plaf {
class Sprite;
}

namespace SpellIcon {

// The picture of a cell without a spell.
inline constexpr const char* kEmpty = "jinengdi";

// The spell's icon on `icon`; a missing spell, or one without its info row, shows kEmpty.
void Show(const SpellPrototype* spell, plaf::Sprite* icon);

} // namespace SpellIcon
