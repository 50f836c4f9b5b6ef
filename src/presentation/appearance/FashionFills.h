// The slots the player model assembly fills for the layers below it, and the dump lines of
// the player models.
#pragma once

#include <string>

namespace plaf {
class HookFills;
}

namespace FashionFills {

void Install(plaf::HookFills& fills);
// One line per player model: its body parts, weapons, wing and mount.
std::string DumpPlayerModels();

} // namespace FashionFills
