/*
 * Connects the scene code to the rest of the program: Install registers component classes, fills
 * hook slots for other subsystems to call, and adds script commands and window dump sections;
 * Uninstall takes these hooks, commands and sections back and resets the shared managers. A map
 * change arrives through the LoadMapScene slot, runs the per-scene resets and then the loading
 * pass, which also has a slot of its own. The window manager and its loading window are looked up
 * anew on each call and may be missing, so the functions here decide for themselves what a null
 * means.
 */
#include "scene/SceneModule.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/AppUiHooks.h"
#include "app/AudioHooks.h"
#include "app/FrameHooks.h"
#include "app/SceneHooks.h"
#include "app/SettingsHooks.h"
#include "app/StartUpHooks.h"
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
#include "scene/SceneSetUpHooks.h"
#include "scene/TransportManager.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraCullDistance.h"
#include "scene/camera/CameraHooks.h"
#include "scene/effects/EffectScriptClasses.h"
#include "scene/effects/EffectScriptHooks.h"
#include "scene/streaming/LightingClasses.h"
#include "scene/streaming/QualityController.h"
#include "scene/cutscene/CutSceneHooks.h"
#include "scene/cutscene/wupa_CutsceneDialogForm.h"
#include "ui/FormManager.h"
#include "ui/UiClassFields.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"
#include "platform/ui/UiDump.h"

namespace SceneModule {

namespace {

// The hook fills of Install and InstallCutScenes go through this one object, so Uninstall can undo
// them with a single ClearAll. A slot set in some other way would not be covered.
plaf::HookFills gFills;

// Null both when there is no window manager and when the window it holds is not a LoadingForm,
// because dynamic_cast on a pointer yields null for another type. Callers test one pointer for
// both cases.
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
    // The window is asked to show before any work of the load starts.
    forms->ShowLoadingForm();
    loading->BeginLoad();
}

// The scene change of the current map: the per-scene resets, then a loading pass.
void LoadMapScene() {
    // An empty slot answers nullopt, the same as having no current scene; either way the function
    // returns before any reset, and without a log line.
    auto sceneId = AskHook<std::optional<uint32_t>>(SceneHooks::Get().CurrentMapSceneId, std::nullopt);
    AppGame* game = AppGame::Instance();
    if (!sceneId || !game) return;
    // The flag says whether the scene id changes. If AppState holds 12 and the map asks for 12, it
    // is false, yet the loading pass below still runs.
    game->BeforeLoadScene(*sceneId != AppState::SceneId());
    BeginLoadingPass();
}

void RegisterClasses() {
    auto b = plaf::ComponentFactory::Instance().Register<LoadingForm>("LoadingForm");
    // The fields shared by windows go onto the same builder as the loading window's own fields, so
    // both belong to the one registered class.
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
    // No fields are named here, so this registration sets nothing per object.
    plaf::ComponentFactory::Instance().Register<SceneBatching>("SceneBatching");
    LightingClasses::Register();
    EffectScriptClasses::Register();
    wupa_CutsceneDialogForm::RegisterClass();
}

// The cutscene dialog window when it is open (it is on no stack).
std::string DumpCutSceneDialog() {
    CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
    CodeShare::Form* dialog = forms ? forms->HeldCutSceneDialog() : nullptr;
    // A dialog that is held but already closed is treated like none, and the section's text is
    // empty.
    if (!dialog || dialog->IsClosed()) return {};
    return "  " + dialog->GetGameObject()->Name() + " kind=" + std::to_string(static_cast<int32_t>(dialog->GetFormType())) +
           "\n" + plaf::UiDump::Children(*dialog->GetGameObject(), 4);
}

// "cutscene-dialog "TEXT" SECONDS": a line of the cutscene dialog; "cutscene-image NUM
// SECONDS ALPHA": a title image's fade.
void RegisterScriptCommands() {
    using CodeShare::UiScript;
    // A wrong argument count or a missing window manager throws, so the script's caller learns of
    // it instead of the line being dropped silently.
    UiScript::RegisterCommand("cutscene-dialog", [](const UiScript::CommandCall& call) {
        if (call.args.size() != 2) throw std::runtime_error("cutscene-dialog needs a text and seconds");
        CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
        if (!forms) throw std::runtime_error("no window manager");
        forms->PushCutSceneDialog(call.args[0], static_cast<float>(UiScript::Number(call.args[1])));
    });
    UiScript::RegisterCommand("cutscene-image", [](const UiScript::CommandCall& call) {
        if (call.args.size() != 3) throw std::runtime_error("cutscene-image needs a number, seconds and an alpha");
        CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
        if (!forms) throw std::runtime_error("no window manager");
        double num = UiScript::Number(call.args[0]);
        // The sign is tested while the number is still a double, since converting a negative value
        // such as -3 to an unsigned integer is undefined. The cast then drops any fraction: 2.7
        // selects image 2.
        if (num < 0) throw std::runtime_error("not an image number: " + call.args[0]);
        forms->SetCutSceneImage(static_cast<uint32_t>(num), static_cast<float>(UiScript::Number(call.args[1])),
                                static_cast<float>(UiScript::Number(call.args[2])));
    });
}

// The cutscene player's frame step and the core's audio gate.
void InstallCutScenes() {
    RegisterScriptCommands();
    CodeShare::WindowDump::SetSection("cutscene dialog", &DumpCutSceneDialog);
    // The manager is fetched inside the lambda at each call, so no reference to it is stored in
    // the slot.
    gFills.Fill(FrameHooks::Get().CutSceneUpdate, [] { CutSceneManager::Instance().Update(); });
    auto& audio = AudioHooks::Get();
    // The answer is constant: while this module is installed, there is a cutscene manager.
    gFills.Fill(audio.HasCutSceneManager, [] { return true; });
    gFills.Fill(audio.IsPlayCutScene, [] { return CutSceneManager::IsPlayCutScene(); });
    gFills.Fill(audio.AddCutSceneAudio, [](const std::string& name) { CutSceneManager::Instance().AddPlayAudio(name); });
    auto& scene = SceneHooks::Get();
    gFills.Fill(scene.TransportsBeforeLoadScene, [] { TransportManager::Instance().BeforeLoadScene(); });
    gFills.Fill(scene.IsTransportForced, [] { return TransportManager::Instance().m_nForcePlayNextCutSceneId != 0; });
}

} // namespace

