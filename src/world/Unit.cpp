/*
 * Fills a unit from its create block, reads its stats from the property cells and steps its
 * casting timer and movement. Values such as HP and speed are not kept here: a getter reads its
 * cell at the call, so a changed cell shows at the next one. Movement and control are each barred
 * by a 64-bit set of client reasons or by aura flags, and UpdateTurnAndMove checks the movement
 * bar before it spends the frame's time. The constructor makes the three movement components,
 * which then share that time in a fixed order. Cooldowns and leaving auto-play go out through
 * WorldHooks.
 */
#include "data/CTableCache.h"
#include "world/Unit.h"

#include "app/AppWorldHooks.h"
#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "combat/records/SpellCooldownInfo.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "buffer/NetBuffer.h"
#include "platform/Time.h"
#include "world/WorldHooks.h"

namespace {

using UP = ObjectDef::UNIT_PROPERTIES;
using LP = ObjectDef::LOCATABLEOBJECT_PROPERTIES;
using U64 = ObjectDef::UNIT64_PROPERTIES;
using P64 = ObjectDef::PLAYER64_PROPERTIES;
using OT = ObjectDef::OBJECT_TYPE;

// The casts that run the run animation while the anim-move component moves the unit.
constexpr uint32_t kRunAnimSpell = 3001;
constexpr uint32_t kRunAnimSpell2 = 1206;

// Falls back to the plain component both when no factory is set and when the factory returns null.
// The result is therefore not null, which is why the movement methods below use their components
// without a check.
template <class Component> std::unique_ptr<Component> UnitMake(
    const std::function<std::unique_ptr<Component>(Unit&)>& factory, Unit& unit) {
    std::unique_ptr<Component> made = factory ? factory(unit) : nullptr;
    return made ? std::move(made) : std::make_unique<Component>(unit);
}

} // namespace

// The factories receive a unit that is still being built. The buff tables, the Locatable part and
// the plain fields declared above the components are ready, but the components come in the order
// anim, path, smooth, so a factory must not reach for a later one.
Unit::Unit(ObjectDef::OBJECT_TYPE type)
    : Locatable(type),
      m_AnimMoveComponent(UnitMake(WorldHooks::Get().MakeAnimMoveComponent, *this)),
      m_PathMoveComponent(UnitMake(WorldHooks::Get().MakePathMoveComponent, *this)),
      m_SmoothMoveComponent(UnitMake(WorldHooks::Get().MakeSmoothMoveComponent, *this)) {}

Unit::~Unit() = default;

// --- create block ---

void Unit::ReadFromCreatePacket(NetBuffer& packet) {
    // The reads below follow the order of the block, and nothing in it marks where a part begins.
    // Moving, adding or dropping one read shifts all that follow.
    Locatable::ReadFromCreatePacket(packet);
    uint32_t entry = 0;
    packet.Read(entry);
    m_pProto = DBMgr::Instance().tblCharPrototype->GetEntry(entry);
    SetName(DBMgr::GetText(entry, STRING_TEXT_TYPE::CHAR_NAME));
    packet.Read(m_isDead);
    packet.Read(m_isInCombat);
    if (m_isDead)
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::UNIT_DEAD, Guid().value);
    m_PathMoveComponent->ReadFromCreatePacket(packet);
    // The buffs, cooldowns and modifiers come last, each list led by its own count.
    // AddBuffDataInfo is told that the buffs come from a create block, so they are stored here
    // without an effect; PlayAllSpellBuffs can show them later.
    ReadFromCreateSpellBuffInfosPacket(packet);
    ReadFromCreateSpellCooldownInfosPacket(packet);
    ReadFromCreateSpellModifierInfosPacket(packet);
}

// Each count is read element by element: a count alone never sizes anything.
void Unit::ReadFromCreateSpellBuffInfosPacket(NetBuffer& packet) {
    uint16_t count = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t key = packet.Read<uint32_t>();
        auto buff = std::make_shared<BuffDataInfo>();
        // The record is read in full before it is judged. An unresolved buff is dropped, but its
        // bytes are used up, so the next key is still read from the right place.
        buff->FromPacket(packet, "SMSG_CREATE_OBJECT");
        if (buff->IsResolvedOrWarn("ReadFromCreateSpellBuffInfosPacket")) AddBuffDataInfo(key, std::move(buff), true);
    }
}

