/*
 * Sets up the game around a newly loaded scene, in two entry points. onSceneLoadAwake prepares the
 * login scene or a game map: forms, cameras, music and lighting. SceneLoadFinished ends the
 * loading state, tells the server that a map is ready and shows the landmark form. Work that
 * belongs to other modules goes through the SceneSetUpHooks and SettingsHooks, and singletons are
 * checked for null before use, so a missing one skips its step.
 */
#include "scene/LoadComplete.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/MPEventManager.h"
#include "app/SettingsHooks.h"
#include "data/DataRules.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "resources/ResourceManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "scene/CutSceneManager.h"
#include "scene/streaming/QualityController.h"
#include "scene/camera/CameraController.h"
#include "scene/MapMusic.h"
#include "scene/SceneSetUpHooks.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"

namespace {

CodeShare::UIMainLayer* MainStack() { return CodeShare::UIMainLayer::Instance(); }

void ClearAllForms() {
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->ClearAllForms();
}

void EnableCameraAdaptation() {
    if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->EnableCameraAdaptation(true);
}

// The fallback 0 means no map; SceneLoadFinished shows no landmark form for it.
uint32_t CurrentMapId() { return AskHook<uint32_t>(SceneSetUpHooks::Get().CurrentMapId, 0u); }

bool HeroHasController() { return AskHook<bool>(SceneSetUpHooks::Get().HeroHasController, false); }

// The hero's controller chooses the music again unless the map's plays already; the tower's
// music is left to the tower.
void UpdateMapMusic() {
    if (!HeroHasController()) return;
    const std::string clip = MapMusic::Clip();
    // The clip name can come with or without its bundle extension, so both spellings are compared.
    if (clip == "tongtianta_20LV.assetbundle" || clip == "tongtianta_20LV") return;
    if (!MapMusic::IsPlaying(clip)) RunHook(SceneSetUpHooks::Get().UpdateMapMusic);
}

void Push(const std::string& name) {
    if (CodeShare::UIMainLayer* main = MainStack()) main->PushForm(name, nullptr);
}

// A follow camera on the main camera: made anew when there is none or it sits elsewhere.
void SetUpFollowCamera() {
    plaf::Camera* main = plaf::Camera::Main();
    CameraController* camera = CameraController::Instance;
    // A new scene can bring another main camera, and a controller left on the old one would steer
    // the wrong camera.
    if (!camera || camera->Camera() != main) {
        if (camera) plaf::GameObject::DestroyImmediate(camera);
        // Without a main camera there is no controller either, and the set-up ends at the check
        // below.
        camera = main ? main->GetGameObject()->AddComponent<CameraController>() : nullptr;
    }
    if (!camera) return;
    camera->SetCanRotate(true);
    camera->SetIsIn3DMap(AskHook<bool>(SceneSetUpHooks::Get().IsIn3DCameraMap, true));
    // Init runs last, once rotation and the 3D-map mode have been set.
    camera->Init();
}

} // namespace

const std::vector<std::string>& LoadComplete::HudWindows() {
    // The notice lines and the horn strip live beside the news strip for the whole game.
    static const std::vector<std::string> names = {"UnitIcon2DView", "Castbar",        "NpcBubblingManager",
                                                   "ScrollingNewsForm", "InstantNotice", "HornScrollForm",
                                                   "BattleTipForm",  "ReliveCDView"};
    return names;
}

bool LoadComplete::IsLoginScene() { return plaf::SceneManager::GetActiveSceneName() == AppGame::LOGIN_SCENE_NAME; }

void LoadComplete::onSceneLoadAwake() {
    LoadSceneComplete();
    // The waiting bundles are cleared only after the scene's set-up has run.
    if (ResourceManager* resources = ResourceManager::Instance()) resources->ClearAllWaitAssetBundle();
}

