#include "scene/SceneModule.h"

#include "app/SceneHooks.h"
#include "platform/HookSlot.h"
#include "scene/CameraController.h"
#include "scene/CutSceneManager.h"
#include "scene/LoginSceneLoader.h"
#include "scene/MapSceneLoader.h"
#include "scene/MapState.h"
#include "scene/SceneSetUpHooks.h"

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
    MapState::NewInstance();
    MapSceneLoader::ResetForTests();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&SceneSetUpHooks::Get()}; }

} // namespace SceneModule
