// The scene folder's module: the loading window (its class, the map's scene load
// SceneHooks::LoadMapScene, the loading pass SceneHooks::BeginLoadingPass, the scene model
// files, the core's loading-window queries) and the follow camera
// (SettingsHooks::SaveCameraSettings).
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace SceneModule {

void Install();
void Uninstall();
// SceneSetUpHooks and the follow camera's slots (CameraHooks).
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace SceneModule
