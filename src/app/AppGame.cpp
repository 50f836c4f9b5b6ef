/*
 * Runs the game's root object: start-up, the ordered steps of each frame, the registry of world
 * objects, and the ways back to the login scene. Other modules are reached through hook tables,
 * with RunHook for actions and AskHook for answers that have a fallback. m_Dir is the main table
 * of the registry, and AddGameObject and RemoveGameObject keep the tables by kind in step with it.
 * Costly or disruptive work is only requested at first: model reloads wait for a 0.1 s timer, and
 * the login scene waits for a later step of the frame loop.
 */
#include "app/AppGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/AppTime.h"
#include "app/AppUiHooks.h"
#include "app/AppState.h"
#include "app/AudioHooks.h"
#include "app/DataLoadHooks.h"
#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "app/GameTools.h"
#include "app/MPEventManager.h"
#include "app/SceneHooks.h"
#include "app/ServerValue.h"
#include "app/SessionHooks.h"
#include "app/SettingsHooks.h"
#include "app/AppWorldHooks.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"

// Both flags are read from DeviceInfo at creation and again in the time step of each frame, so a
// value written elsewhere does not last.
bool AppGame::NetWorkOk = false;
bool AppGame::NetWorkWifi = false;
std::vector<SceneAudioSource> AppGame::m_CurSceneAudios;

namespace {
// The root constructed last. The destructor and OnDestroyed clear it only while it still points to
// their own object, so an older root that goes away does not unhook a newer one.
AppGame* gAppGame = nullptr;

constexpr float kRegistryStepSeconds = 0.1f;
constexpr float kInteractiveButtonSeconds = 0.1f;
constexpr float kPlayerVisibleSeconds = 5.0f;
// Creature controllers the 0.1 s step lets switch from placeholder to real model at most.
constexpr int kCreatureReloadsPerStep = 3;

// Object types of the registry (ObjectDef).
constexpr uint16_t TYPE_EAGLE = 7;
constexpr uint16_t TYPE_CREATURE = 9;
constexpr uint16_t TYPE_PLAYER = 10;
constexpr uint16_t TYPE_AUTOPLAYER = 11;
constexpr uint16_t TYPE_ESCROW_PLAYER = 12;
constexpr uint16_t TYPE_IMAGE_PLAYER = 31;

// Type 31 is not counted here: image players have a table of their own and are not queued for a
// reload when they are added.
bool IsPlayerType(uint16_t type) {
    return type == TYPE_PLAYER || type == TYPE_AUTOPLAYER || type == TYPE_ESCROW_PLAYER;
}

// One step of the frame loop: an exception is logged and the next step still runs.
template <class F> void RunStep(const char* name, F&& step) {
    // Only the failing step is cut short. What it changed before the exception stays changed, and
    // the step runs again in the next frame.
    try {
        step();
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("AppGame frame step ") + name + " failed");
        plaf::Log::Exception(e);
    } catch (...) {
        plaf::Log::Error(std::string("AppGame frame step ") + name + " failed with an unknown exception");
    }
}

const std::string kMusicsCategory = "Musics";
} // namespace

AppGame::AppGame() { gAppGame = this; }

AppGame::~AppGame() {
    if (gAppGame == this) gAppGame = nullptr;
}

AppGame* AppGame::Instance() { return gAppGame; }

plaf::GameObject* AppGame::UnitRoot() { return gAppGame ? gAppGame->_UnitRoot : nullptr; }

bool AppGame::AutoControlOn() { return gAppGame && gAppGame->IsAutoControl(); }

// --- life ---

void AppGame::OnCreated() {
    auto& hooks = GameStartHooks::Get();
    RunHook(hooks.GenericStreamHelperInit);
    RunHook(hooks.GameSettingInit);
    RunHook(hooks.InitGActionAniDic);
    RunHook(hooks.LoadBuiltInAssets);
    RunHook(hooks.InitCombatLogQueue);

    _UnitRoot = plaf::GameObject::Create("UnitRoot");
    _CacheRoot = plaf::GameObject::Create("CacheRoot");
    _CacheRoot->SetActive(false);

    const auto& device = plaf::DeviceInfo::Current();
    mIsIphoneX = device.hasNotch;
    // Remembered from the start, so CheckOrientation calls the callbacks only for a change after
    // creation.
    mLastOrientation = device.orientation;
    NetWorkOk = device.networkReachable;
    NetWorkWifi = device.networkWifiOrLan;

    auto& frame = FrameHooks::Get();
    RunHook(frame.RefreshLocatableInteractiveBtn);  // the first run at once
    InvokeRepeating("RefreshLocatableInteractiveBtn", kInteractiveButtonSeconds, kInteractiveButtonSeconds,
                    [] { RunHook(FrameHooks::Get().RefreshLocatableInteractiveBtn); });
    // Each run reloads at most one waiting player and switches at most three creatures, which
    // spreads the load after a crowd appears: 25 waiting players need 25 runs, about 2.5 s.
    InvokeRepeating("UpdateWaitLoad", kRegistryStepSeconds, kRegistryStepSeconds, [this] {
        UpdateWaitLoad();
        UpdateCreatureReload();
    });
    InvokeRepeating("CheckPlayerVisible", kPlayerVisibleSeconds, kPlayerVisibleSeconds,
                    [] { RunHook(FrameHooks::Get().CheckPlayerVisible); });
}

