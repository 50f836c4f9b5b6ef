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

class TutorialComponent;

class SpellPrototype;
class MoveToAction;

class HeroController : public PlayerController {
public:
    // A cast as the stand-in of the cast request keeps it (HeroCasting.cpp).
    struct CastRecord {
        uint32_t spellId = 0;
        ObjGUID target;
        uint32_t serial = 0;
    };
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
    // The coachman teleport check after a walk. Not built yet: it only counts the checks in
    // coachmanChecks until the hero's move-to actions bring the teleport itself.
    void TryTeleportInstanceByCoachman() { ++coachmanChecks; }
    // The base handling, then EVENT_XUNLUEND hides the hero's walk end marker.
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool IsOutOfControl() const;
    // The auto-play ring under the hero ("BuiltIn/Player/sfx_choosed_ring", flattened to
    // scale (10, 0, 10)), made on first use.
    void ShowAutoEffect(bool show);
    plaf::GameObject* AutoRing() const { return m_AutoRingObj.Get(); }

    // The run state (wind walk) is on. Stand-in until the run-state spell is built: the
    // flag only follows CastRunStateSpell, which counts its casts.
    bool IsUseWindWalk() const { return useWindWalk; }
    void CastRunStateSpell() {
        ++runStateCasts;
        useWindWalk = !useWindWalk;
    }
    bool useWindWalk = false;
    int runStateCasts = 0;
    bool IsFirstEnterPlayer = true;
    int coachmanChecks = 0;

    // The local player may attack the target: not out of control and hostile to it.
    bool CanAttack(LocatableController* target) override;
    // The cast of the spell at the target (may be null). The cast request's own code replaces
    // this stand-in; until then the cast is recorded with its serial number from a counter,
    // and 0 is given (nothing recorded) while refuseCasts is set.
    uint32_t CastSpell(const SpellPrototype& spell, LocatableController* target,
                       std::optional<plaf::Vector3> effectPos);
    uint32_t CastSpell(uint32_t spellId, LocatableController* target, std::optional<plaf::Vector3> effectPos);
    std::vector<CastRecord> casts;
    bool refuseCasts = false;
    // The roll-back of a cast that the server refused or stopped. Like CastSpell a stand-in
    // until the cast request's own code lands: it records the roll-back.
    struct CastStop {
        uint32_t spellSN = 0;
        uint64_t spellInstGuid = 0;
        bool isCanceled = false;
        SpellInterruptBy by = SpellInterruptBy::None;
    };
    void OnSpellCastStoped(uint32_t spellSN, uint64_t spellInstGuid, bool isCanceled, SpellInterruptBy by) {
        castStops.push_back({spellSN, spellInstGuid, isCanceled, by});
    }
    std::vector<CastStop> castStops;

    // The HUD's sit toggle, mirrored by the main view (the run-state toggle sets useWindWalk).
    bool IsUseSit = false;

    // The quest dialogue of an NPC, opened on the main window stack (UIMainLayer). The last
    // kMaxDialogueRecords dialogues started are kept in `dialogues`, newest last.
    struct DialogueRecord {
        uint32_t questTypeId = 0;
        uint32_t dialogueId = 0;
        std::function<void()> onComplete;
        bool isTalkPause = false;
    };
    void StartDialogue(uint32_t questTypeId, uint32_t dialogueId, std::function<void()> onComplete, bool isTalkPause);
    static constexpr size_t kMaxDialogueRecords = 8;
    std::vector<DialogueRecord> dialogues;
    // Callbacks for the end of a cast by its serial number (key serial + 2^63); the cast
    // request's code reports the end through SpellCastStoped.
    using SpellCastStopedCallback = std::function<void(bool isCanceled, SpellInterruptBy interrupt)>;
    void AddSpellCastStoped4SpellSN(SpellCastStopedCallback callback, uint32_t serial);
    void SpellCastStoped(uint32_t serial, bool isCanceled, SpellInterruptBy interrupt);
    void ClearSpellCastStopeds() { m_SpellCastStopeds.clear(); }

    // --- move-to actions (HeroMoveTo.cpp) ---
    // Stops the move-to routines and a cast bar of item making, then carries the action out.
    void RunMoveToAction(std::shared_ptr<MoveToAction> action);
    void RunMoveToPosition(InstGUID instGuid, const plaf::Vector3& position, float keepDist, std::function<void()> cb);
    // On the current instance; runs through GameState at once.
    void RunMoveToPosition(const plaf::Vector3& position, float keepDist, std::function<void()> cb);
    void RunMoveToLocatable(LocatableController* controller, std::function<void()> cb = {});
    // A spawn-point run to the nearest creature of that prototype (its map is found by the
    // teleport-path query).
    void RunMoveToCreature(uint32_t charTypeID);
    // Spawn-point runs to the row's map and position, keeping the prototype's interaction
    // distance; nothing when the row is missing.
    void RunMoveToCreatureSpawn(uint32_t spawnId);
    void RunMoveToStaticObjectSpawn(uint32_t spawnId);
    // Same map: a line switch (pending action and 129) or the walk; other maps: the action
    // waits for the map change (the teleport paths come with their own code). True when
    // something was started.
    bool AutoWayMoveToAction(std::shared_ptr<MoveToAction> action);
    void StopAllMoveToActionCoroutines();
    // The last path of a move-to action ended.
    void OnMoveToActionFinished(bool isFinished);
    // Stops every kind of automatic play of the hero.
    void BreakQuestAutoAction();
    // The speech bubble of the first NPC within 1.3 of the hero, in NPC order (no bubble when
    // none is that close); answers that NPC.
    LocatableController* CheckNpcPosition() const;
    // What the continuation of a world entry did: the answer of Continue4OnHeroPushToWorld.
    int lastContinue = -1;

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
    // Nothing yet: the place for a rule that sits the hero down after a follow ends.
    bool CastSitSpellAuto() { return false; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ContinueMoveToAction();
    uint32_t mCastSerial = 0;
    std::map<uint64_t, std::vector<SpellCastStopedCallback>> m_SpellCastStopeds;
    int mLastMoveFinishedId = 0;
    int mFirstMoveFinishedId = 0;
    void PlaceAutoRing();
    void MakeSwimEffects();

    int mMoveFinishedId = 0;
    plaf::Ref<plaf::GameObject> m_AutoRingObj;
};
