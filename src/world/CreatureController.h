// The controller of monsters and NPCs (object type 9). On top of the unit controller it
// makes the Creature data object, chooses how the creature is shown (its model, a 2D sprite
// model, or a light placeholder while the registry is over its creature limit, switched
// back later by the registry), turns it toward its target unless its kind never turns or its
// facing is held, shows the warning circle of an enemy tower, swaps its model during shape
// shifts (one pending request at most), hides monsters when the player asks for it, outlines
// itself in green while it is the nearest interactive object, shows speech bubbles and runs
// the NPC's special idle animations. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "world/CreatureSpecialAnimController.h"
#include "world/LocatableLink.h"
#include "world/UnitController.h"

class AppGame;
class AssetBundleRefHolder;
class CharPrototype;
class Creature;
class QuestLog;
class npc_function;
namespace plaf {
class OutlineHighlighter;
class SpriteRenderer;
}

class CreatureController : public UnitController {
public:
    // CharPrototype::playType values this controller tests.
    static constexpr uint32_t kPlayTower = 5;
    static constexpr uint32_t kPlayStayStand = 8;
    static constexpr uint32_t kPlayGangIntrusionTower = 13;
    static constexpr uint32_t kPlayBattleCountryFlag = 15;
    static constexpr uint32_t kPlayBattleCountryDoor = 16;
    // The tower circle shows within 13 (squared 169) and goes at squared 169.5 or more.
    static constexpr float kZoneShowDistSq = 169.0f;
    static constexpr float kZoneHideDistSq = 169.5f;

    CreatureController();
    ~CreatureController() override;

    // The unit step on "CreatureLayer", then the creature's model choice and kind.
    void ConfigComponent() override;

    // --- the prototype ---
    const CharPrototype* Proto() const;
    bool IsNPC() const;
    bool IsMonster() const;
    bool IsBoss() const;
    bool IsShowHeadInfoUI() const;
    // Gang-intrusion towers and battle-country doors; battle-country flags only while the
    // hero has guild information.
    bool IsTowerType() const;
    bool CanAttack(LocatableController* target) override { (void)target; return m_nFlag < 4; }

    // --- facing ---
    void UpdateFaceTo();
    void FaceToTarget(plaf::GameObject* go) override;
    // Holds the facing at `dir` for `duration` milliseconds.
    void LockDirection(const plaf::Vector3& dir, float duration);
    bool IsDirectionLocked() const { return _lockDirection; }

    // --- the tower circle ---
    void UpdateAttackZoneSFX();
    int64_t AttackZoneSfx() const { return m_nSfxSpecialAttackZone; }

    // --- models ---
    bool IsShowModle() const override { return mShowModle; }
    bool ReLoadModle() override;
    // The placeholder AppGame::mCreature2D under mGoNoRotation, with a copy of the capsule
    // collider on this object's layer once it has loaded.
    void LoadCreature2D();
    // The animation rebound (the chat state when RefineMovieTime names this prototype), the
    // weapons, the base step, the effects below the holder restarted, a pending shape shift.
    void LoadComplete(const LoadedObject& obj, LoadFinishedProcessor& params) override;
    // A sprite of the whole loaded texture, pivot in its centre, for mSpriteRenderer.
    void LoadFinishedCallback(const LoadedObject& obj, LoadFinishedProcessor& params);
    void UnLoadAssetBundle() override;

    // --- weapons ---
    // Each hand's model: the first itemModel of the item in cell 32 (left) or 33 (right)
    // when both are non-zero, else the prototype's; non-zero ones load.
    void LoadCreatureWeapon();
    void LoadWeaponL(uint32_t weaponId) { LoadWeapon(weaponId, "zuoshou"); }
    void LoadWeaponR(uint32_t weaponId) { LoadWeapon(weaponId, "youshou"); }

    // --- death ---
    // The prototype's dead model under AppGame::_UnitRoot, with this object's local position,
    // layer and holder rotation and the model's resource scale, released after its life time.
    void LoadCreatureDeadModel() override;