void Install() {
    RegisterClasses();
    InstallCutScenes();
    auto& scene = SceneHooks::Get();
    gFills.Fill(scene.LoadMapScene, &LoadMapScene);
    gFills.Fill(scene.BeginLoadingPass, &BeginLoadingPass);
    // The quality controller lives on the start-up object for the whole run.
    gFills.Fill(StartUpHooks::Get().AddQualityController, [](plaf::GameObject& start) {
        // The test keeps a second call on the same object from adding a second controller.
        if (!start.GetComponent<QualityController>()) start.AddComponent<QualityController>();
    });
    auto& ui = AppUiHooks::Get();
    gFills.Fill(ui.IsLoadingFormActive, [] {
        CodeShare::FormManager* forms = CodeShare::FormManager::Instance();
        // No window manager means no active loading window.
        return forms && forms->IsLoadingFormActive();
    });
    gFills.Fill(ui.IsLoadingFinished, [] {
        LoadingForm* loading = HeldLoadingForm();
        // A missing loading window counts as finished, so code that waits for the load to end is
        // not held up by a window that does not exist.
        return !loading || loading->IsLoadingFinished();
    });
    gFills.Fill(SettingsHooks::Get().SaveCameraSettings, &CameraController::SaveCurCameraSettingToGameSetting);
    gFills.Fill(SettingsHooks::Get().SetSceneCull, [](bool set) {
        plaf::Camera* main = plaf::Camera::Main();
        // Without a main camera, or when its object has no CameraCullDistance, the request is
        // dropped.
        if (CameraCullDistance* cull = main ? main->GetGameObject()->GetComponent<CameraCullDistance>() : nullptr)
            cull->SetCullDistance(set, 1);
    });
    CodeShare::WindowDump::SetSection("camera", &CameraController::DumpLine);
}

// Sections and commands are not hook fills, so ClearAll does not reach them and each has its own
// removal line. A new section or command added by Install needs its counterpart here.
void Uninstall() {
    gFills.ClearAll();
    CodeShare::WindowDump::SetSection("camera", nullptr);
    CodeShare::WindowDump::SetSection("cutscene dialog", nullptr);
    CodeShare::UiScript::UnregisterCommand("cutscene-dialog");
    CodeShare::UiScript::UnregisterCommand("cutscene-image");
    CameraController::Instance = nullptr;
    CutSceneManager::Instance().Reset();
    TransportManager::Instance().Reset();
    // Replacing the state destroys the old one, so a MapState reference taken earlier must not be
    // used after this.
    MapState::NewInstance();
    plaf::SceneManager::ResetForTests();
    // ClearAll dealt with the slots this module filled in other subsystems' groups; this loop
    // empties the scene folder's own groups, whoever filled them.
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

// Uninstall clears exactly the groups listed here, so a new hook group of the scene folder has to
// be added to be emptied with the rest. The cutscene slots are among them.
std::vector<plaf::HookGroup*> SlotGroups() {
    return {&SceneSetUpHooks::Get(), &CameraHooks::Get(), &SceneStreamingHooks::Get(), &EffectScriptHooks::Get(),
            &CutSceneHooks::Get()};
}

} // namespace SceneModule
