// The guild module: the guild, siege-war and team models.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace GuildModule {
void Install();
void Uninstall();
// The slot groups the guild folder declares (the siege war's).
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace GuildModule