void Unit::ReadFromCreateSpellCooldownInfosPacket(NetBuffer& packet) {
    // The list gives the order of the groups in the packet, and each group has its own count even
    // when it is empty. The unit keeps no cooldowns: each record goes to the hook together with
    // its group, since the key alone does not tell which group it belongs to.
    for (CooldownTypes group : {CooldownTypes::COOLDOWN_TYPE_SPELL, CooldownTypes::COOLDOWN_TYPE_CATEGORY,
                                CooldownTypes::COOLDOWN_TYPE_GLOBAL}) {
        uint16_t count = packet.Read<uint16_t>();
        for (uint16_t i = 0; i < count; ++i) {
            uint32_t key = packet.Read<uint32_t>();
            SpellCooldownInfo info;
            info.Load(packet, "SMSG_CREATE_OBJECT");
            RunHook(WorldHooks::Get().AddCoolDown, *this, static_cast<uint32_t>(group), key, info);
        }
    }
}

void Unit::ReadFromCreateSpellModifierInfosPacket(NetBuffer& packet) {
    uint16_t count = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t spellId = packet.Read<uint32_t>();
        SpellModifierInfo info;
        info.Load(packet);
        // A spell id that occurs twice keeps the later record, and modifiers already stored for
        // other spells stay.
        AddSpellModifier(spellId, info);
    }
}

// --- reasons ---

void Unit::Init() {
    // Only the client's reasons are cleared. Aura flags can still hold the unit, so IsOutOfMove
    // may stay true after this.
    m_cantControl = 0;
    m_cantMove = 0;
}

// The reason is a bit number, not a mask: Teleporting (2) sets 0x4. Reasons are not counted, so
// one removal ends a reason that was added twice. The modulo keeps the shift in range, which makes
// 66 share the bit of 2, and the 64-bit one is needed for reasons from 32 up.
void Unit::AddCantControlFlag(uint32_t reason) { m_cantControl |= uint64_t{1} << (reason % 64); }
void Unit::RemoveCantControlFlag(uint32_t reason) { m_cantControl &= ~(uint64_t{1} << (reason % 64)); }
void Unit::AddCantMoveFlag(uint32_t reason) { m_cantMove |= uint64_t{1} << (reason % 64); }
void Unit::RemoveCantMoveFlag(uint32_t reason) { m_cantMove &= ~(uint64_t{1} << (reason % 64)); }

// The two masks differ in one bit, 0x40: an aura flag of 0x40 alone stops movement but leaves
// control, while 0x10 stops both.
bool Unit::IsOutOfMove() const {
    return m_cantMove != 0 || HasOneOfFlag(Cell(UP::UNIT_FIELD_AURA_FLAGS), kOutOfMoveAuraFlags);
}

bool Unit::IsOutOfControl() const {
    return m_cantControl != 0 || HasOneOfFlag(Cell(UP::UNIT_FIELD_AURA_FLAGS), kOutOfControlAuraFlags);
}

// --- typed reads ---

int32_t Unit::AuraFlags() const { return GetS32Value(Cell(UP::UNIT_FIELD_AURA_FLAGS)); }
int32_t Unit::Level() const { return GetS32Value(Cell(UP::UNIT_FIELD_LEVEL)); }
CharCampType Unit::CampType() const { return static_cast<CharCampType>(GetS32Value(Cell(UP::UNIT_FIELD_CAMP_TYPE))); }
MoveMode Unit::GetMoveMode() const { return static_cast<MoveMode>(GetS32Value(Cell(UP::UNIT_FIELD_MOVE_MODE))); }

uint16_t Unit::GetNavPhysicsFlags() const {
    return static_cast<uint16_t>(GetS32Value(Cell(UP::UNIT_FIELD_NAV_PHYSICS_FLAGS)));
}

