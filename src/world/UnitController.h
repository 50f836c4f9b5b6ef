// The controller of every living world object (unit): creatures, pets, eagles, spirits and
// the player controllers. On top of the moveable controller it drives the unit's data
// object every frame (movement steps, casting state, buffs and spell effects), copies the
// net position and direction to the scene, keeps the target and the combat flags, owns the
// health and spell-effect components and the buff list, plays the monster sounds, weapon
// trails and afterimages, and runs three timed movements of its own: the drop animation,
// the rush toward a target and the removal after a fade-out. Main thread only.
//
// Virtual operations it adds to the controller tree, in this order: Disappear,
// GetTargetNew, ResetTargetNew, SetInPkCombat, SetInCombat, CanAttack, FaceToTarget,
// OnCastingSpellStageChanged, OnCastingSpellStageStop, ShapeShiftBegin, ShapeShiftEnd,
// IsCastingSpell, OnMPEventHandler, StartRushToTarget, StopRushToTarget.
//
// The presentation (weapon, knife light, afterimage, sounds) is in
// UnitControllerPresentation.cpp, the timed movements in UnitControllerTasks.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "app/ObjGUID.h"
#include "platform/AnimationCurve.h"
#include "platform/Task.h"
#include "world/AnimationComponent.h"
#include "world/MoveableController.h"

class BuffDataInfo;
class BuffDataList;
class HealthComponent;
class MPEventArgs;
class MonsterSound;
class SpellEffectComponent;
class Unit;
namespace plaf {
class HookFills;
}

class UnitController : public MoveableController {
public:
    UnitController();
    ~UnitController() override;

    // The world slots the unit data object calls its controller through (the buff effects,
    // the turn and drop animation of a fall, the waiting aura's entry).
    static void FillWorldSlots(plaf::HookFills& fills);

    // --- life ---
    // The moveable step; Unit::Init; the health and spell-effect components made once and
    // configured every time; the "NoRotation" child once; the monster-sound row.
    void ConfigComponent() override;
    // Unit::PlayAllSpellBuffs, so the buffs of the create block show.
    void PostInit() override;

    // --- targets and combat ---
    // Stores the id when the registry has its scene object, else ObjGUID_NULL.
    void SetTarget(ObjGUID targetGuid);
    plaf::GameObject* GetTarget() const;
    LocatableController* GetTargetLocatable() const;
    ObjGUID TargetGuid() const { return m_targetGuid; }
    virtual ObjGUID GetTargetNew() { return m_targetGuidNew; }
    virtual void ResetTargetNew() { m_targetGuidNew = ObjGUID::ObjGUID_NULL; }
    bool IsInCombat() const { return m_bInCombat; }
    bool IsInCreatureCombat() const { return m_bInCombat; }
    bool IsInPkCombat() const { return m_bInPkCombat; }
    bool IsBePkAttacked() const { return m_bBePkAttacked; }
    virtual void SetInPkCombat(bool inCombat, bool beAttacked);
    // For the hero's unit the enter (10) or leave (11) bubble of the common state texts, on
    // every call; then the flag. Leaving stops attacking.
    virtual void SetInCombat(bool InCombat);
    void StopAttack() { m_isEnbaleAttack = false; }
    void EnableAttack();
    bool IsEnableAttack() const { return m_isEnbaleAttack; }
    void EnableFaceDir(bool face) { m_FaceDir = face; }
    bool IsFaceDir() const { return m_FaceDir; }
    virtual bool CanAttack(LocatableController* target);
    // Turns at once toward `go`; nothing for null.
    virtual void FaceToTarget(plaf::GameObject* go);
    bool IsDead() const;
    bool IsDisappear() const { return m_IsDisappear; }

    // --- casting and shape (empty hooks here) ---
    virtual void OnCastingSpellStageChanged(uint32_t spellID, int32_t stage);
    virtual void OnCastingSpellStageStop(uint32_t spellID);
    virtual void ShapeShiftBegin(uint32_t modelid, bool onlyself);
    virtual void ShapeShiftEnd(uint32_t modelid);
    // True without an animation component; in a chant state `isIncludeChant`; true while a
    // spell animation plays; else the data object's casting flag.
    virtual bool IsCastingSpell(bool isIncludeChant);
    // IsCastingSpell for callers that must work before the unit has an animation component
    // (its model is not loaded, or no animation code is installed): without one only the
    // unit's own cast flag counts, where IsCastingSpell counts such a unit as casting for ever.
    bool IsCastingSpellOrFlag(bool isIncludeChant);
    // Casting (chant included) the teleport spell 9.
    bool IsCastTeleportSpell();
    // Move speed + its increment + the mount speed (cells 8, 9, 39); 0 when not positive.
    float GetRealSpeed() override;
    // The scene object's local scale `scale` on all axes when `apply`, else 1.
    void ChangeRage(bool apply, float scale, float speed);

