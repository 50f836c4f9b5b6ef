// The commerce module: the operating events, VIP and welfare models.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace CommerceModule {
void Install();
void Uninstall();
// OperatingStateHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace CommerceModule
