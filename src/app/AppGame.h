// The root of the running game: a component of the start-up scene object that owns the
// frame loop, the world-object registry and the shared game state of the core.
//
// Frame loop (OnFrame), in this order:
//   1. the frame's real time step (AppTime::deltaTime, network reachability)
//   2. frame-rate monitor                     6. session drain (received packets)
//   3. end of slow motion                     7. Hero::Update(real frame time)
//   4. main-thread task inbox (GameTools)     8. event delivery (MPEventManager), then the
//   5. cutscene step                             red-dot refresh (RedDotUpdate)
//                                             9. main-thread task inbox again: tasks that
//                                                other threads queued since step 4
//  10. idle power saving, global timers
// then the pending return to the login scene, and the notch callbacks on an orientation
// change. An exception in one step is logged and the later steps still run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ControllerDir.h"
#include "app/DateTime.h"
#include "app/ObjGUID.h"
#include "app/OrderedDir.h"
#include "app/PlayAudioType.h"
#include "app/SceneAudioSource.h"
#include "app/TimeSpan.h"
#include "platform/Component.h"
#include "platform/DeviceInfo.h"
#include "platform/LegacyAnimation.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace plaf {
class AudioSource;
class GameObject;
class Prefab;
}
class LocatableController;
class MPEventArgs;
class NetBuffer;

// Dropped loot: who may pick it up, and until when it is protected.
struct CDropItemData {
    std::vector<ObjGUID> playerCanPickUp;
    DateTime protectTime;
};

// One object moved for a notched screen.
struct IphoneXAdaptInfo {
    plaf::GameObject* go = nullptr;
    int32_t type = 0;
    plaf::Vector3 offset{};
    plaf::Vector3 oriPos{};
    plaf::Vector3 adaptPos{};
};

class AppGame : public plaf::Component {
public:
    enum class UPDATEPLACE { UP_START = 0, UP_INGAME = 1, UP_ROLE_SELECT = 2 };
    enum class CLIENTRESTYPE { NONE = 0, LV20 = 1, ALL = 2 };

    AppGame();
    ~AppGame() override;

    // The root, or null once it is destroyed.
    static AppGame* Instance();
    // On the root: GetController<T>, _UnitRoot and IsAutoControl; null (false) without one.
    template <class T> static T* ControllerOf(ObjGUID guid) {
        const AppGame* app = Instance();
        return app ? app->GetController<T>(guid) : nullptr;
    }
    static plaf::GameObject* UnitRoot();
    static bool AutoControlOn();

    // --- fields other subsystems read or write ---
    plaf::GameObject* _UnitRoot = nullptr;   // world objects hang below it
    plaf::GameObject* _CacheRoot = nullptr;  // inactive: pooled objects are parked below it
    UPDATEPLACE m_UpdatePlace = UPDATEPLACE::UP_START;
    CLIENTRESTYPE m_DownType = CLIENTRESTYPE::NONE;
    CLIENTRESTYPE m_ClientResType = CLIENTRESTYPE::NONE;
    CLIENTRESTYPE ResType = CLIENTRESTYPE::ALL;  // the resource set of the installed package
    int32_t AppFileSize = 0;
    bool m_isChangeRole = false;
    int32_t nUpdateResRandomVal = -1;
    bool _ShowCutSceneAtBegin = false;
    std::string identifer;
    int32_t m_nPopForceDownLevel = 20;
    plaf::Component* m_PlafPlugin = nullptr;
    float m_MapFreezeTime = 0;
    float m_startPlayTime = 0;
    float m_nLastChatFormDelayTime = 0;
    std::function<void()> m_doAfterAutoCombatStart;
    bool IsApplicationQuit = false;
    bool mIsIphoneX = false;

    static inline const std::string LOGIN_SCENE_NAME = "xuanjue";
    static inline const std::string mCreature2D = "Creature/creature2d";
    static inline const std::string kCapsuleColliderPath = "BuiltIn/Game/capsulecollider";
    // The capsule-collider template (kCapsuleColliderPath) that creatures copy, loaded by
    // gameStart.LoadBuiltInAssets; null until then.
    std::shared_ptr<plaf::Prefab> mCapsuleCollider;
    // The shared drop clip of loot prizes ("dropAnim"): the first clip of the built-in
    // template kDropAnimPath, loaded by gameStart.LoadBuiltInAssets; none until then.
    static inline const std::string kDropAnimPath = "BuiltIn/Game/dropanim";
    std::optional<plaf::AnimationClip> mDropAnim;
    static constexpr int32_t standard_width = 1920;
    static constexpr int32_t standard_height = 1080;
    static bool NetWorkOk;
    static bool NetWorkWifi;
    // The scene's own audio sources, scaled with the sound-effect volume.
    static std::vector<SceneAudioSource> m_CurSceneAudios;
    // The audio toolkit's category of sound effects.
    static inline const std::string kSoundsCategory = "Sounds";

