/*
 * Installs and removes the soul windows by registering and unregistering them.
 */
#include "features/pets/souls/PetSoulsModule.h"

#include "features/pets/souls/SoulWindows.h"

namespace PetSoulsModule {

void Install() { SoulWindows::Register(); }

void Uninstall() { SoulWindows::Unregister(); }

} // namespace PetSoulsModule
