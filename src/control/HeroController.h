// The local player's controller: the player controller bound to the one Hero. Its start
// binds the end of the hero's path walks; its configuration runs the first-entry set-up once
// (property handler, swim holders, the touch input with its joystick) and on every create
// the camera follow and the story-mode notice; its per-frame step runs only while the game is
// in the world. The auto-play steps join it with their code.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/InstGUID.h"
#include "control/PlayerController.h"
#include "data/rows/SpellEnums.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/ports/MoveToAction.h"
#include "ui/ports/QuestNavData.h"

class TutorialComponent;

class SpellPrototype;
class MoveToAction;
class QuestLog;
class QuestPrototype;

class HeroController : public PlayerController {
public:
    // The guides, added to the controller's object when it configures its components.
    plaf::Ref<TutorialComponent> m_TutorialComponent;
    // The local hero's controller: the one bound to the Hero, else the one carrying the local
    // guides (a controller made without the hero's create block); null without either.
    static HeroController* Local();
    // The local hero's guides; null without a hero controller.
    static TutorialComponent* Tutorial();
    // A missing position in all three components.
    static constexpr plaf::Vector3 Vector3_INVALID{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};

    // Binds the Hero singleton and lets it read the create block.
    void LoadFormPacket(NetBuffer& recvPacket) override;
    void ConfigComponent() override;
    // The base step, then the path stop (37, not keeping the server moving) and the coachman
    // teleport check.
    void OnFinishedMove(bool isFinished) override;
    // The base handling, then EVENT_XUNLUEND hides the hero's walk end marker.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsOutOfControl() const;
    // The auto-play ring under the hero ("BuiltIn/Player/sfx_choosed_ring", flattened to
    // scale (10, 0, 10)), made on first use.
    void ShowAutoEffect(bool show);
    plaf::GameObject* AutoRing() const { return m_AutoRingObj.Get(); }

    // The run state (wind walk) is on, as the main view mirrors it.
    bool IsUseWindWalk() const { return useWindWalk; }
    bool useWindWalk = false;
    bool IsFirstEnterPlayer = true;

    // The local player may attack the target: not out of control and hostile to it.
    bool CanAttack(LocatableController* target) override;
    // --- spell casts (HeroCasting.cpp) ---
    // Every cast of the hero leaves here. Refused (0, nothing sent): a mount spell while not
    // riding (prompt 3658 unless a touch spell), a dead hero, a dead target the spell may not
    // hit, a hero already casting (after turning to the target). Else the next serial number,
    // which an exclusive spell marks as the map's foreground cast, and 165.
    uint32_t CastSpell(const SpellPrototype& spell, LocatableController* target,
                       std::optional<plaf::Vector3> targetPosition = std::nullopt);
    // The same by id; nothing for an id without a prototype.
    void CastSpell(uint32_t spellID, LocatableController* target,
                   std::optional<plaf::Vector3> targetPosition = std::nullopt);
    // True when the spell must be refused on the client.
    bool JudgaCastSkill(const SpellPrototype& spell) const;
    bool IsCastingSpell(bool isIncludeChant) override;
    // The unit rule plus the map's foreground cast; with an animation component this is
    // IsCastingSpell.
    bool IsCastingSpellOrFlag(bool isIncludeChant);
    // The HUD's sit toggle: stands up (167) when sitting, else sits unless the button is
    // hidden or the hero walks a path (prompt 3655).
    bool CastSitSpell();
    // An automatic sit; not wanted in this client: false, nothing done.
    bool CastSitSpellAuto() { return false; }
    // The run-state toggle: the run-state spell, or 167 of its instance when it runs.
    void CastRunStateSpell();
    // Forgets a sit from before the hero's create block.
    void FristEnterSitstateClean();

