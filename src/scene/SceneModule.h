// The scene folder's module: the login scene's loader (SceneHooks::EnterLoginSceneInternal).
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace SceneModule {

void Install();
void Uninstall();
// SceneSetUpHooks.
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace SceneModule
