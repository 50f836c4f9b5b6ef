// The item pets' window and cell classes, registered under their template names.
#pragma once

namespace PetWindows {
void Register();
} // namespace PetWindows
