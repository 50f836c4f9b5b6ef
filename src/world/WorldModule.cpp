#include "world/WorldModule.h"

#include "world/WorldHooks.h"

namespace WorldModule {

void Install() {}

void Uninstall() { WorldHooks::Reset(); }

} // namespace WorldModule
