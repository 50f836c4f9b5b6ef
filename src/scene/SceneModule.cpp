#include "scene/SceneModule.h"

#include "app/SceneHooks.h"
#include "platform/HookSlot.h"
#include "scene/CameraController.h"
#include "scene/CutSceneManager.h"
#include "scene/LoginSceneLoader.h"

namespace SceneModule {

namespace {
plaf::HookFills gFills;
}

void Install() { gFills.Fill(SceneHooks::Get().EnterLoginSceneInternal, &LoginSceneLoader::EnterLoginScene); }

void Uninstall() {
    gFills.ClearAll();
    LoginSceneLoader::ResetForTests();
    CameraController::Instance() = {};
    CutSceneManager::Instance() = {};
}

} // namespace SceneModule