uint16_t Unit::GetNavIngorePhysicsFlags() const {
    return static_cast<uint16_t>(GetS32Value(Cell(UP::UNIT_FIELD_NAV_INGORE_PHYSICS_FLAGS)));
}

ArenaTeamSide Unit::GetTeamSide() const {
    return static_cast<ArenaTeamSide>(GetS32Value(Cell(UP::UNIT_FIELD_TEAM_SIDE)));
}

uint64_t Unit::GetUINameMask() const {
    // The cast to 32 unsigned bits comes before the widening. Without it a cell with bit 31 set
    // would be sign-extended, and 0x80000000 would become 0xFFFFFFFF80000000.
    return static_cast<uint32_t>(GetS32Value(Cell(LP::LOBJ_FIELD_UINAME_FLAGS)));
}

bool Unit::IsUINameMaskSet(uint32_t flag) const { return HasFlag(Cell(LP::LOBJ_FIELD_UINAME_FLAGS), flag); }

bool Unit::HasAuraState(ObjectDef::AURA_STATE state) const {
    return HasFlag(Cell(UP::UNIT_FIELD_AURA_FLAGS), 1u << (static_cast<uint32_t>(state) % 32));
}

int64_t Unit::HP() const { return GetS64Value(Cell(U64::UNIT64_FIELD_HP)); }
int64_t Unit::MaxHP() const { return GetS64Value(Cell(U64::UNIT64_FIELD_HP_MAX)); }
int64_t Unit::MP() const { return GetS64Value(Cell(U64::UNIT64_FIELD_MP)); }
int64_t Unit::MaxMP() const { return GetS64Value(Cell(U64::UNIT64_FIELD_MP_MAX)); }
int64_t Unit::AG() const { return GetS64Value(Cell(U64::UNIT64_FIELD_AG)); }
int64_t Unit::MaxAG() const { return GetS64Value(Cell(U64::UNIT64_FIELD_AG_MAX)); }
int64_t Unit::SD() const { return GetS64Value(Cell(U64::UNIT64_FIELD_SD)); }
int64_t Unit::MaxSD() const { return GetS64Value(Cell(U64::UNIT64_FIELD_SD_MAX)); }
int64_t Unit::Exp() const { return GetS64Value(Cell(P64::PLAYER64_FIELD_EXP)); }
int64_t Unit::UplevelExp() const { return GetS64Value(Cell(P64::PLAYER64_FIELD_LVUP_EXP)); }

// Divides as doubles and narrows only the result. The ratio is not clamped: HP above the maximum
// gives more than 1.
float Unit::HpPerc() const {
    int64_t max = MaxHP();
    return max <= 0 ? 0.0f : static_cast<float>(static_cast<double>(HP()) / static_cast<double>(max));
}

// The fraction is cut off, so a unit with 1 HP of 1000 gives 0 although it still has HP. There is
// no cap at 100 either: 150 of 100 gives 150.
int64_t Unit::HpWholePercent() const {
    const int64_t hp = HP(), max = MaxHP();
    if (max <= 0 || hp <= 0) return 0;
    // In 128 bits, so that HP x 100 cannot overflow.
    const __int128 percent = static_cast<__int128>(hp) * 100 / max;
    return percent > INT64_MAX ? INT64_MAX : static_cast<int64_t>(percent);
}

uint32_t Unit::GetEntry() const { return m_pProto ? m_pProto->charTypeId : 0; }

// Ignored flags strike out the map's flags only; the unit's own flags are added afterwards and
// always count. With map 0x6, ignored 0x2 and own 0x8, the blocked bits are 0x4 | 0x8 = 0xC and
// the mask is 0xFFFFFFF3.
uint32_t Unit::NavAreaMask() const {
    uint32_t map = AskHook<uint16_t>(WorldHooks::Get().GetNavPhysicsFlags, uint16_t{0});
    uint32_t ignored = GetNavIngorePhysicsFlags();
    uint32_t own = GetNavPhysicsFlags();
    return ~((map & ~ignored & 0xFFFFu) | own);
}

// --- speeds ---

