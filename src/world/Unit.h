// The data class of every living world object (monsters and NPCs, pets, eagles, spirits,
// players): the prototype row, dead and combat state, typed reads of the unit's cells, the
// client's reasons that forbid control and movement, the casting timer, three movement
// components and the movement steps its controller runs each frame, the death fall in a
// drop zone, and the buffs and spell modifiers. Main thread only.
//
// The unit part of a create block (after the Locatable part):
//   u32 prototype entry, bool dead, bool in combat, the path-move block, u16 count of
//   (u32 key, buff record), three cooldown groups (spell, category, global) each u16 count of
//   (u32 key, cooldown record), u16 count of (u32 spell id, modifier record).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/ObjectDef.h"
#include "data/ports/UnitNamePort.h"
#include "world/AnimationComponentView.h"
#include "world/AnimMoveComponent.h"
#include "world/Locatable.h"
#include "world/PathMoveComponent.h"
#include "world/SmoothMoveComponent.h"
#include "world/UnitBuffTables.h"
#include "world/UnitEnums.h"

class CharPrototype;

class Unit : protected UnitBuffTables, public Locatable, public NameUnit {
public:
    using BuffPtr = UnitBuffTables::BuffPtr;
    using BuffGroup = UnitBuffTables::BuffGroup;

    // The reasons of both sets; bit n is the reason with value n.
    enum CantControlFlag : uint32_t { RefineTowerAni = 0, BloodyCastleAni = 1, Teleporting = 2, IsDuration = 3 };
    using CantMoveFlag = CantControlFlag;

    // Aura flags (cell 18) that stop movement, control and item use.
    static constexpr uint32_t kOutOfMoveAuraFlags = 0x1FF2;
    static constexpr uint32_t kOutOfControlAuraFlags = 0x1FB2;
    static constexpr uint32_t kOutOfUseItemAuraFlags = 0x1D22;

    // The buff tables, then the Locatable base of `type`, then the three movement components
    // (from WorldHooks' factories, else the plain ones).
    explicit Unit(ObjectDef::OBJECT_TYPE type);
    ~Unit() override;

    // Locatable's read, then the unit part (above). A dead unit raises UNIT_DEAD (96) with
    // its Guid (null on a first read) right after the combat flag, without OnDead. A part cut
    // short throws NetBufferOutOfRange at the first missing field; what was read stays.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    // --- reasons ---
    // Clears both reason sets (the controller, when it is configured).
    void Init();
    void AddCantControlFlag(uint32_t reason);
    void RemoveCantControlFlag(uint32_t reason);
    void AddCantMoveFlag(uint32_t reason);
    void RemoveCantMoveFlag(uint32_t reason);
    // A reason is set, or the aura flags hold one of 0x1FF2 / 0x1FB2.
    bool IsOutOfMove() const;
    bool IsOutOfControl() const;
    bool IsOutOfUseItem() const { return IsOutOfUseItem(static_cast<uint32_t>(AuraFlags())); }
    static bool IsOutOfUseItem(uint32_t flags) { return (flags & kOutOfUseItemAuraFlags) != 0; }

    // --- typed reads ---
    int32_t Level() const;
    CharCampType CampType() const;
    MoveMode GetMoveMode() const;
    uint16_t GetNavPhysicsFlags() const;
    uint16_t GetNavIngorePhysicsFlags() const;
    ArenaTeamSide GetTeamSide() const;
    uint64_t GetUINameMask() const;
    bool IsUINameMaskSet(uint32_t flag) const override;
    // Bit (state mod 32) of the aura flags.
    bool HasAuraState(ObjectDef::AURA_STATE state) const;
    int64_t HP() const;
    int64_t MaxHP() const;
    int64_t MP() const;
    int64_t MaxMP() const;
    int64_t AG() const;
    int64_t MaxAG() const;
    int64_t SD() const;
    int64_t MaxSD() const;
    // HP / MaxHP; 0 for a maximum of 0 or less.
    float HpPerc() const;
    // The whole part of HP x 100 / MaxHP, in integers (no rounding on the way, so 2900 of
    // 10000 is 29); 0 for a maximum of 0 or less and for HP below 0.
    int64_t HpWholePercent() const;
    // Players only; 0 for other units.
    int64_t Exp() const;
    int64_t UplevelExp() const;
    // The prototype's charTypeId; 0 without a prototype.
    uint32_t GetEntry() const;
    // With M the map's physics flags, U and I the unit's own and ignored flags:
    // ~((M & ~I) | U) over 32 bits, so bits 16 to 31 are always set.
    uint32_t NavAreaMask() const;