    // Diagnostics, read and reset by the frame-rate label; the network layer adds to them.
    bool isShowFps = false;
    int32_t m_MapRTT = 0;
    float rPs = 0, wPs = 0, rPackCount = 0;
    int32_t deltaTimePs = 0;
    int32_t GetGameRtt() const;

    // --- auto combat ---
    uint32_t LeftAutoCombatSeconds() const { return mLeftAutoCombatSeconds; }
    void SetLeftAutoCombatSeconds(uint32_t seconds) { mLeftAutoCombatSeconds = seconds; }
    int64_t StartAutoCombatTime() const { return mStartAutoCombatTime; }
    // The start of auto combat in server seconds (SMSG_AUTO_COMBAT_INFO), kept within what a
    // TimeSpan holds.
    void SetStartAutoCombatTime(int64_t t);
    // The stored time left minus the server seconds since auto combat started, or the stored
    // time when it has not started; never below zero.
    TimeSpan LeftAutoCombatTime() const;
    bool IsAutoControl() const { return mIsAutoControl; }
    void SetIsAutoControl(bool on);

    // --- time ---
    // The real step, when `ignoreTimeScale` or no slow motion runs; else the scaled step.
    float RealDeltaTime(bool ignoreTimeScale) const;
    void StartTimeSlow(float time, float scale);

    // --- scene debugging and animation events ---
    // The main camera's cull distances on (set) or back (SettingsHooks::SetSceneCull, when the
    // main camera carries a CameraCullDistance).
    void SetSceneCull(bool set);
    // The NPC-animation event: with at least 3 parts, part 1 (unsigned 32-bit) names the
    // hero's controller (1) or an NPC's; a controller that is not a unit controller gets one
    // frame's wait. No animation is played. Started as a task on this root.
    plaf::Task EnumPlayAnim(std::vector<std::string> param);
    void SetLastInputTime();

    // --- audio gate ---
    bool IsCanPlayAudio(const std::string& audioName, bool bCutScene);
    void PlayAudio(const std::string& name, PlayAudioType type, bool bCutScene);
    void PlayAudio(const std::string& name, bool bCutScene, float volume, PlayAudioType type);
    void PlayAudio(const std::string& name, bool bCutScene, plaf::GameObject* parent, PlayAudioType type);
    void PlayAudio(const std::string& name, bool bCutScene, const plaf::Vector3& pos, PlayAudioType type);
    void PlayAudio(const std::string& name, bool bCutScene, const plaf::Vector3& pos, plaf::GameObject* parent,
                   PlayAudioType type);
    void StartAudio();
    static void ChangeVolumeOfSceneAudios(float percent);
    static void CleanSceneAudios();

    // --- screen ---
    static int32_t GetAdaptationHeight();
    void InitAdaptInfo(std::vector<IphoneXAdaptInfo>& list) const;
    void AdaptIphoneX(const std::vector<IphoneXAdaptInfo>& list, plaf::ScreenOrientation orientation) const;
    // Views add their own callback, called without argument when the orientation changes.
    void AddAdaptIphoneXFunc(const void* owner, std::function<void()> fn);
    void RemoveAdaptIphoneXFunc(const void* owner);
    static void SetActiveSafe(plaf::GameObject* object, bool active);
    // The layers a character can walk on: "Default" and "RoadLayer".
    static int32_t WalkableLayersMask();

    // --- world-object registry ---
    ControllerDir m_Dir;
    // The three that the target searches walk keep the order of arrival.
    OrderedDir<ObjGUID, LocatableController*> m_PlayersDir;
    OrderedDir<ObjGUID, LocatableController*> m_CreatureDir;
    OrderedDir<ObjGUID, LocatableController*> m_ImagePlayerDir;
    std::map<ObjGUID, LocatableController*> m_NpcDir;
    std::unordered_map<ObjGUID, LocatableController*> m_EagleDir;
    std::unordered_map<ObjGUID, CDropItemData> m_DropItemDir;
    static constexpr size_t mMaxCreatureCount = 100;

    // Creature controllers by prototype entry (filled by the creature controller).
    std::unordered_map<uint32_t, std::vector<LocatableController*>> m_CreatureTemplateMap;

