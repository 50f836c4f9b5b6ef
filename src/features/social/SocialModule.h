// The social module: the chat, friend and mail models.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace SocialModule {
void Install();
void Uninstall();
// ChatHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace SocialModule
