// The scene side of every player character: the local player (HeroController), the other
// players and the server's automatic players (AutoPlayerController). On top of the unit
// controller it configures the player's layers, movement shell and follower, reacts to the
// event bus and to the player's property changes, runs the local player's level-up, keeps
// the queued combo spell, and owns the player states: map music, cutscenes, the teleport
// guard and hiding, the water state, the ground-snapping placement, the real speed and the
// shape shift (PlayerStates.cpp). Main thread only.
//
// The appearance (model choice, weapons, suit effect, wing, mount, fishing rod, flight and
// water looks, the walk-only rule) lives in PlayerAppearance.cpp. The targets
// (PlayerTargeting.cpp), the spell presses and combos (PlayerCasting.cpp) and the spell hints
// (PlayerSpellHint.cpp) are the local player's: every operation of theirs is used on the hero's
// controller.
#pragma once

#include <any>
#include <cstdint>
#include <string_view>
#include <limits>
#include <list>
#include <memory>

#include "app/ObjGUID.h"
#include "app/OrderedDir.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "world/UnitController.h"

class AssetBundleRefHolder;
class CreatureController;
class FashionComponet;
class Hero;
class MovementComponent;
class Player;
class RemotePlayerComponent;
class SpellSync;
class TouchInput;
class WorldItem;

class PlayerController : public UnitController {
public:
    enum class ETeleportState { Teleport_None = 0, Teleport_Request = 1, Teleport_Start = 2 };
    enum class InWaterState { SS_NotInWater = 0, SS_InWater = 1, SS_Idle = 2, SS_Run = 3 };
    enum class Click_Action { C_None = 0, C_OnRoad = 1, C_AutoNPC = 2, C_Controll = 3 };

    static constexpr float CONTROL_INTERUPT_TIME = 1.0f;
    static constexpr float STOP_AUTO_COMBAT_CIRCLE_DISTANCE = 64.0f;
    static constexpr float BACK_AUTO_COMBAT_POS_DISTANCE = 10.0f;
    static float CHOOSE_TARGET_MAX_RANGE;
    static int32_t CHOOSE_TARGET_MAX_COUNT;
    static float STATIC_CANNOT_MOVE_HINT_TIME;

    // The values of the player states.
    static constexpr float kSwimDepth = 1.4f;
    static constexpr float kGroundRayHeight = 2.5f;
    static constexpr float kChangePosThreshold = 0.01f;
    static constexpr float kTeleportCheckDelay = 3.0f;
    static constexpr float kMusicCheckInterval = 2.0f;
    static constexpr uint32_t kTeleportingFlag = 2;
    static constexpr uint32_t kVanishFlag = 0x20000;

    PlayerController();
    ~PlayerController() override;

    // --- accessors ---
    Player* player() const;
    // The same data object, shared (for holders that outlive the controller).
    std::shared_ptr<Player> PlayerPtr() const;
    Hero* MyHero() const { return m_hero; }
    void MyHero(Hero* hero);
    MovementComponent* Movement() const { return m_MovementComponent.Get(); }
    RemotePlayerComponent* RemotePlayer() const { return m_RemotePlayerComponent.Get(); }
    FashionComponet* Fashion() const { return m_FashionComponet.Get(); }
    TouchInput* GetTouchInput() const { return m_TouchInput.get(); }
    SpellSync* GetSpellSync() const { return m_SpellSync.get(); }
    ObjGUID TargetGuidNew() const { return m_targetGuidNew; }
    void TargetGuidNew(ObjGUID guid) {
        if (m_targetGuidNew != guid) m_targetGuidNew = guid;
    }
    ObjGUID GetChoosedTargetId() const { return m_ChoosedTargetId; }
    void BreakPressedCastSpellToChoosedTarget();
    bool IsInTuto(uint32_t tutorialId) const;
    bool IsDegraded() const { return isDegraded; }
    bool IsFlying() const;
    bool IsInWater() const { return m_waterHeight != std::numeric_limits<float>::infinity(); }
    float GetWaterHeight() const { return m_waterHeight; }
    bool IsSwimming() const { return m_isSwimming; }
    void IsSwimming(bool swimming);
    bool IsShapeShift() const;
    virtual bool IsNeedShpeShift() const { return true; }
    bool IsPlayerInNormalState() const;
    bool IsPlayerController() const override { return true; }
    // This controller is the local player's (its guid is the hero's).
    bool IsLocalPlayer() const;
    // The local player, dead: the death mark of its settings goes on.
    void CheckDeadRevive();
    // Ends the auto combat, the leader follow and every move, and a chant of the hero.
    void StopAllAction();

