// The classes of the spell upgrade window, the addition-spell cells and the skill model wheel.
#pragma once

namespace SpellUpgradeWindows {

void Register();

} // namespace SpellUpgradeWindows