void LoadComplete::LoadSceneComplete() {
    if (QualityController* quality = QualityController::Instance()) quality->OnValidate();
    if (IsLoginScene()) {
        LoadLoginScene();
        if (AppGame* game = AppGame::Instance()) game->PlayAudio("denglu", PlayAudioType::UI, false);
    } else {
        LoadGameScene();
    }
    // Both kinds of scene need this, so it follows the branch.
    if (AppStart* start = AppStart::Instance()) start->InitLightingComponent();
}

void LoadComplete::LoadLoginScene() {
    AppGame* game = AppGame::Instance();
    if (game) game->ResetLoginCameras();
    ClearAllForms();
    // A role change returns to the login scene with the session still there: the character list is
    // requested and no login form is opened. The flag is cleared so that the next visit to the
    // login scene takes the normal way.
    if (game && game->m_isChangeRole) {
        if (GameSession* session = GameSession::Instance()) session->SendGetCharacterList();
        game->m_isChangeRole = false;
        return;
    }
    EnableCameraAdaptation();
    // Without an AppGame the start counts as a fresh one and opens "LoginForm"; any update place
    // other than UP_START opens "ResUpdateForm".
    const bool fromStart = !game || game->m_UpdatePlace == AppGame::UPDATEPLACE::UP_START;
    if (CodeShare::UIMainLayer* main = MainStack())
        main->SwitchForm(main->TopForm(), fromStart ? "LoginForm" : "ResUpdateForm",
                         std::make_shared<CodeShare::FormParamter>(std::any(false)));
}

void LoadComplete::LoadGameScene() {
    ClearAllForms();
    EnableCameraAdaptation();
    CodeShare::UIMainLayer* main = MainStack();
    // Forms still on the main stack after ClearAllForms mean that the HUD is already up, as on a
    // change from map to map: head plates and cached forms are cleaned and the new map id is
    // announced. An empty stack gets the HUD windows, the mini map and then the main window.
    if (main && main->GetFormStackNum() > 0) {
        RunHook(SceneSetUpHooks::Get().CleanHeadPlates);
        if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->ClearCacheForm();
        if (MPEventManager* bus = MPEventManager::Instance())
            bus->AddNewEvent(MPETypes::LOAD_SCENE_COMPLETE, 0, {std::any(CurrentMapId())});
    } else {
        for (const std::string& name : HudWindows()) Push(name);
        DataRules::PushMiniMap();
        Push(kMainWindow);
    }
    RunHook(SceneSetUpHooks::Get().ClearDownloadPrompts);
    // A cutscene holds the follow camera off, so it is stopped and its changes put back before the
    // camera is set up. Stop does nothing when none runs.
    CutSceneManager::Instance().Stop();
    SetUpFollowCamera();
    RunHook(SettingsHooks::Get().GameSettingSave, false);
    UpdateMapMusic();
}

void LoadComplete::SceneLoadFinished() {
    RunHook(SceneSetUpHooks::Get().SetHeroLoading, false);
    // Read once, so the tutorial hook and the landmark check work with the same map id.
    const uint32_t mapId = CurrentMapId();
    if (!IsLoginScene()) {
        ProcessGameForm();
        // The tutorial hook needs a hero with a controller; the message to the server goes out
        // either way, after it.
        if (HeroHasController()) RunHook(SceneSetUpHooks::Get().TutorialOnEnterMap, mapId);
        if (GameSession* session = GameSession::Instance()) session->SendLoadMapFinish();
        plaf::Log::Info("map load finished sent");
    } else {
        if (plaf::Camera* main = plaf::Camera::Main()) main->allowHDR = false;
        if (CodeShare::FormManager* forms = CodeShare::FormManager::Instance()) forms->HideLoadingForm();
    }
    // This depends on the map id alone, not on which branch ran above.
    if (mapId != 0) Push(kLandmarkForm);
    if (AppGame* game = AppGame::Instance()) game->SceneLoadFinished();
}

// Asks whether a tutorial runs and takes no further action.
void LoadComplete::ProcessGameForm() {}