float Unit::ApplyIncrement(float base, float k) {
    // Dividing for negative k keeps the result above zero for a positive base, however strong the
    // slow: k = 1 doubles the base, k = -1 halves it and k = -3 leaves a quarter.
    if (k > 0) return base * (1 + k);
    if (k < 0) return base / (1 - k);
    return base;
}

float Unit::GetAttackSpeed() const {
    return GetF32Value(Cell(UP::UNIT_FLOAT_ATTACK_SPEED_INC)) + GetF32Value(Cell(UP::UNIT_FLOAT_ATTACK_SPEED_BUFF_INC));
}

// A strict speed bypasses increments and slows alike. Otherwise they are summed before the rule is
// applied once: base 5 with increments 0.25 and 0 and a slow of 1.25 gives k = -1 and a speed of
// 2.5.
float Unit::GetMoveSpeed() const {
    float strict = GetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_STRICT));
    if (strict != 0) return strict;
    float k = GetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_INC)) + GetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED_BUFF_INC)) -
              GetF32Value(Cell(UP::UNIT_FLOAT_SLOW_SPEED_BUFF_DEC));
    return ApplyIncrement(GetF32Value(Cell(UP::UNIT_FLOAT_MOVE_SPEED)), k);
}

// The slow is read from the same cell as for movement, so one slow lowers both speeds.
float Unit::GetTurnSpeed() const {
    float k = GetF32Value(Cell(UP::UNIT_FLOAT_TURN_SPEED_INC)) + GetF32Value(Cell(UP::UNIT_FLOAT_TURN_SPEED_BUFF_INC)) -
              GetF32Value(Cell(UP::UNIT_FLOAT_SLOW_SPEED_BUFF_DEC));
    return ApplyIncrement(GetF32Value(Cell(UP::UNIT_FLOAT_TURN_SPEED)), k);
}

float Unit::GetMoveDeltaTime() const { return AppTime::deltaTime; }

// --- state changes ---

void Unit::SetIsDead(bool dead) {
    // The flag is set first, so OnDead already sees a dead unit. There is no check for a change: a
    // second call with true runs OnDead again.
    m_isDead = dead;
    if (dead) OnDead();
}

// The kind is taken from the identifier passed in, not from this object. Other kinds keep their
// name and change only the prototype.
void Unit::ChangePrototype(uint32_t charTypeId, ObjGUID objGuid) {
    m_pProto = DBMgr::Instance().tblCharPrototype->GetEntry(charTypeId);
    if (ObjectDef::IS_KIND_OF(objGuid, OT::TYPE_CREATURE) || ObjectDef::IS_KIND_OF(objGuid, OT::TYPE_PET))
        SetName(DBMgr::GetText(charTypeId, STRING_TEXT_TYPE::CHAR_NAME));
}

// --- casting ---

void Unit::SetIsCastSpell(bool enable, uint32_t spellId, float speed) {
    // While a cast runs, a second enable is ignored even for another spell; the first must end
    // before a new id is taken.
    if (enable == m_isCastSpell) return;
    // The id outlives the cast, since neither the end of the timer nor an instant spell clears it.
    // UpdateAnimState relies on this id and not on the casting flag.
    m_nSpellId = spellId;
    m_isCastSpell = enable;
    if (!enable) return;
    const SpellPrototypeView* proto = SpellPrototypeLookup::Find(spellId);
    if (!proto) return;
    std::optional<uint32_t> release = proto->FirstLevelReleaseTime();
    if (!release) return;
    // Release time is in milliseconds and a higher speed shortens it: 1500 ms at speed 2 lasts
    // 0.75 s.
    m_SpellGoTime = static_cast<float>(*release) / 1000.0f / speed;
    if (*release == 0) {
        m_SpellGoTime = 0;
        m_isCastSpell = false;
    }
}

void Unit::UpdateIsCastingSpell(float dt) {
    if (!m_isCastSpell) return;
    // The time is lowered before the test, so the cast ends in the same frame in which its time
    // runs out, and the overshoot is dropped.
    if (m_SpellGoTime > 0) m_SpellGoTime -= dt;
    if (m_SpellGoTime <= 0) {
        m_SpellGoTime = 0;
        m_isCastSpell = false;
    }
}

