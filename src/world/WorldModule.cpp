#include "world/WorldModule.h"

#include "world/WorldHooks.h"

namespace WorldModule {

void Install() {}

void Uninstall() { WorldHooks::Get().Clear(); }

std::vector<plaf::HookGroup*> SlotGroups() { return {&WorldHooks::Get()}; }

} // namespace WorldModule