    // --- life ---
    void ConfigComponent() override;
    void OnSceneLoadFinished() override;
    void UnLoadAssetBundle() override;
    void VisibleByPlayer(bool isVisible) override;
    void Disappear() override;
    void OnFinishedMove(bool isFinished) override;
    void SetInCombat(bool inCombat) override;
    void SetInPkCombat(bool inCombat, bool beAttacked) override;
    ObjGUID GetTargetNew() override { return TargetGuidNew(); }
    void ResetPlayerShowOrHide(bool hide);
    void PlayerEffectDisplay(plaf::GameObject* parent, const std::string& sfxName);

    // --- reactions ---
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId);
    void OnLevelUp();

    // --- player states (PlayerStates.cpp) ---
    void UpdateMusicChange(bool forceUpdate);
    void EnterCutScene();
    void LeaveCutScene();
    ETeleportState TeleportState() const { return m_teleportState; }
    void TeleportState(ETeleportState state);
    void TeleportCheck() { TeleportState(ETeleportState::Teleport_None); }
    void SetTeleportState();
    void StartTeleportHide();
    void EndTeleportHide();
    void EnterWater(float height);
    void LeaveWater();
    void SetPosition(const plaf::Vector3& pos, bool isNeedCheckPhysics) override;
    float GetRealSpeed() override;
    void ShapeShiftBegin(uint32_t modelid, bool onlyself) override;
    void ShapeShiftEnd(uint32_t modelid) override;

    // --- movement locks (PlayerMoveLocks.cpp) ---
    // Zeroes the movement's move distance and locks movement for `time` seconds (the routine
    // "ResetPreventMove"); a new lock restarts the routine, so the latest lock holds its full
    // time. PreventDir is the same for the direction ("ResetPreventDir").
    void PreventMove(float time);
    void PreventDir(float time);
    bool m_bPreventDir = false;

    // --- appearance (PlayerAppearance.cpp) ---
    // The model: assembled from the equipment by the fashion component, or the whole race
    // prototype model of a changed prototype (charRace non-zero) with the hand weapons.
    virtual void ReloadPrototype();
    virtual void ResetAppearce() { ReloadPrototype(); }
    void LoadPlayerProtot();
    // The race prototype model arrived.
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    void LoadWeaponL(uint32_t weaponId);
    void LoadWeaponR(uint32_t weaponId);
    void ClearWeaponL();
    void ClearWeaponR();
    // The fashion component's report that the parts are loaded (it may report twice).
    virtual void LoadAllComplete();
    void InitAnimation(int32_t gender);
    virtual void ResetVisibleState();
    void LoadSuitSFX();
    void UnloadSuitSFX();
    void ResetWing(bool isSpecialEquip);
    void ResetWingColor() override;
    void ResetWeapon(bool isSpecialEquip, bool isShape);
    void ResetWeaponEffect(bool isSpecialEquip);
    void StartLoad();
    void RideMountInClient();
    void SetMountModelID();
    void ResetMount(bool allLoad);
    bool IsMountInClient() const;
    void DisMountInCutScene();
    virtual void DisMountInClient() {}
    void SetFishRod(uint32_t nFishRod, float yDegree);
    void SetFlyState(bool isStart);
    // The walk-only rule of the boots and careers.
    virtual void ChangePlayerAnimShoesState();
    virtual void UpdateSwingEffect();
    virtual void ReleaseInWaterEffects();
    virtual bool IsFashionLoadComplete() const;
    // The equipped piece of an attach type, or null.
    WorldItem* GetEquipItemByAttachType(uint32_t attachType) const;
    // The angel show cell (property 63) of the player.
    int32_t m_PlayOutAngel() const;
    void m_PlayOutAngel(int32_t value);
    void AngelPlayEnd();
    virtual void UpdateKeyboardInput() {}
    // --- call site of the camera triggers (empty here) ---
    virtual void UpdateCameraTrigger() {}

    // --- team-leader follow and the auto-combat reports (PlayerFollowLeader.cpp) ---
    // A team member who is not the leader fights for its team by itself: each frame it takes
    // the team target as its chosen target, casts its slot spells at it, and walks back to its
    // anchor when it has nothing to fight and strayed beyond BACK_AUTO_COMBAT_POS_DISTANCE.
    // Needs a team whose leader's record names a known map.
    void StartFollowLeader();
    virtual void EndFollowLeader();
    virtual void EndFollowTeamMember();
    // The per-frame step: the treasure action, else the follow combat.
    virtual void UpdateAutoAction(float dt);
    // True while a treasure action runs.
    bool UpdateTreasureAction(float dt);
    void UpdateAutoCombat(float dt);
    // Mirrors the team target into the chosen target while following the leader.
    void SetTeamTarget(ObjGUID guid);
    // Posts the auto-combat state change.
    void EndAutoCombatWithTarget();
    // Switches the auto combat off; `endSpell` changes nothing.
    virtual void EndAutoCombat(bool endSpell);
    // The controller has no auto combat of its own to pause.
    void PauseAutoCombat(float seconds) { (void)seconds; }
    void ResumeAutoCombat() {}
    // Moves the combat anchor to the hero and drops a pending auto-way action.
    void ResetCurCombatPosCircle();
    // Seconds without a chosen target while walking a nav path.
    float m_ReFindTargetTime = 0;
    // The touch reset and the combo release (the touch code adds the release).
    virtual void ResetAllInput();

    // --- touch reactions (PlayerTouch.cpp) ---
    // The touch input's six notifications by name (the base answers "OnClick").
    void OnMessage(std::string_view name, const std::any& argument) override;
    // Stops automatic walking before manual input; false when manual input is not allowed now.
    bool ResetAllMove();
    void MouseDown(const plaf::Vector3& screen);
    void MouseMove(const plaf::Vector3& delta);
    void RealMouseMove(bool enterState);
    void MouseUp(const plaf::Vector3& screen);
    void MouseClick(const plaf::Vector3& screen);
    void ClickOnRoad(const plaf::Vector3& pos);
    // A tap that hit a creature: walks to one that is out of reach, else clicks it.
    void TapCreature(CreatureController& creature);
    bool IsNeedMoveToCreature(const CreatureController& creature) const;
    void MouseScale(float scale);
    void MouseRotate(const plaf::Vector3& delta);
    void SetSpellDirection(const plaf::Vector3& dir);
    void SetTouchRotateOnly();
    void ResetTouchPos();
    const plaf::Vector3& GetJoyStickDir() const { return m_JoyStickDir; }
    // Reports that the player broke into the auto combat.
    void BreakAutoCombat(bool endSpell, bool setAutoInternal);
    static constexpr uint32_t kFollowLeaderHintText = 16057;
    static constexpr uint32_t kSkillLearnViewForm = 813;
    plaf::Vector3 m_JoyStickDir{};
    plaf::Quaternion screenMovementSpace{};
    plaf::Vector3 screenMovementForward{0, 0, 1};
    plaf::Vector3 screenMovementRight{1, 0, 0};

    // --- targets (PlayerTargeting.cpp) ---
    // The chosen target carries the selection ring and the target frame; the attack target
    // (TargetGuidNew) is what spells and combos aim at. A search that returns its target
    // through a reference writes it only when it returns true.
    using UnitDir = OrderedDir<ObjGUID, LocatableController*>;
    using GuidList = std::list<ObjGUID>;
    ObjGUID ChooseTargetId() const { return m_ChoosedTargetId; }
    bool CheckUnitCanAttack(UnitController* unit);
    bool CheckUnitCanAttackByGUID(ObjGUID guid);
    // The range and angle test; lowers `priority` by the distance beyond the unit's radius,
    // the turn in radians and 20 for a height difference beyond 3.
    bool CheckUnitDistance(float& priority, UnitController& unit, float maxAngle, const plaf::Quaternion& playerRotation,
                           float attackDist);
    bool GetNearestAttackUnitInObjs(const UnitDir& objs, ObjGUID& target, float& outPriority, float maxAngle,
                                    const plaf::Quaternion& playerRotation, float attackDist, const GuidList* ignore);
    // Over the registry by the player's aim setting.
    bool GetNearestAttackUnit(ObjGUID& target, float maxAngle, const plaf::Quaternion& playerRotation, float attackDist,
                              const GuidList* ignore);
    bool GetNearestPlayer(ObjGUID& target, float maxAngle, const plaf::Quaternion& playerRotation, float attackDist,
                          const GuidList* ignore);
    bool UpdateTargetNewByAngle(float maxAngle, const plaf::Quaternion& playerRotation, float attackDist);
    // Keeps a valid attack target, else finds the best within `distance` (10 when not above 0).
    void UpdateTargetNew(float distance);
    // The ring and the selection itself (null parent or no display: the hide path).
    virtual void ShowChoosedEffect(LocatableController* parent, bool display, bool force);
    // As a player action: skips creatures that cannot be selected and faces the object first.
    void SelectedTarget(LocatableController* parent, bool display, bool force);
    void ResetTargetNew() override;
    void SwitchChooseTarget();
    // Goes back to the last selected creature.
    void ChackChoosedTarget(ObjGUID guid, bool clean);
    void ResetChoosedRingSize(LocatableController& controller);
    LocatableController* OldLocatableController() const { return oldLocatableController.Get(); }

    // --- spell presses (PlayerCasting.cpp) ---
    // The normal entry of a pressed spell: checks or chooses the target first.
    virtual void CastSpellByPressCheckChoose(uint32_t spellId);
    // At the chosen target, only while it is in range (else the press is kept as pending).
    virtual void CastSpellToTargetOnly(uint32_t spellId);
    // With the ground-point correction of point spells.
    void CastSpellByPress(uint32_t spellId);
    // The cast itself; `position` is not sent with the cast.
    void CastSpellByPress(uint32_t spellId, const plaf::Vector3& position);
    // The spell choice of team-leader follow.
    void AutoCastSpellToTarget();
    void PressCombo(uint32_t spellId) { m_ComboSpellId = spellId; }
    void ReleaseCombo(uint32_t spellId = 0) {
        (void)spellId;
        m_ComboSpellId = 0;
    }
    void ManulPressCombo(uint32_t spellId);
    void ManulReleaseCombp();
    void EndSpellCombo();
    // The basic attack's follow-up strike: a target, then the turn (sent as 39).
    void UpdateTargetForCommonAttack();
    void ChangeDirectionForCommonAttack();
    // Cancels a running item-making cast bar.
    void StopCasebar();
    // Each frame: a moved hero interrupts the cast bar.
    void UpdateChangePos();
    void EndSelectTarget();
    // The auto combat is on (AppGame::IsAutoControl).
    bool IsInAutoCombat() const;
    void OnCastingSpellStageChanged(uint32_t spellID, int32_t stage) override;
    void OnCastingSpellStageStop(uint32_t spellID) override;

    // --- spell hints (PlayerSpellHint.cpp) ---
    void ShowSpellHintEffect(uint32_t spellId);
    void HideSpellHintEffect();
    void SetSpellHint(const plaf::Vector3& dir, float percent);
    void UpdateSpellHintOnPlayerMove();
    void UpdateSpellRangeEffect();
    void SetSpellHintColorRight(bool force);
    void SetSpellHintColorError();
    // A drag released onto a cast: both targets are cleared so the cast goes along the drag.
    void SetPlayerDirBySpellHint();
    // Reloads the appearance after a career transfer.
    void PlayerCareerTransfer(uint32_t career);

    // --- fields ---
    std::unique_ptr<SpellSync> m_SpellSync;
    int32_t nShapeShiftId = 0;
    int32_t nPendingShapeShiftId = 0;
    bool isDegraded = false;
    bool mShapeshift = false;
    bool IsPlayAngel = false;
    int32_t visibleLayer = 0;
    int32_t invisibleLayer = 0;
    bool m_isStartHide = false;
    ETeleportState m_teleportState = ETeleportState::Teleport_None;
    float m_waterHeight = std::numeric_limits<float>::infinity();
    bool m_isSwimming = false;
    plaf::Ref<plaf::GameObject> m_ObjSwimIdle, m_ObjSwimRun, m_ObjInWaterMain;
    int64_t m_EffectSwimIdleHandle = -1;
    int64_t m_EffectSwimRunHandle = -1;
    InWaterState m_CurInWaterState = InWaterState::SS_NotInWater;
    int32_t m_lastLevel = 0;
    float m_lastUpdateMusicChangeTimer = 0;
    uint32_t m_nCurCombatMusicId = 0;
    uint32_t m_nCurAuditionMusicId = 0;
    uint32_t m_playedMusicMAPID = 0;
    uint32_t m_ComboSpellId = 0;
    bool m_bAttack2Die = false;
    ObjGUID m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
    bool m_bIsPressedCastSpellToChoosedTarget = false;
    uint32_t m_nPressedCastSpellId = 0;
    plaf::Vector3 m_AutoCombatCircleCenter{};
    plaf::Vector3 m_AutoCombatPos{};
    const void* m_AutoCombatTargetCreature = nullptr;  // the auto-combat target; nothing sets it yet
    bool m_CanCastSpellInAutoCombat = true;
    int64_t m_SfxSelectTarget = -1;
    int64_t m_SfxSelectTarget2 = -1;
    bool m_bSelectTarget = false;
    float m_ReadyTime = 0;
    uint32_t m_ReadySpellId = 0;
    int64_t m_SpellHintRangeHandle = -1;
    int64_t m_EffectSpellDirHintHandle = -1;
    int64_t m_EffectSpellPosHintHandle = -1;
    plaf::Vector3 m_SpellHintPos{};
    plaf::Vector3 m_SpellHintDir{};
    plaf::Quaternion m_SpellHintQuaternion{};
    uint32_t m_SpellHintType = 0;  // SpellHintType
    float m_SpellHintRange = 0;
    float m_SpellHintPercent = 0;
    bool IsShowingSpellHint = false;
    // The wardrobe's close-up view of the player is shown (the camera's pitch is free then).
    bool m_bIsInFashionViewState = false;
    bool isSpellHintColorRight = false;
    uint32_t m_attack2DieNextSpellID = 0;
    bool InManulControll = false;
    plaf::Vector3 m_movementDirection{};
    bool m_bPreventMove = false;
    bool m_bWaitPrase = false;
    bool m_bIsRuning = false;
    // The last selected creature that is not neutral; its head plate is managed here.
    plaf::Ref<LocatableController> oldLocatableController;
    bool m_ClickOnRoadEnable = true;
    std::list<ObjGUID> mChoosedTargetList;
    std::list<ObjGUID> mChoosedPeaceTargetList;
    int32_t movethreshold = 16;
    float mouseDownPlayerController = 0.9f;
    plaf::Vector3 movementDestPos{};
    Click_Action _clickAction = Click_Action::C_None;
    float _CannotMoveHintTime = 0;
    bool m_isInCamTrigger = false;
    bool IsChangePos = false;
    bool mIsInvisibleState = false;
    plaf::Ref<plaf::GameObject> prototGo;
    plaf::Ref<AssetBundleRefHolder> m_WeaponAssetBundleRefHolderL, m_WeaponAssetBundleRefHolderR;
    // The selection ring (made by the target selection); configuration hangs it here, hidden.
    plaf::Ref<plaf::GameObject> m_ChoosedEffect;
    int64_t m_suitSfxHandle = -1;