void Unit::Update(float dt) { UpdateIsCastingSpell(dt); }

// --- movement steps ---

void Unit::CleanMoveStatus() {
    m_AnimMoveComponent->ClearStatus();
    m_PathMoveComponent->ClearStatus();
    m_SmoothMoveComponent->Abort();
}

void Unit::PrefetchMoveParts() const {
    __builtin_prefetch(m_AnimMoveComponent.get());
    __builtin_prefetch(m_PathMoveComponent.get());
    __builtin_prefetch(m_SmoothMoveComponent.get());
}

bool Unit::IsPathMoveMovingOrTurning() const {
    return m_PathMoveComponent->IsMoving() || m_PathMoveComponent->IsTurning();
}

bool Unit::IsSmoothStopMove4NetMoving() const { return m_SmoothMoveComponent->IsStopMove4NetMode(); }
bool Unit::IsAnimMoveNetMoving() const { return m_AnimMoveComponent->IsNetAniming(); }
bool Unit::IsAnimMoveMoving() const { return m_AnimMoveComponent->IsAniming(); }

float Unit::UpdateTurnAndMove() {
    if (IsOutOfMove() || !CanSyncPosition2Server()) return 0;
    float time = GetMoveDeltaTime();
    // Each step takes the time left by the one before and returns what it did not use. If the sync
    // move uses 0.01 s of a 0.03 s frame, turning starts with 0.02 s. Turning comes before moving,
    // so the path move gets only what the turn leaves.
    if (m_SmoothMoveComponent->IsSyncMove4NetMode()) time = m_SmoothMoveComponent->UpdateMove4Sync(time);
    time = m_PathMoveComponent->UpdateTurn(time);
    time = m_PathMoveComponent->UpdateMove(time);
    m_isMoveDirty = true;
    return time;
}

void Unit::UpdateSmoothMove4Stop() {
    // Uses unscaled time, so this stop move keeps its pace when the game's time scale changes, and
    // it does not draw on GetMoveDeltaTime.
    m_SmoothMoveComponent->UpdateMove4Stop(plaf::Time::UnscaledDeltaTime());
    m_isMoveDirty = true;
}

void Unit::UpdateAnimMove() {
    m_AnimMoveComponent->UpdateAnimMove();
    m_isMoveDirty = true;
}

void Unit::UpdateTurnAndMoveState(AnimationComponentView& animation) {
    // An anim move owns the animation while it runs; the path-move flag then keeps its last value.
    if (m_AnimMoveComponent->IsAniming()) return;
    if (IsPathMoveMovingOrTurning()) {
        // The state is entered only on a change, so a running unit does not enter it anew each
        // frame.
        if (animation.GetCurState() != STATE_ID::ACTION_STATE_RUN) animation.EnterState(STATE_ID::ACTION_STATE_RUN);
        m_isPathMoveStateRuning = true;
        return;
    }
    if (IsLocalPlayer()) LeaveAutoPlay();
    STATE_ID state = animation.GetCurState();
    // Only run states fall back to idle. Any other state, such as one entered for a cast, is left
    // to finish by itself.
    if (state == STATE_ID::ACTION_STATE_RUN || animation.IsRunState(state))
        animation.EnterState(STATE_ID::ACTION_STATE_IDLE);
    m_isPathMoveStateRuning = false;
}

void Unit::UpdateAnimState(AnimationComponentView& animation) {
    if (m_nSpellId != kRunAnimSpell && m_nSpellId != kRunAnimSpell2) return;
    bool running = animation.GetCurState() == STATE_ID::ACTION_STATE_RUN && animation.IsRunState(STATE_ID::ACTION_STATE_RUN);
    if (running) return;
    if (IsLocalPlayer()) LeaveAutoPlay();
    animation.EnterState(STATE_ID::ACTION_STATE_RUN);
}

bool Unit::IsLocalPlayer() const {
    return AppWorldHooks::IsLocalPlayer(Guid());
}

void Unit::LeaveAutoPlay() const { RunHook(WorldHooks::Get().LeaveAutoPlayState2); }
