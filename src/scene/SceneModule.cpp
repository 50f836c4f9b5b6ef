#include "scene/SceneModule.h"

#include "app/SceneHooks.h"
#include "app/SettingsHooks.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "scene/CutSceneManager.h"
#include "scene/LoginSceneLoader.h"
#include "scene/MapSceneLoader.h"
#include "scene/MapState.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraCullDistance.h"
#include "scene/camera/CameraHooks.h"
#include "ui/WindowDump.h"

namespace SceneModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(SceneHooks::Get().EnterLoginSceneInternal, &LoginSceneLoader::EnterLoginScene);
    gFills.Fill(SettingsHooks::Get().SaveCameraSettings, &CameraController::SaveCurCameraSettingToGameSetting);
    gFills.Fill(SettingsHooks::Get().SetSceneCull, [](bool set) {
        plaf::Camera* main = plaf::Camera::Main();
        if (CameraCullDistance* cull = main ? main->GetGameObject()->GetComponent<CameraCullDistance>() : nullptr)
            cull->SetCullDistance(set, 1);
    });
    CodeShare::WindowDump::SetSection("camera", &CameraController::DumpLine);
}

void Uninstall() {
    gFills.ClearAll();
    CodeShare::WindowDump::SetSection("camera", nullptr);
    LoginSceneLoader::ResetForTests();
    CameraController::Instance = nullptr;
    CutSceneManager::Instance() = {};
    MapState::NewInstance();
    MapSceneLoader::ResetForTests();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&SceneSetUpHooks::Get(), &CameraHooks::Get()}; }

} // namespace SceneModule
