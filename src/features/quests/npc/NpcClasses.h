// The window classes of the NPC dialogs, by their template names.
#pragma once

namespace NpcClasses {
void Register();
}