    // --- shape shifts ---
    void ShapeShiftBegin(uint32_t modelid, bool onlyself) override;
    void ShapeShiftEnd(uint32_t modelid) override;
    bool IsShapeShifting() const { return isShapeShifting; }
    uint32_t ShapeShiftId() const { return nShapeShiftId; }
    uint32_t PendingShapeShiftId() const { return nPendingShapeShiftId; }

    // --- visibility and events ---
    // Monsters follow the hide-monster setting; NPCs are not affected.
    void ResetIsMonsterVisible();
    // The unit step, then: 904 (NEW_LOCATABLE_INTERACTIVE; its first parameter, a
    // plaf::Ref<LocatableController>, names the nearest interactive object) outlines this
    // creature in green when it is the one named; 903 switches the outline off; 81 (the
    // hide-monster setting changed) applies the setting.
    void OnMPEventHandler(const MPEventArgs& args) override;
    // `text` in a bubble over the creature for `lifeTime` milliseconds.
    void ShowBubble(const std::string& text, float lifeTime);

    // --- the click and the quest steps at an NPC (CreatureClick.cpp) ---
    // CREATURE_FIELD_FLAGS (cell 30) bits.
    static constexpr uint32_t kFlagGossipDialogue = 1;
    static constexpr uint32_t kFlagPromptDialogue = 2;
    static constexpr uint32_t kFlagTalkPause = 4;
    // Asks the server for the wolf-spirit fortress state (733); the reply goes to
    // OnClickStateReply of this controller, looked up again by its id (gone: nothing).
    void OnClick() override;
    // The event state, the prompt dialogue, the altars, the base click, then the first
    // related quest or the NPC's functions.
    void OnClickStateReply(uint8_t state);
    // The chat sound, then (neutral creatures only) the windows of the NPC's functions, or
    // the gossip query without functions.
    void OnClickFunction();
    // The buff window, or the no-need box above the function's level limit.
    void GiveBuff(const npc_function& function, bool isTalkPause);
    // Condition `index` of the quest at this NPC: the submit window or the talk dialogue;
    // false for other condition types.
    bool ExecuteQuest(QuestLog& questLog, uint32_t index);
    bool HasCreatureFlag(uint32_t flag) const;

    // Loads the capsule-collider template into `game` (gameStart.LoadBuiltInAssets).
    static void LoadCapsuleColliderTemplate(AppGame& game);

    // --- fields ---
    // The data object, looked up on every use (LocatableLink).
    LocatableLink<Creature> m_Creature{*this};
    int64_t m_nSfxSpecialAttackZone = -1;
    CreatureSpecialAnimController m_specialAnimController;
    bool _lockDirection = false;
    plaf::Ref<plaf::SpriteRenderer> mSpriteRenderer;  // nothing sets it
    bool mShowModle = true;
    plaf::Ref<AssetBundleRefHolder> mCreature2D;
    plaf::Ref<plaf::GameObject> mCreature2DInstance;
    bool isShapeShifting = false;
    uint32_t nShapeShiftId = 0;
    uint32_t nPendingShapeShiftId = 0;
    plaf::Ref<plaf::OutlineHighlighter> m_highlighter;
    uint32_t m_nFlag = 0;  // nothing sets it

protected:
    // A new Creature.
    std::shared_ptr<Locatable> NewDataObject() const override;
    // The unit step, then the facing and the tower circle.
    void OnFrame() override;
    // The unit step, then the tower circle goes and the special animations stop.
    void OnDestroyed() override;

private:
    // The model id loaded at scale 1, the load step back to Check_Load.
    void ReloadModel(uint32_t modelId, float scale);
    void RemoveAttackZone();
    // Loads the weapon under the scene object and moves it to the hand `hand` on arrival.
    void LoadWeapon(uint32_t weaponId, const char* hand);
    void OnWeaponLoaded(float scale, const char* hand, plaf::GameObject* weapon);
    void PlayDefaultSfx(const std::string& defaultSfx);
    // The sprite model: scale twice the model's resource scale, tilted 90 degrees.
    void LoadSpriteModel(uint32_t modelId);
    // A copy of the capsule-collider template at `parent`'s origin, on this object's layer.
    void AddCapsuleCollider(plaf::GameObject& parent);
    void Highlight();
    // Switches every effect instance below the model holder off and on again.
    void RestartEffects();
    plaf::Task UnlockDirection(float seconds);
};
