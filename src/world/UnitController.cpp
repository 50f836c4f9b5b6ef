// The unit controller's life, frame step, targets and combat, casting and buffs.
#include "world/UnitController.h"

#include <utility>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "data/DataNames.h"
#include "data/ObjectProperties.h"
#include "data/ports/PromptPort.h"
#include "frontend/settings/GameSetting.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/BuffDataList.h"
#include "world/Hero.h"
#include "world/SpellEffectComponent.h"
#include "world/Unit.h"
#include "world/UnitControllerHooks.h"
#include "world/WorldHooks.h"

namespace {

constexpr uint32_t kTeleportSpell = 9;
constexpr uint16_t kMapTypeShowingEffects = 5;
constexpr float kNoRotationScale = 0.5f;
using UP = ObjectDef::UNIT_PROPERTIES;

// Turns a unit property into the plain cell number that GetF32Value is called with.
uint32_t UnitControllerCell(UP index) { return static_cast<uint32_t>(index); }

} // namespace

UnitController::UnitController() = default;

// Defined here and not in the header, because the header only forward-declares BuffDataList and
// SpellEffectComponent, and a unique_ptr needs the complete type to delete its object. The
// constructor is here for the same reason.
UnitController::~UnitController() = default;

// --- life ---

void UnitController::OnCreated() {
    MoveableController::OnCreated();
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    if (hooks.MakeBuffDataList) m_pBuffData = hooks.MakeBuffDataList();
    // Covers both an empty factory slot and a factory that returned null, so Init below has a list
    // in every case.
    if (!m_pBuffData) m_pBuffData = std::make_unique<BuffDataList>();
    m_pBuffData->Init();
    // The handler captures a raw `this`, so it must not outlive the controller. It is registered
    // with `this` as its owner, the key by which OnDestroyed removes it.
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEventHandler(args); });
}

void UnitController::ConfigComponent() {
    MoveableController::ConfigComponent();
    Unit* unit = GetLocatable<Unit>();
    if (unit) unit->Init();
    UnitControllerHooks& hooks = UnitControllerHooks::Get();
    // Health has no plain fallback: with the slot empty the pointer stays null, and the next
    // configuration tries again.
    if (!m_HealthComponent && hooks.MakeHealthComponent) m_HealthComponent = hooks.MakeHealthComponent();
    if (m_HealthComponent) RunHook(hooks.ConfigHealthComponent, *m_HealthComponent, *this);
    if (!m_spellEffectComponent) {
        if (hooks.MakeSpellEffectComponent) m_spellEffectComponent = hooks.MakeSpellEffectComponent();
        // The fallback is what lets ConfigureComponent be called below without a null check.
        if (!m_spellEffectComponent) m_spellEffectComponent = std::make_unique<SpellEffectComponent>();
    }
    m_spellEffectComponent->ConfigureComponent(*this);
    if (!mGoNoRotation) {
        plaf::GameObject* child = plaf::GameObject::Create("NoRotation", GetGameObject());
        plaf::Transform& t = child->GetTransform();
        t.SetLocalScale({kNoRotationScale, kNoRotationScale, kNoRotationScale});
        t.SetLocalPosition({});
        t.SetLocalRotation(AmendQuat);
        mGoNoRotation = child;
    }
    if (unit) LoadMonsterSound(*unit);
}

void UnitController::PostInit() {
    MoveableController::PostInit();
    if (Unit* unit = GetLocatable<Unit>()) unit->PlayAllSpellBuffs();
}

void UnitController::OnDestroyed() {
    MoveableController::OnDestroyed();
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    // The component is first made in ConfigComponent, so a controller destroyed before its
    // configuration has none.
    if (m_spellEffectComponent) m_spellEffectComponent->ClearSpellEffect();
}

// --- the frame ---

