// The scene folder's module: the loading window (its class, the map's scene load
// SceneHooks::LoadMapScene, the loading pass SceneHooks::BeginLoadingPass, the scene model
// files, the core's loading-window queries), the follow camera
// (SettingsHooks::SaveCameraSettings), the classes of the lights, weather and effect scripts,
// and the start-up's quality controller (StartUpHooks::AddQualityController).
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace SceneModule {

void Install();
void Uninstall();
// SceneSetUpHooks, the follow camera's slots (CameraHooks), the streaming and lighting slots
// (SceneStreamingHooks) and the effect scripts' (EffectScriptHooks).
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace SceneModule
