#include "scene/SceneModule.h"

#include <optional>
#include <string>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/AppUiHooks.h"
#include "app/SceneHooks.h"
#include "app/SettingsHooks.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ComponentFactory.h"
#include "platform/HookSlot.h"
#include "platform/SceneManager.h"
#include "resources/web/UIWebTexture.h"
#include "scene/CutSceneManager.h"
#include "scene/LoadingForm.h"
#include "scene/MapState.h"
#include "scene/streaming/LoadSceneParts.h"
#include "scene/streaming/SceneBatching.h"
#include "scene/streaming/SceneLoader.h"
#include "scene/streaming/SceneProxyManager.h"
#include "scene/streaming/SceneStreamingHooks.h"
#include "scene/SceneObjectClasses.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/TransportManager.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraCullDistance.h"
#include "scene/camera/CameraHooks.h"
#include "scene/cutscene/CutSceneObjectHooks.h"
#include "scene/effects/SceneTriggerHooks.h"
#include "ui/FormManager.h"
#include "ui/UiClassFields.h"
#include "ui/WindowDump.h"

namespace SceneModule {

namespace {

plaf::HookFills gFills;

LoadingForm* HeldLoadingForm() {
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    return forms ? dynamic_cast<LoadingForm*>(forms->GetLoadingForm()) : nullptr;
}

void BeginLoadingPass() {
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    LoadingForm* loading = HeldLoadingForm();
    if (!forms || !loading) {
        plaf::Log::Error("no loading window: the scene " + AppState::SceneModelFile + " is not loaded");
        return;
    }
    forms->ShowLoadingForm();
    loading->BeginLoad();
}

// The scene change of the current map: the per-scene resets, then a loading pass.
void LoadMapScene() {
    auto sceneId = AskHook<std::optional<uint32_t>>(SceneHooks::Get().CurrentMapSceneId, std::nullopt);
    AppGame* game = AppGame::Instance();
    if (!sceneId || !game) return;
    game->BeforeLoadScene(*sceneId != AppState::SceneId());
    BeginLoadingPass();
}

void RegisterClasses() {
    auto b = plaf::ComponentFactory::Instance().Register<LoadingForm>("LoadingForm");
    CodeShare::FormFields(b);
    b.Field("m_LoadingGo", &LoadingForm::m_LoadingGo)
        .Field("m_ProgressBar", &LoadingForm::m_ProgressBar)
        .Field("m_imgBackground", &LoadingForm::m_imgBackground)
        .Field("m_lbl_tip", &LoadingForm::m_lbl_tip)
        .Field("gbTextureObj", &LoadingForm::gbTextureObj)
        .Field("m_LoadingWebTex", &LoadingForm::m_LoadingWebTex)
        .Field("m_TempWebTex", &LoadingForm::m_TempWebTex);
    // The scene-part streaming of large maps, set up by the main scene.
    plaf::ComponentFactory::Instance()
        .Register<SceneProxyManager>("SceneProxyManager")
        .Field("fogInfo", &SceneProxyManager::fogInfo)
        .Field("fogColor1", &SceneProxyManager::fogColor1)
        .Field("fogColor2", &SceneProxyManager::fogColor2)
        .Field("fogColor3", &SceneProxyManager::fogColor3)
        .Field("bianJieGo", &SceneProxyManager::bianJieGo)
        .Field("flyBiaoJieGo", &SceneProxyManager::flyBiaoJieGo);
    plaf::ComponentFactory::Instance()
        .Register<SceneLoader>("SceneLoader")
        .Field("sceneName", &SceneLoader::sceneName)
        .Field("RemoveSceneDist", &SceneLoader::RemoveSceneDist)
        .Field("AddSceneDist", &SceneLoader::AddSceneDist);
    plaf::ComponentFactory::Instance().Register<LoadSceneParts>("LoadSceneParts").Field("mParts", &LoadSceneParts::mParts);
    plaf::ComponentFactory::Instance().Register<SceneBatching>("SceneBatching");
    SceneObjectClasses::Register();
}

} // namespace

void Install() {
    RegisterClasses();
    auto& scene = SceneHooks::Get();
    gFills.Fill(scene.LoadMapScene, &LoadMapScene);
    gFills.Fill(scene.BeginLoadingPass, &BeginLoadingPass);
    auto& ui = AppUiHooks::Get();
    gFills.Fill(ui.IsLoadingFormActive, [] {
        CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
        return forms && forms->IsLoadingFormActive();
    });
    gFills.Fill(ui.IsLoadingFinished, [] {
        LoadingForm* loading = HeldLoadingForm();
        return !loading || loading->IsLoadingFinished();
    });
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
    CameraController::Instance = nullptr;
    CutSceneManager::Instance() = {};
    TransportManager::Instance() = {};
    MapState::NewInstance();
    plaf::SceneManager::ResetForTests();
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() {
    return {&SceneSetUpHooks::Get(), &CameraHooks::Get(), &SceneStreamingHooks::Get(), &SceneTriggerHooks::Get(),
            &CutSceneObjectHooks::Get()};
}

} // namespace SceneModule