void UnitController::OnFrame() {
    // Issued before the base step, so that the memory can arrive while that step runs. It is only
    // a hint: leaving it out changes the timing, not the result.
    if (const Unit* unit = GetLocatable<Unit>()) PrefetchFrameParts(*unit);
    MoveableController::OnFrame();
    // Looked up again, so that the rest of the frame works on the data object as the base step
    // leaves it.
    Unit* unit = GetLocatable<Unit>();
    if (!unit) return;
    // Must come before the dirty test: a move flagged by these steps reaches the scene in the same
    // frame, and the animation choice inside them still sees the flag that ApplyNetTransform
    // clears.
    RunMovementSteps(*unit);
    if (unit->IsMoveDirty()) ApplyNetTransform(*unit);
    // Without the component the frame ends here, so the buff list and the unit's own step are
    // skipped too.
    if (!m_spellEffectComponent) return;
    m_spellEffectComponent->Update();
    float dt = FrameDeltaTime();
    if (m_pBuffData) m_pBuffData->Update(dt);
    // The application root runs the hero's own step.
    if (!GetLocatable<Hero>()) unit->Update(dt);
}

void UnitController::PrefetchFrameParts(const Unit& unit) const {
    unit.PrefetchMoveParts();
    // These pointers may be null; a prefetch of an invalid address does not fault.
    __builtin_prefetch(m_AnimationComponent.Get());
    __builtin_prefetch(m_spellEffectComponent.get());
    __builtin_prefetch(m_pBuffData.get());
}

void UnitController::RunMovementSteps(Unit& unit) {
    // A net animation move takes precedence: while it is on, the path move is not stepped, even
    // when IsAnimMoveMoving is false.
    if (unit.IsAnimMoveNetMoving()) {
        if (unit.IsAnimMoveMoving()) unit.UpdateAnimMove();
    } else if (unit.IsPathMoveMovingOrTurning() && unit.HasMoveOwnership4Frame()) {
        unit.UpdateTurnAndMove();
    }
    if (unit.IsSmoothStopMove4NetMoving()) unit.UpdateSmoothMove4Stop();
    AnimationComponent* animation = m_AnimationComponent.Get();
    // The steps above work without an animation component; the state updates below need one.
    if (!animation) return;
    // Read after the steps, so a move that ended in UpdateAnimMove no longer counts. The value is
    // kept, so at most one of the two updates below runs in a frame.
    bool animMoving = unit.IsAnimMoveMoving();
    if (animMoving) unit.UpdateAnimState(*animation);
    if ((unit.IsPathMoveStateRuning() || unit.IsMoveDirty()) && !animMoving) unit.UpdateTurnAndMoveState(*animation);
}

void UnitController::ApplyNetTransform(Unit& unit) {
    plaf::Vector3 ground = unit.GetNetPosition4Ground();
    // A creature faces the way it went; the others face the server's direction (the scene
    // position is read only when it is needed: it is worked out through the parents).
    const bool creature = unit.IsType(ObjectDef::OBJECT_TYPE::TYPE_CREATURE);
    // Has to be taken before SetPositionReal, or the difference would be zero. A creature going
    // from (1, 0, 1) to (4, 0, 1) gets the direction (3, 0, 0).
    const plaf::Vector3 delta = creature ? ground - PositionReal() : plaf::Vector3{};
    SetPositionReal(ground);
    SetDirectionReal(creature ? delta : unit.GetNetDirection());
    unit.SetMoveDirty(false);
}

// --- targets and combat ---

void UnitController::SetTarget(ObjGUID targetGuid) {
    AppGame* game = AppGame::Instance();
    // An id that is not found clears the previous target instead of keeping it. Only the id is
    // stored and the getters look it up on each call, so no pointer to the target is held between
    // frames.
    m_targetGuid = game && game->GetGameObject(targetGuid) ? targetGuid : ObjGUID::ObjGUID_NULL;
}

