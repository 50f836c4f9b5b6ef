// The window and cell classes of the NPC services, by their template names.
#pragma once

namespace NpcServiceClasses {
void Register();
}