    // Message 62. A registered id: the hero's controller reads the block and configures
    // itself again; any other object's data object re-reads it, and nothing runs on its
    // controller. A new id: the controller of its type's class, on a new scene object, reads
    // the block into a new data object; then the data object gets the id, the scene object
    // goes under _UnitRoot, the controller is registered (ADD_OBJECT), configured and
    // post-initialised; a neutral creature (AppWorldHooks::IsNpc) is filed as an NPC too.
    // A type without a class makes nothing. A failed read of a new object
    // leaves nothing behind and throws on to the caller; a failed re-read keeps the object.
    void SpawnGameObject(ObjGUID objGUID, NetBuffer& recvPacket);
    // Message 63: a registered controller is unregistered (REMOVE_OBJECT), unloads its
    // bundles, and its scene object is destroyed at once. An unknown id: nothing.
    void DeleteGameObject(ObjGUID objGuid);
    // Registers a world object (event ADD_OBJECT with its guid); players are queued for a
    // delayed model load. `isNpc` files a neutral creature in m_NpcDir too.
    void AddGameObject(ObjGUID guid, LocatableController* controller, plaf::GameObject* object,
                       bool isNpc = false);
    // Forgets it everywhere, raising REMOVE_OBJECT when it was registered. A creature whose
    // real model is shown, removed while the registry is above its creature limit, lets one
    // placeholder switch to its real model: the 0.1 s step asks a few creature controllers
    // at a time (ReLoadModle) until as many have switched or none is left to switch.
    void RemoveGameObject(ObjGUID guid);
    // The same for the id under which `controller` is registered; nothing for null or an
    // unregistered one.
    void RemoveGameObject(LocatableController* controller);
    // Drops the controller (null allowed) from m_CreatureTemplateMap.
    void RemoveCreatureTemplateMap(LocatableController* controller);
    // After a scene load: every registered controller's OnSceneLoadFinished, then the hero's.
    void SceneLoadFinished();
    void AddWaitLoad(ObjGUID guid);
    bool IsMaxCreatureCount() const { return m_CreatureDir.size() > mMaxCreatureCount; }
    LocatableController* GetLocatableController(ObjGUID guid) const;
    // The controller m_Dir holds for the id (no other), or null.
    LocatableController* FindRegistered(ObjGUID guid) const;
    // A controller found in m_Dir stays the registered one while this count stays.
    static uint64_t DirChanges() { return ControllerDir::Changes(); }
    // The registered controller when it is a T, else null (T and LocatableController must be
    // complete where this is used).
    template <class T> T* GetController(ObjGUID guid) const { return dynamic_cast<T*>(GetLocatableController(guid)); }
    plaf::GameObject* GetGameObject(ObjGUID guid) const;
    using plaf::Component::GetGameObject;  // the root's own scene object
    static uint32_t GetMapIDFromNpcID(uint32_t npcID);
    bool MergePlayerTexture() const { return mMergePlayerTexture; }
    // A changed value queues every player for a model reload, one every 0.1 s.
    void SetMergePlayerTexture(bool merge);

    // --- red dots ---
    // Runs FrameHooks::RedDotUpdate (the red-dot tree's refresh).
    void RedDotUpdate();

    // --- scenes, log-out ---
    void OnDBLoadFinished();
    void OnApplicationPause(bool paused);
    void OnLogout();
    // Leaves the game for the login scene: the current map instance is cleared, the
    // log-out handling runs, the local player is cleared.
    void LoginOut();
    // Leaves the game for the server list: the sign-in signs in again at once and opens the
    // server page, then LoginOut.
    void BackToServerList();
    // Back to the login scene in character-change mode, the local player cleared. The caller
    // checks that no character re-login is awaited (the reconnect manager's, in net).
    void ChangeCharacter();
    // Loads the scene of the current map (SceneHooks::LoadMapScene).
    void LoadScene();
    // Before a scene change: the camera settings saved, the hero's per-scene state reset,
    // every world object deleted, and with `cleanResBundles` the audio clip cache emptied.
    void BeforeLoadScene(bool cleanResBundles);
    void BackToLoginView();
    void EnterLoginScene();
    void UpdateEnterLoginScene();
    // The return to the login scene (SceneHooks::EnterLoginSceneInternal): the hero cleared,
    // its return message shown, the connection shut unless the character changes, the
    // per-scene resets, then a loading pass of "xuanjue" (SceneHooks::BeginLoadingPass).
    void EnterLoginSceneInternal();
    void ResInit();
    // Keeps the login scene's camera controller (the LoginCameraContoller on "CameraRoot")
    // when none is kept yet; none when the scene has no such object.
    void ResetLoginCameras();
    plaf::Component* LoginCameraController() const { return mLoginCameraController.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void EndTimeSlow();
    void CheckOrientation();
    void UpdateWaitLoad();
    void UpdateCreatureReload();

    bool mFormManagerInited = false;
    bool mIsAutoControl = false;
    bool mMergePlayerTexture = false;
    bool mAudioStarted = false;
    bool mEnterLoginSceneRequested = false;
    bool mTimeSlowActive = false;
    double mTimeSlowEnd = 0;
    double mLastInputTime = 0;
    float mRealDeltaTime = 0;
    float mScaledDeltaTime = 0;
    uint32_t mLeftAutoCombatSeconds = 0;
    int64_t mStartAutoCombatTime = 0;
    plaf::ScreenOrientation mLastOrientation = plaf::ScreenOrientation::LandscapeLeft;
    std::vector<ObjGUID> mWaitLoad;
    size_t mCreatureReloadCount = 0;  // placeholders that may switch to their real model
    std::unordered_map<ObjGUID, plaf::Ref<plaf::GameObject>> mObjectOf;
    plaf::Ref<plaf::Component> mLoginCameraController;
    std::vector<std::pair<const void*, std::function<void()>>> mAdaptIphoneXFunc;
};