    // The charge of a held (charged) spell.
    struct CurChargeSpell {
        const SpellPrototype* m_spellProto = nullptr;
        uint32_t m_chargeID = 0;
        float m_chargeStartTime = 0;
        bool IsCharging() const { return m_chargeID != 0; }
        void SetToSpell(const SpellPrototype& spellProto, uint32_t chargeID);
        void Reset() { *this = {}; }
        // Seconds held, at most the spell's first stage time.
        float m_chargeTotalTime() const;
    };
    const CurChargeSpell& ChargeSpell() const { return m_curChargeSpell; }
    // The hero's own chant of a charged spell begins its charge; a release before it ends the
    // charge at once.
    void StartSpellCharge(const SpellPrototype& spell);
    // 754 with the held milliseconds, once the map knows the spell instance being cast; held
    // back until then.
    void EndSpellCharge();
    // Release and press of the spell button.
    void ForceEndSpellCharge();
    void CancelEndCharge();

    // Callbacks for the end of a cast, under its serial number or its spell instance id.
    using SpellCastStopedCallback = std::function<void(bool isCanceled, SpellInterruptBy interrupt)>;
    void AddSpellCastStoped4SpellSN(SpellCastStopedCallback callback, uint32_t serial);
    void AddSpellCastStoped4SpellInstGuid(SpellCastStopedCallback callback, uint64_t spellInstGuid);
    // Runs and drops the callbacks under the serial number, then those under the instance id.
    void OnSpellCastStoped(uint32_t spellSN, uint64_t spellInstGuid, bool isCanceled, SpellInterruptBy by);
    // Drops every waiting callback without calling it (a new map instance).
    void ClearSpellCastStopeds() { m_SpellCastStoped.clear(); }
    uint32_t m_SpellSNSeed = 0;

    // The HUD's sit toggle, mirrored by the main view (the run-state toggle sets useWindWalk).
    bool IsUseSit = false;

    // The quest dialogue of an NPC, opened on the main window stack (UIMainLayer); without a
    // main layer a dialogue id of 0 only runs `onComplete`. `npcGuid`: the talk-paused NPC the
    // dialogue keeps informed (null for none).
    void StartDialogue(uint32_t questTypeId, uint32_t dialogueId, std::function<void()> onComplete, bool isTalkPause,
                       ObjGUID npcGuid = ObjGUID());