void AppGame::OnFirstFrame() {
    auto& hooks = GameStartHooks::Get();
    if (hooks.CreatePlugin) m_PlafPlugin = hooks.CreatePlugin(*GetGameObject());
    // The root's own rate first: the settings then set the rate of the saved quality.
    if (auto* driver = plaf::FrameDriver::Instance()) driver->SetTargetFrameRate(30);
    RunHook(hooks.GameSettingLoad);
    RunHook(hooks.GameSettingInitAllSettings);
    RunHook(hooks.GameSettingSet);
    RunHook(hooks.SetHeroGameServerSession);
    // Has to follow the settings hooks above, because StartAudio asks for the music and sound
    // volumes.
    StartAudio();
    RunHook(hooks.InitWindowManager);
    ResInit();
    RunHook(hooks.SubscribeSession);
    RunHook(hooks.SubscribeReconnectManager);
    // The root subscribes itself too, so the bus never runs without a subscriber; it handles no event.
    if (auto* bus = MPEventManager::Instance()) bus->AddEventHandlerOfObj(this, [](const MPEventArgs&) {});
    RunHook(hooks.InitPacketHandlerTable);
}

void AppGame::OnFrame() {
    if (!mFormManagerInited) {
        // Set before the call, so an Init that throws is not tried again in every frame.
        mFormManagerInited = true;
        RunStep("FormManager::Init", [] { RunHook(GameStartHooks::Get().FormManagerInit); });
    }
    auto& hooks = FrameHooks::Get();
    // Runs before the other timed steps because they use its results: the hero step gets
    // mRealDeltaTime from here. Without a driver both deltas are 0.
    RunStep("time", [this] {
        auto* driver = plaf::FrameDriver::Instance();
        mRealDeltaTime = driver ? driver->UnscaledDeltaTime() : 0;
        mScaledDeltaTime = driver ? driver->DeltaTime() : 0;
        AppTime::deltaTime = mScaledDeltaTime;
        const auto& device = plaf::DeviceInfo::Current();
        NetWorkOk = device.networkReachable;
        NetWorkWifi = device.networkWifiOrLan;
    });
    RunStep("frame-rate monitor", [&] { RunHook(hooks.FrameRateMonitor); });
    // The deltas of this frame are already stored, so ending the slow-down here does not alter
    // them.
    RunStep("time slow", [this] { EndTimeSlow(); });
    RunStep("task inbox", [] { GameTools::Update(); });
    RunStep("cutscene", [&] { RunHook(hooks.CutSceneUpdate); });
    RunStep("session", [&] { RunHook(hooks.SessionUpdate); });
    RunStep("hero", [&] { RunHook(hooks.HeroUpdate, mRealDeltaTime); });
    RunStep("events", [] {
        if (auto* bus = MPEventManager::Instance()) bus->Update();
    });
    RunStep("red dots", [this] { RedDotUpdate(); });
    // The second GameTools::Update of the frame, so work handed over by the session, hero or event
    // steps need not wait for the next one.
    RunStep("thread tasks", [] { GameTools::Update(); });
    // The idle check opens nothing (the power-saving screen is opened from outside the game's
    // logic), and no debug keys or global timers are defined; delayed actions are root tasks.
    RunStep("login scene", [this] { UpdateEnterLoginScene(); });
    RunStep("orientation", [this] { CheckOrientation(); });
}

void AppGame::RedDotUpdate() { RunHook(FrameHooks::Get().RedDotUpdate); }