    bool IsInPoison() const { return m_isInPoison; }
    bool IsDead() const { return m_isDead; }
    bool IsInCombat() const { return m_isInCombat; }
    uint32_t CurrentSpellId() const { return m_nSpellId; }
    bool IsCastSpell() const { return m_isCastSpell; }
    float SpellGoTime() const { return m_SpellGoTime; }

    // --- state changes of the server messages ---
    // SetIsDead(true) then runs OnDead().
    void SetIsDead(bool dead);
    void SetIsInCombat(bool inCombat) { m_isInCombat = inCombat; }
    // The new prototype row; for an id of a kind of creature or pet the name becomes the
    // character-name text of `charTypeId`.
    void ChangePrototype(uint32_t charTypeId, ObjGUID objGuid);

    // --- casting ---
    // Nothing when `enable` equals the current state. Otherwise stores the spell and the
    // state; when enabling a spell with a prototype whose first level has a release time:
    // casting lasts release ms / 1000 / speed, and a release time of 0 ends it at once.
    void SetIsCastSpell(bool enable, uint32_t spellId, float speed);
    // While casting, counts the time down; at 0 or less the casting phase ends.
    void UpdateIsCastingSpell(float dt);

    // --- virtual operations of the data class tree (this order) ---
    // The fall in a drop zone: nothing outside one.
    virtual void OnDead();
    virtual void Update(float dt);
    virtual void UpdateTurnAndMoveState(AnimationComponentView& animation);
    // Attack speed increment + its buff increment.
    virtual float GetAttackSpeed() const;
    // The strict speed when not 0, else the base speed by the increment rule.
    virtual float GetMoveSpeed() const;
    // The increment rule without a strict speed.
    virtual float GetTurnSpeed() const;
    // AppTime::deltaTime.
    virtual float GetMoveDeltaTime() const;
    virtual bool HasMoveOwnership4Frame() const { return true; }
    virtual bool CanSyncPosition2Server() const { return true; }

    uint64_t SitSpellInstGuid() const { return mSitSpellInstGuid; }
    void SetSitSpellInstGuid(uint64_t guid) { mSitSpellInstGuid = guid; }
    uint64_t RunStateSpellInstGuid() const { return mRunStateSpellInstGuid; }
    void SetRunStateSpellInstGuid(uint64_t guid) { mRunStateSpellInstGuid = guid; }

    const CharPrototype* GetProto() const override { return m_pProto; }
    std::string MasterName() const override { return m_masterName; }
    AnimMoveComponent& GetAnimMoveComponent() { return *m_AnimMoveComponent; }
    PathMoveComponent& GetPathMoveComponent() { return *m_PathMoveComponent; }
    SmoothMoveComponent& GetSmoothMoveComponent() { return *m_SmoothMoveComponent; }

    // --- movement steps (the unit controller's, each frame) ---
    // Asks for the memory of the movement parts the steps below read.
    void PrefetchMoveParts() const;
    // Clears the anim-move and path-move state and aborts the smooth move.
    void CleanMoveStatus();
    bool IsPathMoveMovingOrTurning() const;
    bool IsSmoothStopMove4NetMoving() const;
    bool IsAnimMoveNetMoving() const;
    bool IsAnimMoveMoving() const;
    bool IsPathMoveStateRuning() const { return m_isPathMoveStateRuning; }
    bool IsMoveDirty() const { return m_isMoveDirty; }
    void SetMoveDirty(bool dirty) { m_isMoveDirty = dirty; }
    // 0 and nothing while out of move or not allowed to sync; else the smooth sync move, the
    // turn and the move share the frame's move time; returns the time left.
    float UpdateTurnAndMove();
    void UpdateSmoothMove4Stop();
    void UpdateAnimMove();
    // For the casts 3001 and 1206 only: enters the run state unless the animation is in it.
    void UpdateAnimState(AnimationComponentView& animation);

