// The enhancement windows (the forge hub, its enhancement view, the NPC window) and their cells:
// their classes and template fields.
#pragma once

namespace EquipIntensifyClasses {
void Register();
}