    // --- move-to actions (HeroMoveTo.cpp; the routines in MoveToWaits.cpp, the teleports
    // in TeleportPath.cpp) ---
    // Stops the move-to routines and a cast bar of item making, then starts the routine
    // "WaitExectueMoveToAction" with the action (which applies OnMoveToTaskStart).
    void RunMoveToAction(std::shared_ptr<MoveToAction> action);
    void RunMoveToPosition(InstGUID instGuid, const plaf::Vector3& position, float keepDist, std::function<void()> cb);
    // A team member's position, never free of cost.
    void FollowMemberToPosition(InstGUID instGuid, const plaf::Vector3& position, float keepDist);
    // On the current instance; runs through GameState at once.
    void RunMoveToPosition(const plaf::Vector3& position, float keepDist, std::function<void()> cb);
    void RunMoveToLocatable(LocatableController* controller, std::function<void()> cb = {});
    // Spawn-point runs whose map the teleport-path queries find: the nearest creature or
    // static object of a prototype, an activity NPC, an NPC of a function type or id.
    void RunMoveToCreature(uint32_t charTypeID);
    void RunMoveToActivity(uint32_t npcID, bool isAutoTransfer);
    void RunMoveToStaticObject(uint32_t sobjTypeID);
    void RunMoveToFuncType(uint32_t funcType);
    void RunMoveToFuncId(uint32_t funcId);
    // Spawn-point runs to the row's map and position, keeping the prototype's interaction
    // distance; nothing when the row is missing.
    void RunMoveToCreatureSpawn(uint32_t spawnId);
    void RunMoveToStaticObjectSpawn(uint32_t spawnId);
    // Walk, line switch or teleport; true when something was started.
    bool AutoWayMoveToAction(std::shared_ptr<MoveToAction> action);
    void StopAllMoveToActionCoroutines();
    // The quest steps: go to the publisher, verifier or condition target, or accept, hand in
    // or open the condition's window directly.
    void ExecuteAvailableQuest(std::shared_ptr<MoveToAction> action, int8_t navIdx);
    void ExecuteFinishedQuest(std::shared_ptr<MoveToAction> action, int8_t navIdx);
    void ExecuteQuestCondition(std::shared_ptr<MoveToAction> action, int condIdx, int8_t navIdx);
    // True when the condition needs no walk (its window was opened, or nothing is to do).
    bool OpenForm4QuestCondition(const MoveToAction& action, const QuestPrototype& prototype, int condIdx);
    // On a story map: the quest condition runs where the hero stands.
    void Fallback4MoveToAction(const MoveToAction& action);
    // 364 for a quest step when the hero's VIP level has the quick teleport.
    bool TryTeleportByVIP(const MoveToAction& action);
    // 132 to the map nearest the destination along the action's hops.
    bool TryTeleport2MapWorld(MoveToAction& action);
    // The MapTransmit id of the teleport that lands nearest the destination along the hops
    // (0 for none) and the hop it lands on (-1 for none).
    static uint32_t FindNearestTeleportPoint(const std::vector<QuestNavData>& hops, int& index);
    static bool CanEnter4MapWorld(uint32_t mapId, uint32_t mapType);
    // After a walk: 131 through the coachman NPC the hero has just reached, to its teleport
    // point nearest the next hop.
    void TryTeleportInstanceByCoachman();
    // Quest logs call it when a finished quest is handed in at an NPC; no panel in this client.
    void StartQuestSubmitPanel(ObjGUID npcGuid, QuestLog* questLog, std::function<void()> cb) {
        (void)npcGuid, (void)questLog, (void)cb;
    }
    // Offers the condition's action on the NPC bubble, or runs it at once while auto-questing
    // works on this quest.
    void StartQuestTooltipButton(QuestLog* questLog, int condIdx, std::function<void()> cb,
                                 std::function<bool()> test);
    // The last path of a move-to action ended.
    void OnMoveToActionFinished(bool isFinished);
    // Stops every kind of automatic play of the hero.
    void BreakQuestAutoAction();
    // --- quest runs (HeroQuestRun.cpp) ---
    // To the quest's next step (its publisher, its verifier or its next unfinished condition):
    // a move-to action for the log and its prototype.
    void RunMoveToQuest(QuestLog& log);
    // What starting a move-to action ends: a quest's run ends a team-member follow and the
    // auto combat; any other run ends auto questing.
    void OnMoveToTaskStart(const MoveToAction& action);
    // The speech bubble of the first NPC within 1.3 of the hero, in NPC order (no bubble when
    // none is that close); answers that NPC.
    LocatableController* CheckNpcPosition() const;

    // --- the auto-play steps of each frame (HeroAutoCombat.cpp), in this order ---
    void UpdateCombat();
    void UpdateAutoCombatInfllow();
    // In state Pause: once the hero neither runs nor path-moves, the sit spell's interrupt
    // (167) and the resume.
    void UpdateAutoCombatPause();
    void UpdateAttacked();
    void UpdataUseSkillAutoComba();
    // The stuck detector under auto control: `dt` is the frame's scaled time step.
    void UpdateChickisRunstate(float dt);
    // The hero runs or its path move runs.
    bool IsRunningOrPathMoving() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // The move-to routines (MoveToWaits.cpp).
    plaf::Task WaitExectueMoveToAction(std::shared_ptr<MoveToAction> action);
    plaf::Task WaitExectueTeleportPath(std::shared_ptr<MoveToAction> action);
    plaf::Task WaitExectueTeleportPathEx(std::shared_ptr<MoveToAction> action);
    // The quest step's target under navIdx becomes the action's stage, then the auto-way.
    void WalkToQuestStep(std::shared_ptr<MoveToAction> action, MoveToAction::MoveToType type, int8_t navIdx);
    void ContinueMoveToAction();
    uint32_t m_chargeSpellSeed = 0;
    bool m_forceEndCharge = false;
    CurChargeSpell m_curChargeSpell;
    std::map<uint64_t, std::vector<SpellCastStopedCallback>> m_SpellCastStoped;
    int mLastMoveFinishedId = 0;
    int mFirstMoveFinishedId = 0;
    void PlaceAutoRing();
    void MakeSwimEffects();

    int mMoveFinishedId = 0;
    plaf::Ref<plaf::GameObject> m_AutoRingObj;
};