void AppGame::OnDestroyed() {
    // Takes back the subscription made in OnFirstFrame, which is keyed by this pointer.
    if (auto* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    if (gAppGame == this) gAppGame = nullptr;
}

// --- diagnostics ---

// The session's own measure when it offers one, else the ping round trip it writes here.
int32_t AppGame::GetGameRtt() const { return AskHook<int32_t>(SessionHooks::Get().GetGameRtt, m_MapRTT); }

// --- auto combat ---

void AppGame::SetStartAutoCombatTime(int64_t t) {
    mStartAutoCombatTime = servervalue::SecondsWithinSpan(t, "SMSG_AUTO_COMBAT_INFO", "auto combat start time");
}

// The time left counts down only once a start time is set. With 600 s left and a start at 1000,
// server time 1250 gives 350 s, and 1700 gives 0 instead of -100. With start time 0 the full 600 s
// are returned.
TimeSpan AppGame::LeftAutoCombatTime() const {
    int64_t left = mLeftAutoCombatSeconds;
    if (mStartAutoCombatTime > 0) left -= AppTime::RealServerTime() - mStartAutoCombatTime;
    return TimeSpanFromSeconds(static_cast<double>(std::max<int64_t>(0, left)));
}

// Does nothing when the state is unchanged or there is no local player. mIsAutoControl changes
// last, so the pause hook and the stored callback still run under the old value.
void AppGame::SetIsAutoControl(bool on) {
    if (on == mIsAutoControl) return;
    ObjGUID hero = AppWorldHooks::LocalPlayer();
    if (hero.IsNull()) return;
    if (on) {
        MPEventManager::Post(MPETypes::AUTO_COMBAT_STATE_CHANGE, hero.value);
        MPEventManager::Post(MPETypes::START_AUTO_COMBAT, hero.value);
        RunHook(AppWorldHooks::Get().SetAutoCombatStatePause);
        if (m_doAfterAutoCombatStart) {
            // Moved out and cleared before the call: it runs once, and a callback that stores a
            // new one does not have it wiped afterwards.
            auto after = std::move(m_doAfterAutoCombatStart);
            m_doAfterAutoCombatStart = nullptr;
            after();
        }
    } else {
        MPEventManager::Post(MPETypes::END_AUTO_COMBAT, hero.value);
    }
    mIsAutoControl = on;
}

// --- time ---

float AppGame::RealDeltaTime(bool ignoreTimeScale) const {
    // The scaled delta is returned only during a slow-down and only if the caller did not ask to
    // ignore it. At scale 0.2 a frame of 0.05 s gives 0.01 s then, and 0.05 s otherwise.
    return ignoreTimeScale || !mTimeSlowActive ? mRealDeltaTime : mScaledDeltaTime;
}

void AppGame::StartTimeSlow(float time, float scale) {
    auto* driver = plaf::FrameDriver::Instance();
    if (!driver) return;
    driver->SetTimeScale(scale);
    mTimeSlowActive = true;
    // The end is set in real time, so the scale does not stretch it: 2 s at scale 0.1 last about 2
    // real seconds, not 20. A second call replaces both the scale and the end.
    mTimeSlowEnd = driver->RealtimeSinceStartup() + time;
}

void AppGame::SetSceneCull(bool set) { RunHook(SettingsHooks::Get().SetSceneCull, set); }

// The strings are taken by value because a coroutine may outlive the caller's arguments once it is
// suspended.
plaf::Task AppGame::EnumPlayAnim(std::vector<std::string> param) {
    if (param.size() < 3) co_return;
    char* end = nullptr;
    const unsigned long long id = std::strtoull(param[1].c_str(), &end, 10);
    // strtoull alone is too lenient: it turns "-1" into a huge number, reads "12a" as 12 and an
    // empty text as 0. These are refused, as is anything above 32 bits, which the cast below would
    // cut.
    if (param[1].empty() || param[1][0] == '-' || *end != '\0' || id > 0xFFFFFFFFull) co_return;
    constexpr uint16_t kNpcType = 24;  // TYPE_NPC
    // Id 1 stands for the hero; any other id is looked up as the guid of an NPC.
    LocatableController* controller =
        id == 1 ? AskHook<LocatableController*>(AppWorldHooks::Get().HeroController, nullptr)
                : GetLocatableController(ObjGUID::MakeGuid(0, kNpcType, static_cast<uint32_t>(id)));
    if (controller && !AskHook<bool>(AppWorldHooks::Get().IsUnitController, false, *controller))
        co_await plaf::NextFrame{};
}

void AppGame::EndTimeSlow() {
    auto* driver = plaf::FrameDriver::Instance();
    if (!mTimeSlowActive || !driver || driver->UnscaledTime() < mTimeSlowEnd) return;
    mTimeSlowActive = false;
    // Goes back to scale 1, not to whatever scale was set before StartTimeSlow.
    driver->SetTimeScale(1);
}

void AppGame::SetLastInputTime() {
    auto* driver = plaf::FrameDriver::Instance();
    mLastInputTime = driver ? driver->UnscaledTime() : 0;
}

// --- audio gate ---

bool AppGame::IsCanPlayAudio(const std::string& audioName, bool bCutScene) {
    // Before StartAudio has run, every sound is refused, whatever the settings say.
    if (!AskHook<bool>(SettingsHooks::Get().IsSfxOn, true) || !mAudioStarted) return false;
    if (!AskHook<bool>(AudioHooks::Get().HasCutSceneManager, false)) return true;
    if (AskHook<bool>(AudioHooks::Get().IsPlayCutScene, false)) {
        if (!bCutScene) return false;
        // More than a question: a cutscene sound that passes is also handed to the cutscene by
        // name, so call this only when the sound will really be played.
        RunHook(AudioHooks::Get().AddCutSceneAudio, audioName);
    }
    return true;
}

// The five overloads pass the same gate and differ only in the request they fill in; nullopt or
// null marks what the caller did not give.
void AppGame::PlayAudio(const std::string& name, PlayAudioType type, bool bCutScene) {
    if (IsCanPlayAudio(name, bCutScene))
        RunHook(AudioHooks::Get().PlayAudio, AudioPlayRequest{name, type, std::nullopt, nullptr, std::nullopt});
}

void AppGame::PlayAudio(const std::string& name, bool bCutScene, float volume, PlayAudioType type) {
    if (IsCanPlayAudio(name, bCutScene))
        RunHook(AudioHooks::Get().PlayAudio, AudioPlayRequest{name, type, volume, nullptr, std::nullopt});
}

void AppGame::PlayAudio(const std::string& name, bool bCutScene, plaf::GameObject* parent, PlayAudioType type) {
    if (IsCanPlayAudio(name, bCutScene))
        RunHook(AudioHooks::Get().PlayAudio, AudioPlayRequest{name, type, std::nullopt, parent, std::nullopt});
}

void AppGame::PlayAudio(const std::string& name, bool bCutScene, const plaf::Vector3& pos, PlayAudioType type) {
    if (IsCanPlayAudio(name, bCutScene))
        RunHook(AudioHooks::Get().PlayAudio, AudioPlayRequest{name, type, std::nullopt, nullptr, pos});
}

void AppGame::PlayAudio(const std::string& name, bool bCutScene, const plaf::Vector3& pos, plaf::GameObject* parent,
                        PlayAudioType type) {
    if (IsCanPlayAudio(name, bCutScene))
        RunHook(AudioHooks::Get().PlayAudio, AudioPlayRequest{name, type, std::nullopt, parent, pos});
}

void AppGame::StartAudio() {
    if (mAudioStarted) return;
    auto& audio = plaf::Audio::Instance();
    audio.SetGameMode(true);
    RunHook(GameStartHooks::Get().InstantiateAudioController);
    mAudioStarted = true;
    float sfx = AskHook<float>(SettingsHooks::Get().GetSFXVolume, 1.0f);
    audio.SetCategoryVolume(kMusicsCategory, AskHook<float>(SettingsHooks::Get().GetMusicVolume, 1.0f));
    audio.SetCategoryVolume(kSoundsCategory, sfx);
    // Scene sources recorded before the audio started are brought to the saved volume here.
    ChangeVolumeOfSceneAudios(sfx);
}

void AppGame::ChangeVolumeOfSceneAudios(float percent) {
    // Computed from the original volume, so repeated changes do not add up: 0.8 at 0.5 gives 0.4,
    // and back at 1.0 gives 0.8 again. Sources that no longer exist are skipped.
    for (const SceneAudioSource& record : m_CurSceneAudios)
        if (auto source = record.m_src.lock()) source->SetVolume(record.OriginalVolume * percent);
}

void AppGame::CleanSceneAudios() { m_CurSceneAudios.clear(); }

// --- screen ---

int32_t AppGame::GetAdaptationHeight() {
    const auto& device = plaf::DeviceInfo::Current();
    // Guards the divisions below against a screen size that is not known yet.
    if (device.screenWidth <= 0 || device.screenHeight <= 0) return standard_height;
    double design = static_cast<double>(standard_width) / standard_height;
    double screen = static_cast<double>(device.screenWidth) / device.screenHeight;
    // Only a screen narrower in shape than the design gets a greater height. If the standard were
    // 1280 x 720, a 1024 x 768 screen would give 1280 / 1024 * 768 = 960; a wider screen keeps the
    // standard height.
    if (design > screen)
        return static_cast<int32_t>(std::lround(static_cast<double>(standard_width) / device.screenWidth *
                                                device.screenHeight));
    return standard_height;
}

void AppGame::InitAdaptInfo(std::vector<IphoneXAdaptInfo>& list) const {
    if (!mIsIphoneX) return;
    for (auto& info : list) {
        if (!info.go) continue;
        // Takes the present position as the original, so this must run before AdaptIphoneX moves
        // the object; run on a shifted object, it would add the offset twice.
        info.oriPos = info.go->GetTransform().LocalPosition();
        info.adaptPos = info.oriPos + info.offset;
    }
}

void AppGame::AdaptIphoneX(const std::vector<IphoneXAdaptInfo>& list, plaf::ScreenOrientation orientation) const {
    if (orientation != plaf::ScreenOrientation::LandscapeRight && orientation != plaf::ScreenOrientation::LandscapeLeft)
        return;
    bool right = orientation == plaf::ScreenOrientation::LandscapeRight;
    for (const auto& info : list) {
        if (!info.go) continue;
        // Type 0 is shifted in LandscapeLeft and any other type in LandscapeRight; in the opposite
        // landscape the object returns to its original place. For type 0 in LandscapeRight, false
        // == true gives no shift.
        bool adapt = (info.type != 0) == right;
        info.go->GetTransform().SetLocalPosition(adapt ? info.adaptPos : info.oriPos);
    }
}

void AppGame::AddAdaptIphoneXFunc(const void* owner, std::function<void()> fn) {
    if (fn) mAdaptIphoneXFunc.emplace_back(owner, std::move(fn));
}

// Drops all callbacks of the owner. The pointer is only compared, never followed.
void AppGame::RemoveAdaptIphoneXFunc(const void* owner) {
    std::erase_if(mAdaptIphoneXFunc, [owner](const auto& entry) { return entry.first == owner; });
}

void AppGame::CheckOrientation() {
    auto orientation = plaf::DeviceInfo::Current().orientation;
    if (orientation == mLastOrientation) return;
    // Stored before the callbacks run, so one that throws does not set off the same change again
    // in the next frame.
    mLastOrientation = orientation;
    auto callbacks = mAdaptIphoneXFunc;  // a callback may remove itself
    for (auto& entry : callbacks) entry.second();
}

void AppGame::SetActiveSafe(plaf::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

int32_t AppGame::WalkableLayersMask() { return plaf::LayerMask::GetMask({"Default", "RoadLayer"}); }

// --- world-object registry ---

void AppGame::SpawnGameObject(ObjGUID objGUID, NetBuffer& recvPacket) {
    auto& world = AppWorldHooks::Get();
    ObjGUID hero = AskHook<ObjGUID>(world.HeroGuid, ObjGUID::ObjGUID_NULL);
    bool isHero = !objGUID.IsNull() && objGUID == hero;
    // This lookup also finds a hero that is not in m_Dir, so a create packet for a known object
    // updates it instead of building a second one.
    if (LocatableController* existing = GetLocatableController(objGUID)) {
        if (isHero) {
            RunHook(world.LoadFormPacket, *existing, recvPacket);
            RunHook(world.ConfigComponent, *existing);
        } else {
            RunHook(world.ReadFromCreatePacket, *existing, recvPacket);
        }
        return;
    }
    NewWorldObject spawned = AskHook<NewWorldObject>(world.NewController, NewWorldObject{}, objGUID, isHero);
    if (!spawned.controller || !spawned.object) return;
    try {
        RunHook(world.LoadFormPacket, *spawned.controller, recvPacket);
    } catch (...) {
        // The new controller is in no table yet, so DeleteGameObject could not find it later; it
        // has to be discarded before the exception goes on.
        RunHook(world.DiscardController, *spawned.controller);
        throw;
    }
    RunHook(world.SetDataObjectGuid, *spawned.controller, objGUID);
    if (_UnitRoot) spawned.object->SetParent(_UnitRoot);
    AddGameObject(objGUID, spawned.controller, spawned.object,
                  AskHook<bool>(world.IsNpc, false, *spawned.controller));
    // These hooks come after the registration, so they can already find the object by its guid.
    RunHook(world.ConfigComponent, *spawned.controller);
    RunHook(world.PostInit, *spawned.controller);
}

void AppGame::DeleteGameObject(ObjGUID objGuid) {
    auto it = m_Dir.find(objGuid);
    if (it == m_Dir.end()) return;
    LocatableController* controller = it->second;
    // Fetched before RemoveGameObject, which erases the entry this lookup needs. The object itself
    // is destroyed last, after the hook has used its controller.
    plaf::GameObject* object = GetGameObject(objGuid);
    RemoveGameObject(objGuid);
    RunHook(AppWorldHooks::Get().UnLoadAssetBundle, *controller);
    plaf::GameObject::DestroyImmediate(object);
}

void AppGame::AddGameObject(ObjGUID guid, LocatableController* controller, plaf::GameObject* object, bool isNpc) {
    if (!controller) return;
    uint16_t type = guid.TID();
    m_Dir[guid] = controller;
    mObjectOf[guid] = object;
    ObjGUID hero = AppWorldHooks::LocalPlayer();
    // The hero stays out of the table of players, so SetMergePlayerTexture does not queue it,
    // although the last line here does queue it once.
    if (IsPlayerType(type) && guid != hero) m_PlayersDir[guid] = controller;
    if (type == TYPE_CREATURE) m_CreatureDir[guid] = controller;
    if (type == TYPE_IMAGE_PLAYER) m_ImagePlayerDir[guid] = controller;
    if (type == TYPE_EAGLE) m_EagleDir[guid] = controller;
    if (isNpc) m_NpcDir[guid] = controller;
    MPEventManager::Post(MPETypes::ADD_OBJECT, guid.value);
    if (IsPlayerType(type)) AddWaitLoad(guid);
}

void AppGame::RemoveGameObject(ObjGUID guid) {
    // Has to run before the erasures below, while the creature is still found and counted. At the
    // creature limit, the departure of one with its real model frees a place, which
    // UpdateCreatureReload may give to a placeholder.
    if (auto creature = m_CreatureDir.find(guid); creature != m_CreatureDir.end() && IsMaxCreatureCount() &&
                                                  AskHook<bool>(AppWorldHooks::Get().IsShowModle, false, *creature->second))
        ++mCreatureReloadCount;
    std::erase(mWaitLoad, guid);
    bool registered = m_Dir.erase(guid) > 0;
    mObjectOf.erase(guid);
    m_PlayersDir.erase(guid);
    m_CreatureDir.erase(guid);
    m_ImagePlayerDir.erase(guid);
    m_NpcDir.erase(guid);
    m_EagleDir.erase(guid);
    m_DropItemDir.erase(guid);
    // Posted only if the guid was in m_Dir, so a repeated removal sends no second event.
    if (registered) MPEventManager::Post(MPETypes::REMOVE_OBJECT, guid.value);
}

void AppGame::RemoveGameObject(LocatableController* controller) {
    if (!controller) return;
    auto it = std::find_if(m_Dir.begin(), m_Dir.end(), [controller](const auto& entry) { return entry.second == controller; });
    // The guid is passed by value, so it stays valid when the map entry it came from is erased.
    if (it != m_Dir.end()) RemoveGameObject(it->first);
}

void AppGame::RemoveCreatureTemplateMap(LocatableController* controller) {
    if (!controller) return;
    for (auto it = m_CreatureTemplateMap.begin(); it != m_CreatureTemplateMap.end();) {
        std::erase(it->second, controller);
        // Lists left empty are dropped as well. erase returns the entry after the removed one, so
        // the loop moves on in both cases.
        it = it->second.empty() ? m_CreatureTemplateMap.erase(it) : std::next(it);
    }
}

void AppGame::UpdateCreatureReload() {
    if (mCreatureReloadCount == 0) return;
    // A switch may change the registry: walk a copy, skipping what has left meanwhile.
    std::vector<std::pair<ObjGUID, LocatableController*>> creatures(m_CreatureDir.begin(), m_CreatureDir.end());
    int switched = 0;
    for (const auto& [guid, controller] : creatures) {
        auto it = m_CreatureDir.find(guid);
        // The controller is compared too, since the same guid may have been registered again with
        // a new one.
        if (it == m_CreatureDir.end() || it->second != controller) continue;
        if (!AskHook<bool>(AppWorldHooks::Get().ReLoadModle, false, *controller)) continue;
        --mCreatureReloadCount;
        // The rest waits for the next run: with a count of 5, three creatures switch now and two
        // about 0.1 s later.
        if (++switched == kCreatureReloadsPerStep || mCreatureReloadCount == 0) return;
    }
    mCreatureReloadCount = 0;  // every creature was asked: none shows a placeholder any more
}

void AppGame::SceneLoadFinished() {
    auto& world = AppWorldHooks::Get();
    ObjGUID hero = AskHook<ObjGUID>(world.HeroGuid, ObjGUID::ObjGUID_NULL);
    // Walks a copy because a handler may add or remove objects. The hero is left out of the loop
    // and comes last.
    std::vector<std::pair<ObjGUID, LocatableController*>> all(m_Dir.begin(), m_Dir.end());
    for (const auto& [guid, controller] : all) {
        auto it = m_Dir.find(guid);
        if (guid == hero || it == m_Dir.end() || it->second != controller) continue;
        RunHook(world.OnSceneLoadFinished, *controller);
    }
    // A forced transport plays before the hero takes the new scene.
    if (AskHook<bool>(SceneHooks::Get().IsTransportForced, false)) return;
    if (LocatableController* heroController = GetLocatableController(hero))
        RunHook(world.OnSceneLoadFinished, *heroController);
}

// First in, first out, without duplicates: a guid requested twice keeps its first place and is
// reloaded once.
void AppGame::AddWaitLoad(ObjGUID guid) {
    if (std::find(mWaitLoad.begin(), mWaitLoad.end(), guid) == mWaitLoad.end()) mWaitLoad.push_back(guid);
}

void AppGame::UpdateWaitLoad() {
    while (!mWaitLoad.empty()) {
        ObjGUID guid = mWaitLoad.front();
        // Removed before the hook runs, so a reload that throws cannot block the queue, and the
        // hook may queue the same guid again. Guids that have left the registry are dropped
        // without using up the step.
        mWaitLoad.erase(mWaitLoad.begin());
        if (auto* controller = GetLocatableController(guid)) {
            RunHook(AppWorldHooks::Get().ReloadPrototype, *controller);
            return;  // one per step
        }
    }
}

void AppGame::SetMergePlayerTexture(bool merge) {
    if (merge == mMergePlayerTexture) return;
    mMergePlayerTexture = merge;
    for (const auto& [guid, controller] : m_PlayersDir) AddWaitLoad(guid);
}

LocatableController* AppGame::FindRegistered(ObjGUID guid) const {
    auto it = m_Dir.find(guid);
    return it != m_Dir.end() ? it->second : nullptr;
}

// Unlike FindRegistered, falls back to the hero's own controller when the guid is the hero's and
// m_Dir does not hold it.
LocatableController* AppGame::GetLocatableController(ObjGUID guid) const {
    if (guid.IsNull()) return nullptr;
    if (auto it = m_Dir.find(guid); it != m_Dir.end()) return it->second;
    auto& world = AppWorldHooks::Get();
    if (guid == AskHook<ObjGUID>(world.HeroGuid, ObjGUID::ObjGUID_NULL))
        return AskHook<LocatableController*>(world.HeroController, nullptr);
    return nullptr;
}

plaf::GameObject* AppGame::GetGameObject(ObjGUID guid) const {
    auto it = mObjectOf.find(guid);
    return it == mObjectOf.end() ? nullptr : it->second.Get();
}

// The limit, 2 to the power of 22, belongs to the first case: 5000 gives 4 and 4194304 gives 4096,
// while 4194305 is shifted by 22 and gives 1.
uint32_t AppGame::GetMapIDFromNpcID(uint32_t npcID) { return npcID <= 4194304u ? npcID >> 10 : npcID >> 22; }

// --- scenes, log-out ---

void AppGame::OnDBLoadFinished() { RunHook(DataLoadHooks::Get().InitAnimationGlobal); }

void AppGame::OnApplicationPause(bool) { RunHook(SettingsHooks::Get().SaveCameraSettings); }

void AppGame::OnLogout() {
    plaf::Log::Info("AppGame OnLogout");
    RunHook(SessionHooks::Get().Shutdown);
    RunHook(SettingsHooks::Get().GameSettingSave, true);
    RunHook(SessionHooks::Get().EndReconnectDisplay);
}

void AppGame::LoginOut() {
    RunHook(SceneHooks::Get().ClearGameStateMap);
    OnLogout();
    RunHook(AppWorldHooks::Get().HeroClear, false);
    // With the flag off, EnterLoginSceneInternal shuts the session down; ChangeCharacter turns it
    // on to keep the session.
    m_isChangeRole = false;
    EnterLoginScene();
}

void AppGame::BackToServerList() {
    RunHook(SettingsHooks::Get().SetAutoLoginFlags, true, true);
    LoginOut();
}

void AppGame::ChangeCharacter() {
    RunHook(AppWorldHooks::Get().HeroClear, false);
    m_isChangeRole = true;
    EnterLoginScene();
}

void AppGame::BeforeLoadScene(bool cleanResBundles) {
    RunHook(SceneHooks::Get().TransportsBeforeLoadScene);
    RunHook(SettingsHooks::Get().SaveCameraSettings);
    RunHook(SceneHooks::Get().HeroBeforeLoadScene);
    RunHook(SceneHooks::Get().ClearSpellEffects);
    RunHook(SceneHooks::Get().ClearNpcBubbles);
    std::vector<ObjGUID> all;
    for (const auto& entry : m_Dir) all.push_back(entry.first);
    // Deleting erases from m_Dir, which would break a loop over the map itself, hence the list of
    // guids. The hooks above run while the objects still exist.
    for (ObjGUID guid : all) DeleteGameObject(guid);
    if (cleanResBundles) plaf::Audio::Instance().ClearClipCache();
}

void AppGame::LoadScene() {
    plaf::Log::Info("scene load requested");
    RunHook(SceneHooks::Get().LoadMapScene);
}

void AppGame::BackToLoginView() {
    plaf::Log::Info("Back to login view");
    RunHook(SessionHooks::Get().Shutdown);
    RunHook(SettingsHooks::Get().GameSettingSave, true);
    // The role windows only switch to the login window, and the login window stays as it is. Any
    // other name, also the empty one used without a hook, goes through the whole scene change.
    std::string top = AskHook<std::string>(AppUiHooks::Get().TopMainFormName, std::string());
    // The server choice is a page of the login window.
    if (top == "RoleSelectorForm" || top == "RoleCreatorForm")
        RunHook(AppUiHooks::Get().SwitchMainForm, std::string("LoginForm"), false);
    else if (top != "LoginForm")
        EnterLoginScene();
    std::string message = AskHook<std::string>(AppWorldHooks::Get().TakeHeroReturnLoginMsg, std::string());
    if (!message.empty()) RunHook(AppUiHooks::Get().ShowBubblingPrompt, message);
}

void AppGame::EnterLoginScene() {
    RunHook(SceneHooks::Get().DestroyLocalPlayerObject);
    // Only a request: several of them before the next check lead to one scene change. The local
    // player's object, however, is destroyed at once.
    mEnterLoginSceneRequested = true;
}

void AppGame::UpdateEnterLoginScene() {
    if (!mEnterLoginSceneRequested) return;
    auto& ui = AppUiHooks::Get();
    // While a loading window is still busy the request is kept and tried again in the next frame.
    // Without these hooks there is no wait.
    if (AskHook<bool>(ui.IsLoadingFormActive, false) && !AskHook<bool>(ui.IsLoadingFinished, true)) return;
    // Cleared before the hook, so a new request made while entering is not lost.
    mEnterLoginSceneRequested = false;
    RunHook(SceneHooks::Get().EnterLoginSceneInternal);
}

void AppGame::EnterLoginSceneInternal() {
    RunHook(AppWorldHooks::Get().HeroClear, false);
    RunHook(SceneHooks::Get().ClearChatCaches);
    std::string message = AskHook<std::string>(AppWorldHooks::Get().TakeHeroReturnLoginMsg, std::string());
    if (!message.empty()) RunHook(AppUiHooks::Get().ShowBubblingPrompt, message);
    if (!m_isChangeRole) RunHook(SessionHooks::Get().Shutdown);
    BeforeLoadScene(true);
    // Set after the old objects are gone and before BeginLoadingPass starts the load.
    AppState::SetSceneModelFile(LOGIN_SCENE_NAME);
    plaf::Log::Info("enter the LoginScene");
    RunHook(SceneHooks::Get().BeginLoadingPass);
}

// The controller's class belongs to the front end: it is found by its registered name.
void AppGame::ResetLoginCameras() {
    // A controller found earlier is kept as long as its handle still yields it; after that the
    // search runs again.
    if (mLoginCameraController.Get()) return;
    plaf::GameObject* root = plaf::GameObject::Find("CameraRoot");
    // The text has to match the registered name letter for letter. If the class or the camera root
    // is absent nothing is stored, and the next call searches again.
    const plaf::ComponentClass* cls = plaf::ComponentFactory::Instance().Find("LoginCameraContoller");
    if (!root || !cls) return;
    for (size_t i = 0; i < root->ComponentCount(); ++i) {
        plaf::Component* component = root->ComponentAt(i);
        if (component && cls->isInstance(*component)) {
            mLoginCameraController = component;
            return;
        }
    }
}

void AppGame::ResInit() { RunHook(AppUiHooks::Get().PushMainForm, std::string("ResUpdateForm")); }