protected:
    // A new Player of the player type.
    std::shared_ptr<Locatable> NewDataObject() const override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    // The local player's own per-frame steps.
    void UpdateHero(float dt);

    Hero* m_hero = nullptr;
    plaf::Ref<MovementComponent> m_MovementComponent;
    plaf::Ref<RemotePlayerComponent> m_RemotePlayerComponent;
    plaf::Ref<FashionComponet> m_FashionComponet;
    std::unique_ptr<TouchInput> m_TouchInput;  // the local player's, made by HeroController

private:
    // The loaded weapon of one hand under its bone of the race prototype.
    void AttachWeapon(const LoadedObject& obj, LoadFinishedProcessor& params,
                      plaf::Ref<AssetBundleRefHolder>& holder, const char* bone);
    static void ClearWeapon(plaf::Ref<AssetBundleRefHolder>& holder);
    void LoadWeapon(uint32_t weaponId, bool left);
    void ReactToUnitDead(const MPEventArgs& args);
    void OnPvpFlagsChanged();
    void OnAuraFlagsChanged();
    void OnLevelChanged();
    void OnPlayerFlagsChanged();
    void ConfigFirstTime(plaf::GameObject& self, bool local);
    void ShowHeadPlate(bool local);
    bool PlaysMusic(uint32_t clipId);
};