plaf::GameObject* UnitController::GetTarget() const {
    AppGame* game = AppGame::Instance();
    return game && m_targetGuid != ObjGUID::ObjGUID_NULL ? game->GetGameObject(m_targetGuid) : nullptr;
}

LocatableController* UnitController::GetTargetLocatable() const {
    AppGame* game = AppGame::Instance();
    return game && m_targetGuid != ObjGUID::ObjGUID_NULL ? game->GetLocatableController(m_targetGuid) : nullptr;
}

void UnitController::SetInPkCombat(bool inCombat, bool beAttacked) {
    m_bInPkCombat = inCombat;
    m_bBePkAttacked = beAttacked;
}

void UnitController::SetInCombat(bool InCombat) {
    if (IsHeroUnit()) {
        StateName state = InCombat ? StateName::eEnterCombat : StateName::eLevelCombat;
        RunHook(PromptPort::Get().PopPromptBubblingBox, DataNames::GetCommomState(static_cast<uint32_t>(state)), false);
    }
    m_bInCombat = InCombat;
    // StopAttack clears only the attack flag, and the facing flag set by EnableAttack stays.
    // Entering combat does not enable attacking; that takes a call of EnableAttack.
    if (!InCombat) StopAttack();
}

void UnitController::EnableAttack() {
    m_isEnbaleAttack = true;
    EnableFaceDir(true);
}

bool UnitController::CanAttack(LocatableController* target) {
    (void)target;
    return true;
}

void UnitController::FaceToTarget(plaf::GameObject* go) {
    if (!go) return;
    // The difference is passed on without normalising and with its height part: from (2, 0, 1) to
    // a target at (5, 0, 1) it is (3, 0, 0).
    SetDirection(go->GetTransform().Position() - GetTransform().Position(), true);
}

bool UnitController::IsDead() const {
    const Unit* unit = GetLocatable<Unit>();
    // A controller without a data object counts as not dead.
    return unit && unit->IsDead();
}

// Decides by Guid, while OnFrame tests for the Hero type of the data object.
bool UnitController::IsHeroUnit() const {
    const Locatable* data = locatable();
    return data && AppWorldHooks::IsLocalPlayer(data->Guid());
}

// --- casting and shape ---

void UnitController::OnCastingSpellStageChanged(uint32_t spellID, int32_t stage) {
    (void)spellID;
    (void)stage;
}

void UnitController::OnCastingSpellStageStop(uint32_t spellID) { (void)spellID; }

void UnitController::ShapeShiftBegin(uint32_t modelid, bool onlyself) {
    (void)modelid;
    (void)onlyself;
}

void UnitController::ShapeShiftEnd(uint32_t modelid) { (void)modelid; }

bool UnitController::IsCastingSpell(bool isIncludeChant) {
    AnimationComponent* animation = m_AnimationComponent.Get();
    if (!animation) return true;
    // Tested before the other two signs of casting, so in a chant state the caller's flag alone
    // decides: with false the answer is false even if the unit's own cast flag is set.
    if (animation->IsInChantSpellState()) return isIncludeChant;
    if (animation->IsSpellAnim()) return true;
    const Unit* unit = GetLocatable<Unit>();
    return unit && unit->IsCastSpell();
}

bool UnitController::IsCastingSpellOrFlag(bool isIncludeChant) {
    // A virtual call, so a derived controller's IsCastingSpell counts here as well.
    if (m_AnimationComponent.Get()) return IsCastingSpell(isIncludeChant);
    const Unit* unit = GetLocatable<Unit>();
    return unit && unit->IsCastSpell();
}

bool UnitController::IsCastTeleportSpell() {
    const Unit* unit = GetLocatable<Unit>();
    // IsCastingSpell is true for a unit without an animation component, so for such a unit the
    // current spell id alone decides.
    return IsCastingSpell(true) && unit && unit->CurrentSpellId() == kTeleportSpell;
}