    // --- buffs (UnitBuffs.cpp) ---
    // Stores the buff under `key` (a buff already under it first leaves its group and
    // releases its effect), files it in its group and shows it unless it comes from a create
    // block or the group shows one effect and has others; then the poison check and
    // UPDATE_AURA_BUFF (634).
    void AddBuffDataInfo(uint32_t key, BuffPtr buff, bool isFromCreatePacket);
    // The removed buff, or null (nothing changes) when no buff has the key.
    BuffPtr RemoveBuffDataInfo(uint32_t key);
    void UpdateBuffTime(uint32_t key, uint64_t surplus);
    // Tagged values until the packet ends: 1 a float (fAttrMultiple), 2 / 3 every remaining
    // value as doubles (descArgs / descExtraArgs), other tags nothing. Without the key the
    // packet is left unread.
    void UpdateBuffExtra(uint32_t key, NetBuffer& packet);
    // The chain target, then tags until the packet ends (4: a list of ids, read and dropped);
    // a deferred effect is shown now.
    void UpdateChainBuffExtra(uint32_t key, NetBuffer& packet, ObjGUID guid);
    const std::map<uint32_t, BuffPtr>& GetAllSpellBuffs() const { return m_allSpellBuffs; }
    const std::map<uint64_t, BuffGroup>& GetAllGroupSpellBuffs() const { return m_allGroupSpellBuffs; }
    bool HasSpellBuffById(uint32_t spellID, uint32_t effectIndex) const;
    // nBuffCount of the first entry of group (spellID, 0); 0 without the group.
    uint32_t GetSpellBuffCountById(uint32_t spellID) const;
    // A deferred effect waits (handle -2); any other goes to the unit controller.
    void PlaySpellBuff(uint32_t key, const BuffPtr& buff);
    // Per group: only the first entry when it shows one effect per group, else every entry.
    void PlayAllSpellBuffs();
    // Releases every effect, runs the poison check for removal, empties both tables, 634.
    void CleanAllSpellBuffs();
    // Releases every effect (handle -1); the buffs stay.
    void ClearAllBuffEffect();
    // Shows, past the controller, every buff without an effect.
    void ReloadAllBuffEffect();
    void SetSfxHandle(uint32_t key, int64_t handle);
    float BuffEffectOffsetY() const { return mBuffEffectOffsetY; }
    void SetBuffEffectOffsetY(float height);

    // --- spell modifiers ---
    void AddSpellModifier(uint32_t spellID, const SpellModifierInfo& info) { m_spellModifierInfos[spellID] = info; }
    // The stored modifier, else the shared all-zero one.
    const SpellModifierInfo& GetSpellModifierInfo(uint32_t spellID) const;
    // The stored modifier's missileSpeed, else 0.
    float GetlSpellModifierAddSpeed(uint32_t spellID) const;
    void ClearAllSpellModifierInfos() { m_spellModifierInfos.clear(); }

    // Waits for `target` to appear in the world registry (a task of the application root:
    // checks, then up to 2000 waits of 0.2 s), then gives its unit controller the buff-list
    // entry with end time = durationRemain + the real ms since start-up.
    static void WaitingRealAddAura(ObjGUID caster, ObjGUID target, uint32_t spellId, uint32_t effectId,
                                   uint64_t durationRemain, uint32_t stackCount, bool isDebuff);

protected:
    // The identifier is the local player's (AppWorldHooks::HeroGuid) and not null.
    bool IsLocalPlayer() const;
    int32_t AuraFlags() const;

    // The buff and cooldown blocks of a create block (the local player's block carries
    // them twice).
    void ReadFromCreateSpellBuffInfosPacket(NetBuffer& packet);
    void ReadFromCreateSpellCooldownInfosPacket(NetBuffer& packet);

private:
    void ReadFromCreateSpellModifierInfosPacket(NetBuffer& packet);
    // The increment rule: base x (1 + k) for k > 0, base / (1 - k) for k < 0, else base.
    static float ApplyIncrement(float base, float k);
    void LeaveAutoPlay() const;

    // Buff helpers (UnitBuffs.cpp).
    // Takes the pair of `key` out of the buff's group: recompute, hand-over of the single
    // effect, drop of an empty group; then releases the buff's effects.
    void DetachFromGroup(uint32_t key, BuffDataInfo& buff);
    // The first entry's stack count, and for more than one entry its summed values.
    static void UpdateOneGroupSpellBuffDescArgs(BuffGroup& group);
    void ReleaseBuffEffects(BuffDataInfo& buff);
    void CheckPoisonOnAdd(const BuffDataInfo& buff);
    void CheckPoisonOnRemove(const BuffDataInfo& buff);
    void SetPoison(bool poisoned);
    // Moving the buff effects to a new height: an empty hook.
    void ResetAllSpellBuffEffectOffset() {}

    const CharPrototype* m_pProto = nullptr;
    bool m_isDead = false;
    bool m_isInCombat = false;
    bool m_isInPoison = false;
    uint64_t m_cantControl = 0;
    uint64_t m_cantMove = 0;
    uint32_t m_nSpellId = 0;
    bool m_isCastSpell = false;
    float m_SpellGoTime = 0;
    std::unique_ptr<AnimMoveComponent> m_AnimMoveComponent;
    std::unique_ptr<PathMoveComponent> m_PathMoveComponent;
    std::unique_ptr<SmoothMoveComponent> m_SmoothMoveComponent;
    bool m_isPathMoveStateRuning = false;
    bool m_isMoveDirty = false;
    uint64_t mSitSpellInstGuid = 0;
    uint64_t mRunStateSpellInstGuid = 0;
};
