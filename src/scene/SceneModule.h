// The scene folder's module: the login scene's loader (SceneHooks::EnterLoginSceneInternal) and
// the follow camera (SettingsHooks::SaveCameraSettings).
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace SceneModule {

void Install();
void Uninstall();
// SceneSetUpHooks and the follow camera's slots (CameraHooks).
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace SceneModule