    // --- buffs and effects ---
    BuffDataList* getBuffData() const { return m_pBuffData.get(); }
    SpellEffectComponent* GetSpellEffectComponent() const { return m_spellEffectComponent.get(); }
    HealthComponent* GetHealthComponent() const { return m_HealthComponent.get(); }
    // The expiry of spell `id`'s record: `duration` + the ms since start-up.
    void UpdateSpellAuraDuration(uint32_t id, uint64_t duration);
    // With the hide-effects setting on, a unit other than the hero shows no buff effect
    // unless the current instance's map type is 5.
    void SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData);
    // The same without the map-type exception.
    void SetChainAroundDamageBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData);
    void RemoveSpellEffect();
    void RemoveSpellEffectId(uint32_t spellId);
    // Event 76 (OnHideOtherSFXChanged) only: hide on clears the buff effects, off reloads
    // them.
    virtual void OnMPEventHandler(const MPEventArgs& args);
    void RemoveAttackWarningSfx(int64_t sfxid);
    void RemoveAllAttackWarningSfx();

    // --- weapon (UnitControllerPresentation.cpp) ---
    // The bounds of the first renderer below `weapon`; zero for none.
    void SetUnitWeapon(plaf::GameObject* weapon);
    // The wing's colour from the player's slaughter value (the player controller's); nothing here.
    virtual void ResetWingColor() {}
    const plaf::Vector3& weaponBoundSize() const { return m_weaponBoundSize; }
    float weaponWidthMax() const;
    // The knife light, then the afterimage of the spells of global value 91.
    void PlayWeaponEffect(uint32_t spellId);
    // The spell's WeaponKnifelight effects, each after its delay at the second hit point
    // plus its offset; none for a player on a mount.
    void PlayKnifeLight(uint32_t spellId);

    // --- sound (UnitControllerPresentation.cpp) ---
    // Called by the animation component when the action changes: the monster sound of
    // Stand, Walk, Attack and Injured, read once per action.
    void OnChangeAnimation(GActions gAction);

    // --- timed movements (UnitControllerTasks.cpp) ---
    // The fall: down at 10 along a rising curve plus `addSpeed` x `speedCurve`, turning by
    // `addRotate` per second, for `playTime` seconds; then `onFinished` (may be empty).
    void PlayerDropAnim(const plaf::Vector3& addSpeed, const plaf::AnimationCurve& speedCurve,
                        const plaf::Vector3& addRotate, float playTime, std::function<void()> onFinished);
    // Stops a running rush, then rushes toward the target until it is gone or the rush is
    // stopped (at most one runs).
    virtual void StartRushToTarget(ObjGUID tgtGuid, float speed);
    virtual void StopRushToTarget();
    bool IsRushing() const;
    // Fades out: removed after FADE_TIME seconds, and no longer the hero's target.
    virtual void Disappear();

    // --- fields ---
    plaf::Ref<plaf::GameObject> mGoNoRotation;
    float FADE_TIME = 3;
    float m_fDisappearTime = 0;
    std::set<int64_t> AttackWarningSfxID;
    const MonsterSound* MonsterSoundInfo = nullptr;
    std::unordered_map<GActions, std::string> mSoundDic;

protected:
    // The moveable step; the buff list; the event-bus subscription of OnMPEventHandler.
    void OnCreated() override;
    // The moveable step, the data object's movement steps, the net position and facing,
    // then the effects, the buff list and (except for the hero) the data object's step.
    void OnFrame() override;
    // The moveable step; the subscription ends; every spell effect is cleared.
    void OnDestroyed() override;

    // The data object's Guid is the hero's.
    bool IsHeroUnit() const;

    ObjGUID m_targetGuid = ObjGUID::ObjGUID_NULL;
    ObjGUID m_targetGuidNew = ObjGUID::ObjGUID_NULL;
    std::shared_ptr<HealthComponent> m_HealthComponent;
    plaf::Vector3 m_weaponBoundSize{};
    bool m_FaceDir = false;
    bool m_bInCombat = false;
    bool m_bInPkCombat = false;
    bool m_bBePkAttacked = false;
    bool m_isEnbaleAttack = false;
    std::unique_ptr<BuffDataList> m_pBuffData;
    bool m_IsDisappear = false;
    std::unique_ptr<SpellEffectComponent> m_spellEffectComponent;
    std::optional<plaf::TaskId> m_rushToTgtCoroutine;

private:
    // Asks at once for the memory of the parts the frame's step reads (the unit, its movement
    // parts, the animation, spell-effect and buff parts), which lie all over the heap: they
    // then come together instead of one after another.
    void PrefetchFrameParts(const Unit& unit) const;
    void RunMovementSteps(Unit& unit);
    void ApplyNetTransform(Unit& unit);
    void LoadMonsterSound(const Unit& unit);
    // The sound file of an action from the sound row; none for actions without sounds.
    std::optional<std::string> MonsterSoundFile(GActions gAction) const;

    plaf::Task RunDropAnim(plaf::Vector3 dropSpeed, plaf::AnimationCurve dropCurve, plaf::Vector3 addSpeed,
                           plaf::AnimationCurve speedCurve, plaf::Vector3 addRotate, float playTime,
                           std::function<void()> onFinished);
    plaf::Task RushToTarget(ObjGUID tgtGuid, float speed);
    plaf::Task WaitRemove(float seconds);
};