float UnitController::GetRealSpeed() {
    const Unit* unit = GetLocatable<Unit>();
    if (!unit) return 0;
    float speed = unit->GetF32Value(UnitControllerCell(UP::UNIT_FLOAT_MOVE_SPEED)) + unit->GetF32Value(UnitControllerCell(UP::UNIT_FLOAT_MOVE_SPEED_INC)) +
                  unit->GetF32Value(UnitControllerCell(UP::UNIT_FLOAT_SPEED_MOUNT));
    // The increment can be negative: 5 - 2 + 1.5 gives 4.5, while 3 - 4 + 0 gives -1 and is
    // returned as 0.
    return speed > 0 ? speed : 0;
}

void UnitController::ChangeRage(bool apply, float scale, float speed) {
    (void)speed;
    // The scale is set, not multiplied into the current one, so repeated calls do not add up. The
    // change is immediate; `speed` has no effect.
    float s = apply ? scale : 1.0f;
    GetTransform().SetLocalScale({s, s, s});
}

// --- buffs and effects ---

void UnitController::UpdateSpellAuraDuration(uint32_t id, uint64_t duration) {
    if (!m_pBuffData) return;
    // Turns seconds into whole milliseconds, the unit of `duration`. At 12.5 s after start-up a
    // duration of 3000 is stored as 12500 + 3000 = 15500.
    auto sinceStart = static_cast<uint64_t>(plaf::Time::RealtimeSinceStartup() * 1000.0);
    m_pBuffData->updateDuration(id, duration + sinceStart);
}

void UnitController::SetSpellBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData) {
    if (GameSetting::Instance().m_bHideSFX() && !IsHeroUnit()) {
        // The instance is asked for only when the effect would otherwise be hidden; an empty slot
        // gives a default InstGUID.
        InstGUID instance = AskHook<InstGUID>(WorldHooks::Get().InstanceGuid, InstGUID());
        if (instance.TID() != kMapTypeShowingEffects) return;
    }
    if (m_spellEffectComponent) m_spellEffectComponent->SetSpellBuffEffect(key, buffData);
}

void UnitController::SetChainAroundDamageBuffEffect(uint32_t key, const std::shared_ptr<BuffDataInfo>& buffData) {
    if (GameSetting::Instance().m_bHideSFX() && !IsHeroUnit()) return;
    if (m_spellEffectComponent) m_spellEffectComponent->SetSpellBuffEffect(key, buffData);
}

void UnitController::RemoveSpellEffect() {
    if (m_spellEffectComponent) m_spellEffectComponent->ClearSpellEffect();
}

void UnitController::RemoveSpellEffectId(uint32_t spellId) {
    if (m_spellEffectComponent) m_spellEffectComponent->RemoveSpellEffectId(spellId);
}

void UnitController::OnMPEventHandler(const MPEventArgs& args) {
    // The subscription names no event type, so other events are filtered out here.
    if (args.Type != MPETypes::OnHideOtherSFXChanged) return;
    Unit* unit = GetLocatable<Unit>();
    if (!unit) return;
    // The setting is read afresh and not taken from the event's arguments.
    if (GameSetting::Instance().m_bHideSFX())
        unit->ClearAllBuffEffect();
    else
        unit->ReloadAllBuffEffect();
}

void UnitController::RemoveAttackWarningSfx(int64_t sfxid) {
    // Erasing first means that an unknown id, or one already removed, never reaches the effect
    // hook.
    if (AttackWarningSfxID.erase(sfxid) == 0) return;
    RunHook(WorldHooks::Get().RemoveEffect, sfxid);
}

void UnitController::RemoveAllAttackWarningSfx() {
    // The exchange empties the member before the first hook runs, and the loop walks the old set,
    // which lives until the loop ends. A hook that calls back into RemoveAttackWarningSfx
    // therefore finds nothing to erase and cannot disturb the iteration.
    for (int64_t id : std::exchange(AttackWarningSfxID, {})) RunHook(WorldHooks::Get().RemoveEffect, id);
}
