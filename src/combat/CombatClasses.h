// The combat folder's component classes outside its subfolders' own sets, by the names the
// window templates use: the cast bar, the directional cast, the buff cells and tips, the
// spell presentation's sector and animation dispatcher.
#pragma once

namespace CombatClasses {

void Register();

} // namespace CombatClasses
