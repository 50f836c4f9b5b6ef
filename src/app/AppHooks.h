// The calls out of the application core into subsystems that are built on top of it.
// Each later subsystem fills its slots at start-up (the host wires them). An empty slot
// does nothing; a query slot left empty gives the default named beside it. Slots that
// take a completion callback (the start video, the hot-fix step) call it at once when
// empty, so start-up goes on without the subsystem.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/ObjGUID.h"

namespace plaf {
class Component;
class GameObject;
}
class LocatableController;
class MPEventArgs;

struct AppHooks {
    // Adds a long-lived manager component to the start-up object.
    using AddManager = std::function<void(plaf::GameObject& startObject)>;

    // --- start-up (AppStart) ---
    struct StartUp {
        std::function<void()> InitPersistentPath;                       // ResourcePath::InitPersistentPath
        // ResourcePath::GetPersistentFileURI (config.ini); empty: the storage folder's file
        std::function<std::string(const std::string& fileName)> PersistentFileURI;
        std::function<void(std::function<void()> onEnd)> PlayStartVideo; // empty: no video
        std::function<void(bool visible)> ShowHotFixObject;             // the object carrying Pachu_Manager
        std::function<void()> LoadHotFixPatch;                          // Pachu_Manager::LoadHotFixPatch
        std::function<void(std::function<void()> onEnd)> StartHotFix;   // Pachu_Manager::StartHotFix
        std::function<void()> InitDebugCfg;                             // DebugTools::InitDebugCfg
        std::function<void()> GenericBinaryHelperInit;                  // GenericBinaryHelper::DoInit
        AddManager AddPackageFileList;                                  // the AndroidApKFiles component
        std::function<void()> CreateCustomTexture2DMgr;                 // CustomTexture2DMgr::CreateInstance
        // The long-lived managers, added in this order (AppGame goes between the
        // device statistics and the resource manager).
        AddManager AddDeviceInfo, AddDeviceStatistics, AddResourceManager, AddEffectManager,
            AddSpellEffectManager, AddCoolDownMgr, AddQualityController, AddDownLoadManager,
            AddBubblingBoxManager, AddWebRequestHelper;
        std::function<void(plaf::Component& host)> AsyncLoadInitTexts;  // DataManager::AsyncLoadInitTexts
        std::function<void()> InitLightingComponent;                    // outline renderer on the main camera
    } startUp;

    // --- AppGame's creation and start steps ---
    struct GameStart {
        std::function<void()> GenericStreamHelperInit;                  // GenericStreamHelper::DoInit
        std::function<void()> GameSettingInit;                          // GameSetting::Init
        std::function<void()> InitGActionAniDic;                        // AnimationComponent::InitGActionAniDic
        std::function<void()> LoadBuiltInAssets;  // noise texture, capsule collider, player collider
        std::function<plaf::Component*(plaf::GameObject& root)> CreatePlugin;  // PlafPlugin::CreatePlugin
        std::function<void()> GameSettingLoad, GameSettingInitAllSettings, GameSettingSet;
        std::function<void()> SetHeroGameServerSession;                 // Hero::GameServerSession
        std::function<void()> InstantiateAudioController;               // "Audio/QirAudioController"
        std::function<void()> InitWindowManager;
        std::function<void()> FormManagerInit;                          // FormManager::Init (first frame)
        std::function<void()> SubscribeSession, SubscribeReconnectManager;
        std::function<void()> InitPacketHandlerTable;                   // GameSessionHandler::InitPacketHandlerTable
        std::function<void(const MPEventArgs&)> OnAppGameEvent;         // AppGame's own event subscription
    } gameStart;

    // --- the frame loop ---
    struct Frame {
        std::function<void()> FrameRateMonitor;
        std::function<void()> CutSceneUpdate;                           // CutSceneManager::Update
        std::function<void()> SessionUpdate;                            // Session::Update (packet drain)
        std::function<void(float realDelta)> HeroUpdate;                // Hero::Update
        std::function<void(double idleSeconds)> IdlePowerSaving;
        std::function<void()> GlobalTimers;                             // debug keys, timers, per-frame delays
        std::function<void()> CheckPlayerVisible;                       // every 5 s
        std::function<void()> RefreshLocatableInteractiveBtn;           // every 0.1 s
    } frame;

    // --- game settings, UI, audio queries ---
    struct Settings {
        std::function<void(bool immediately)> GameSettingSave;          // GameSetting::Save
        std::function<float()> GetMusicVolume, GetSFXVolume;            // default 1
        std::function<bool()> IsSfxOn;                                  // m_sfxVolumeOpen_save; default true
        std::function<void()> SaveCameraSettings;  // CameraController::SaveCurCameraSettingToGameSetting
    } settings;

    struct UI {
        std::function<void(const std::string& formName)> PushMainForm;  // UILayerStack::PushForm (main stack)
        std::function<void(const std::string& formName, bool arg)> SwitchMainForm;  // UILayerStack::SwitchForm
        std::function<std::string()> TopMainFormName;                   // default ""
        std::function<void(const std::string& text)> ShowBubblingPrompt;
        std::function<bool()> IsLoadingFormActive;                      // default false
        std::function<bool()> IsLoadingFinished;                        // LoadingForm::IsLoadingFinished; default true
    } ui;

    struct Scene {
        std::function<void()> DestroyLocalPlayerObject;                 // before a return to the login scene
        std::function<void()> EnterLoginSceneInternal;
        std::function<std::optional<std::string>(uint32_t sceneId)> SceneModelFileOf;  // model file name
        std::function<void()> ClearGameStateMap;
    } scene;

    struct Audio {
        std::function<bool()> HasCutSceneManager;                       // default false
        std::function<bool()> IsPlayCutScene;                           // default false
        std::function<void(const std::string& name)> AddCutSceneAudio;  // CutSceneManager::AddPlayAudio
    } audio;

    // --- network, hero and world ---
    struct Session {
        std::function<void()> Shutdown;                                 // close the game connection (Shutdown)
        std::function<void()> EndReconnectDisplay;
        std::function<int32_t()> GetGameRtt;                            // default m_MapRTT
    } session;

    struct World {
        std::function<ObjGUID()> HeroGuid;                              // default null
        std::function<LocatableController*()> HeroController;           // default null
        std::function<void()> SetAutoCombatStatePause;                  // GameState::autoCombatState = Pause
        std::function<void(LocatableController&)> ReloadPrototype;      // PlayerController::ReloadPrototype
        std::function<std::string()> TakeHeroReturnLoginMsg;            // Hero::ReturnLoginMsg, emptied; default ""
    } world;

    // --- after the table database loaded ---
    struct Data {
        std::function<void()> InitAnimationGlobal;                      // AnimationComponent::InitAnimationGlobal
    } data;

    static AppHooks& Get();
    // Empties every slot (tests).
    static void Reset();
};

// Calls a slot when it is filled.
template <class F, class... Args> void RunHook(const F& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}
// Calls a query slot, or gives `fallback` when it is empty.
template <class R, class F, class... Args> R AskHook(const F& slot, R fallback, Args&&... args) {
    return slot ? static_cast<R>(slot(std::forward<Args>(args)...)) : fallback;
}
