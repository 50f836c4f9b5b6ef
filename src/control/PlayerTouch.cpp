// The local player's reactions to the touch input's notifications: the joystick walk (or the
// spell aim while movement is prevented), the release, taps on the ground and on objects by
// their layer, the camera pinch and rotation, and the small input operations around them.
#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "combat/model/Castbar.h"
#include "combat/model/SpellModelEnums.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellSync.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "control/NearestObject.h"
#include "control/PlayerController.h"
#include "control/TouchInput.h"
#include "data/rows/SpellRows.h"
#include "data/rows/CreatureRows.h"
#include "features/quests/npc/zov_NpcFuncMgr.h"
#include "hud/PromptBoxMgr.h"
#include "platform/CameraRay.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Transform.h"
#include "presentation/shows/OfflinePlayerShopShow.h"
#include "scene/TransportManager.h"
#include "scene/camera/CameraController.h"
#include "world/AnimationComponent.h"
#include "world/CreatureController.h"
#include "world/Hero.h"
#include "world/StaticObject.h"
#include "world/StaticObjectController.h"
#include "world/Unit.h"

namespace {

// The value is the largest finite float, so the tap ray is not cut off at a chosen distance.
constexpr float kPlayerTouchNoLimit = 3.4028235e38f;

HeroController* LocalHero() { return Hero::Instance().Controller(); }

// Without a hero controller this answers false, so callers still have to cope with a missing hero
// themselves.
bool HeroCannotMove() { return Hero::Instance().Controller() && Hero::Instance().IsOutOfMove(); }

// The first LocatableController on the object or its parents.
LocatableController* PlayerTouchControllerOf(plaf::GameObject* object) {
    // The walk starts at the object itself, so a controller on the hit object wins over one on a
    // parent. A null object gives null, which lets the tap pass a missing collider straight in.
    for (; object; object = object->Parent())
        if (auto* controller = object->GetComponent<LocatableController>()) return controller;
    return nullptr;
}

// A cast is running (a hero without animations counts by its own cast flag, so touches still
// walk it).
bool CastRunning(PlayerController& controller) { return controller.IsCastingSpellOrFlag(true); }

} // namespace

// The pointer form of any_cast gives null on a type mismatch instead of throwing. A vector message
// with the wrong argument type therefore falls through to the base class.
void PlayerController::OnMessage(std::string_view name, const std::any& argument) {
    const auto* vec = std::any_cast<plaf::Vector3>(&argument);
    if (name == "MouseDown" && vec) MouseDown(*vec);
    else if (name == "MouseMove" && vec) MouseMove(*vec);
    else if (name == "MouseUp" && vec) MouseUp(*vec);
    else if (name == "MouseClick" && vec) MouseClick(*vec);
    else if (name == "MouseRotate" && vec) MouseRotate(*vec);
    else if (name == "MouseScale") {
        // A MouseScale whose argument is not a float ends here and does not reach the base class,
        // unlike the vector messages.
        if (const auto* s = std::any_cast<float>(&argument)) MouseScale(*s);
    } else {
        LocatableController::OnMessage(name, argument);
    }
}

// While following the team leader: the follow prompt at most once per interval.
static void FollowLeaderPrompt(float& hintTime) {
    // The caller's timer is only tested and restarted here. Joystick moves arrive repeatedly, so
    // without this test the bubble would pop up for each of them.
    if (hintTime > 0) return;
    PromptBoxMgr::PopPromtpBubblingBoxById(PlayerController::kFollowLeaderHintText, false);
    hintTime = PlayerController::STATIC_CANNOT_MOVE_HINT_TIME;
}

// Gives whether a tap may go on: false for a dead, flying or leader-following hero, in which case
// the current path is left alone. On true, the running path and the stored auto-way data are
// already dropped, so a caller that then fails has still stopped the hero.
bool PlayerController::ResetAllMove() {
    if (IsDead() || IsFlying()) return false;
    if (m_hero && m_hero->IsFollowLeader()) {
        FollowLeaderPrompt(_CannotMoveHintTime);
        return false;
    }
    m_bAttack2Die = false;
    if (Movement()) Movement()->StopFindWay();
    if (m_hero) m_hero->CleanAutoWayInfo();
    return true;
}

// Pressing anywhere ends auto-play and the current path before it is known whether a tap or a drag
// follows. The result of ResetAllMove is not needed, since the later handlers make their own
// checks.
void PlayerController::MouseDown(const plaf::Vector3&) {
    GameState::Instance().LeaveAutoPlayState();
    ResetAllMove();
}

// Turns a joystick drag into a world direction on the ground and then decides whether a running
// cast gives way to it. The actual step is left to RealMouseMove, which reads m_movementDirection,
// so the direction has to be stored before any of the calls to it.
void PlayerController::MouseMove(const plaf::Vector3& delta) {
    MovementComponent* movement = Movement();
    if (HeroCannotMove() || !movement) return;
    GameState& state = GameState::Instance();
    // While the press flag is set, the drag only holds the hero still. The flag then takes the
    // state of the cast, so the first drag after the cast has ended is still swallowed, and the
    // next one walks.
    if (state.mIsPressSpell) {
        movement->SetMoveDis({}, false);
        state.mIsPressSpell = CastRunning(*this);
        return;
    }
    CameraController* camera = CameraController::Instance;
    if (!camera) return;
    state.LeaveAutoPlayState();
    // Fishing, the pressed spell and the treasure state are ended before the death and follow
    // checks, so a drag that is refused below has still cancelled them.
    if (m_hero) {
        m_hero->CancelFish();
        BreakPressedCastSpellToChoosedTarget();
        if (m_hero->TreasureState() != 0) m_hero->TreasureState(0);
    }
    if (IsDead()) return;
    if (m_hero && m_hero->IsFollowLeader()) {
        FollowLeaderPrompt(_CannotMoveHintTime);
        return;
    }
    const bool inCombo = m_SpellSync && m_SpellSync->m_bIsInComboSpell;
    // Outside the controlled move type a drag does not move the hero, except during a combo spell.
    // A leftover run animation is set to idle, or the model would keep running on the spot.
    if (m_eMoveType != MoveType::MT_IN_CONTROL && !inCombo) {
        AnimationComponent* animation = GetAnimationComponent();
        if (animation && animation->GetCurState() == STATE_ID::ACTION_STATE_RUN)
            animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
        return;
    }
    // Only the camera's yaw is used. Its pitch would tilt the axes and shorten the forward part of
    // the walk.
    const float yaw = plaf::EulerAngles(camera->GetGameObject()->GetTransform().Rotation()).y;
    screenMovementSpace = plaf::AngleAxis(yaw, {0, 1, 0});
    screenMovementForward = plaf::Rotate(screenMovementSpace, {0, 0, 1});
    screenMovementRight = plaf::Rotate(screenMovementSpace, {1, 0, 0});
    plaf::Vector3 dir = screenMovementRight * delta.x + screenMovementForward * delta.y;
    dir.y = 0;
    // With yaw 0, a drag of (3, 4) gives (3, 0, 4) with length 5, stored as (0.6, 0, 0.8). How far
    // the stick is pushed is lost here, so the walk uses full speed. A zero drag stays a zero
    // vector instead of dividing by zero.
    const float length = dir.Magnitude();
    m_movementDirection = length > 0 ? dir * (1.0f / length) : plaf::Vector3{};
    m_JoyStickDir = m_movementDirection;
    AnimationComponent* animation = GetAnimationComponent();
    Unit* unit = GetLocatable<Unit>();
    // A chant gives way to the joystick: the unit's casting state is cleared first, then the hero
    // walks. This comes before the checks on the spell's own flags, so they have no say during a
    // chant.
    if (animation && animation->IsInChantSpellState()) {
        if (unit) unit->SetIsCastSpell(false, 0, 1);
        RealMouseMove(true);
        return;
    }
    if (Castbar* bar = Castbar::Instance(); bar && bar->IsTeleportAction())
        bar->EndShowProgreesBar(false, true, SpellInterruptBy::None);
    StopCasebar();
    if (!CastRunning(*this)) {
        RealMouseMove(true);
        return;
    }
    // The prototype is looked up only through the unit, so a found spell also means a non-null
    // unit in the branches below. An unknown spell leaves the cast running and the hero in place.
    const SpellPrototype* spell = unit ? SpellMgr::Instance().GetSpellPrototype(unit->CurrentSpellId()) : nullptr;
    if (!spell || !spell->siInfo) return;
    if (spell->siInfo->spellFlags.isCastMovable) return;  // the movement walks along m_JoyStickDir while casting
    // A cancellable spell walks at once without touching the casting state here, while a
    // channelled one has that state cleared before the walk.
    if (spell->siInfo->spellFlags.isCanCancel) {
        RealMouseMove(true);
    } else if (HasSpellCastType(spell->spellType, SpellCastType::SPELL_CAST_TYPE_CHANNELLING)) {
        unit->SetIsCastSpell(false, 0, 1);
        RealMouseMove(true);
    }
    // Any other spell: the cast goes on.
}

// Performs the step for the direction MouseMove stored. While movement is prevented, the same
// direction turns the hero to aim the spell, and auto combat, fishing and the path are not
// cancelled by this method.
void PlayerController::RealMouseMove(bool enterState) {
    MovementComponent* movement = Movement();
    if (!movement) return;
    if (!m_bPreventMove) {
        BreakAutoCombat(true, true);
        if (m_hero) m_hero->CancelFish();
        movement->StopFindWay();
        // The direction has length 1 or 0, so the product is the hero's real speed or a
        // standstill.
        movement->SetMoveDis(m_movementDirection * GetRealSpeed(), enterState);
        return;
    }
    SetSpellDirection(m_movementDirection);
    m_isSpellwqsg = true;
}

// Ends the joystick walk. The stick direction is cleared before any early return, because a cast
// that allows walking would otherwise go on following it after the release.
void PlayerController::MouseUp(const plaf::Vector3&) {
    m_JoyStickDir = {};
    MovementComponent* movement = Movement();
    if (!movement) return;
    // The idle state is not forced while a cast runs or a prospect spell is waiting, as it would
    // replace the spell's animation.
    const bool enterState = !(CastRunning(*this) || (m_SpellSync && m_SpellSync->HasProspectSpell()));
    const Unit* unit = GetLocatable<Unit>();
    if (HeroCannotMove() || (unit && unit->IsAnimMoveNetMoving())) {
        movement->SetMoveDis({}, false);
        return;
    }
    // Movement by CHAR_NAV is not driven by the joystick step, so the release leaves it going. The
    // turn is sent in either case.
    if (movement->MoveMethod() != MovementComponent::MOVE_MEHTOD::CHAR_NAV) movement->SetMoveDis({}, enterState);
    SendPlayerTurn();
}

// Sends a tap to the handler for the layer it hits. The enable flag covers the whole method, so
// with it off, taps on creatures, players and objects are ignored as well as taps on the ground.
// The point comes from the current input position, not from the argument.
void PlayerController::MouseClick(const plaf::Vector3&) {
    if (!m_ClickOnRoadEnable || !ResetAllMove()) return;
    if (HeroCannotMove()) {
        if (Movement()) Movement()->SetMoveDis({}, false);
        return;
    }
    if (m_hero) m_hero->CancelFish();
    const plaf::Ray ray = CameraController::GetRayFromMousePos(plaf::Input::MousePosition());
    plaf::RaycastHit hit;
    // The mask is inverted, so the ray hits everything except the hero's own layer. Otherwise the
    // hero's model would catch taps meant for what stands behind it.
    const int32_t mask = ~plaf::LayerMask::GetMask({"MyHeroLayer"});
    if (!plaf::Physics::Raycast(ray.origin, ray.direction, kPlayerTouchNoLimit, mask, &hit)) return;
    const int layer = hit.layer;
    // A tap on a creature does not end auto-play at this point; a hit on any other layer does.
    if (layer != plaf::LayerMask::NameToLayer("CreatureLayer")) GameState::Instance().LeaveAutoPlayState();
    plaf::GameObject* object = hit.collider ? hit.collider->GetGameObject() : nullptr;
    LocatableController* tapped = PlayerTouchControllerOf(object);
    HeroController* hero = LocalHero();
    if (layer == plaf::LayerMask::NameToLayer("NpcLayer")) {
        if (!tapped) return;
        if (auto* sobjController = dynamic_cast<StaticObjectController*>(tapped)) {
            if (m_hero && m_hero->IsFollowLeader()) return;
            auto* sobj = tapped->GetLocatable<StaticObject>();
            if (!sobj) {
                // The run's stage is the tapped object where it stands, so the tap walks there.
                auto action = std::make_shared<MoveToAction>();
                action->MoveType = MoveToAction::MoveToType::MOVE_TO_BYMOUSE;
                action->NpcId = tapped->Guid.UID();
                action->SetStage({tapped->Guid.High(), tapped->Guid.UID(), GameState::Instance().InstanceGuid,
                                  tapped->PositionReal(), 0});
                if (hero) hero->RunMoveToAction(std::move(action));
            } else if (sobj->GetLootPrizesId() != 0) {
                sobjController->SendPickUpLoot();
            } else if (!CastRunning(*this) && hero) {
                hero->RunMoveToLocatable(tapped);
            }
        }
        // This test stands outside the static object branch, so a statue is clicked whichever
        // controller type it has, and in addition to a pickup or walk started above.
        if (tapped->GetGameObject()->Name() == "statue") ClickLocatable(tapped);
    } else if (layer == plaf::LayerMask::NameToLayer("Default") || layer == plaf::LayerMask::NameToLayer("RefractLayer")) {
        ClickOnRoad(hit.point);
    } else if (layer == plaf::LayerMask::NameToLayer("PlayerLayer")) {
        // The cast gives null both for a missing controller and for one that is not a player. That
        // case is then tried as an offline shop, which is looked for on the parent of the hit
        // object only.
        auto* other = dynamic_cast<PlayerController*>(tapped);
        if (other) {
            if (other != this && !other->IsLocalPlayer()) ClickLocatable(other);
        } else if (plaf::GameObject* parent = object ? object->Parent() : nullptr) {
            if (auto* shop = parent->GetComponent<OfflinePlayerShopShow>()) shop->OnMessage("OnClick", {});
        }
    } else if (layer == plaf::LayerMask::NameToLayer("CreatureLayer")) {
        if (auto* creature = dynamic_cast<CreatureController*>(tapped)) TapCreature(*creature);
    } else if (layer == plaf::LayerMask::NameToLayer("WallLayer")) {
        return;
    } else {
        ClickOnRoad(hit.point);
    }
}

void PlayerController::TapCreature(CreatureController& creature) {
    if (IsNeedMoveToCreature(creature)) {
        if (HeroController* hero = LocalHero()) hero->RunMoveToLocatable(&creature);
    } else {
        ClickLocatable(&creature);
    }
}

// Decides between walking to a creature and clicking it at once. A creature without a unit is
// clicked; one without an NPC function needs the walk only if it carries a gossip or prompt
// dialogue flag.
bool PlayerController::IsNeedMoveToCreature(const CreatureController& creature) const {
    const Unit* unit = creature.GetLocatable<Unit>();
    if (!unit) return false;
    if (!zov_NpcFuncMgr::Instance().HasNpcFuncByNpcProtoID(unit->GetEntry()))
        return creature.HasCreatureFlag(CreatureController::kFlagGossipDialogue) ||
               creature.HasCreatureFlag(CreatureController::kFlagPromptDialogue);
    // With a best distance of 3, a hero 2.5 away clicks at once, and one exactly 3 away walks. A
    // missing prototype gives 0, which no distance is below, so the hero then walks every time.
    const float best = unit->GetProto() ? unit->GetProto()->interactiveBestDist : 0;
    return best <= (PositionReal() - creature.PositionReal()).Magnitude();
}

// Walks to a ground point, or aims at it while movement is prevented. The old path is dropped
// first in both cases, and the walk itself is started by the hero controller at the end.
void PlayerController::ClickOnRoad(const plaf::Vector3& pos) {
    if (IsDead() || HeroCannotMove()) return;
    if (m_hero && m_hero->IsFollowLeader()) {
        FollowLeaderPrompt(_CannotMoveHintTime);
        return;
    }
    MovementComponent* movement = Movement();
    movementDestPos = pos;
    if (movement) movement->StopFindWay();
    if (m_hero) m_hero->CleanAutoWayInfo();
    const bool inCombo = m_SpellSync && m_SpellSync->m_bIsInComboSpell;
    // The aiming branch below returns before the unconditional BreakAutoCombat further down, so
    // for an aimed tap this condition alone decides whether auto combat ends: a running cast keeps
    // it unless it is a combo.
    if (IsInAutoCombat() && (!CastRunning(*this) || inCombo)) BreakAutoCombat(true, true);
    if (m_hero && m_hero->TreasureState() != 0) m_hero->TreasureState(0);
    if (m_bPreventMove) {
        SetSpellDirection(movementDestPos - PositionReal());
        m_isSpellwqsg = true;
        return;
    }
    // A running cast blocks the walk, with two exceptions that turn it back on: a chant, whose
    // casting state is cleared, and a teleport progress bar, which is closed.
    bool go = !CastRunning(*this);
    if (!go) {
        AnimationComponent* animation = GetAnimationComponent();
        if (animation && animation->IsInChantSpellState()) {
            go = true;
            if (Unit* unit = GetLocatable<Unit>()) unit->SetIsCastSpell(false, 0, 1);
        }
    }
    if (Castbar* bar = Castbar::Instance(); bar && bar->IsTeleportAction()) {
        bar->EndShowProgreesBar(false, true, SpellInterruptBy::None);
        go = true;
    }
    StopCasebar();
    BreakAutoCombat(true, true);
    HeroController* hero = LocalHero();
    if (go && !TransportManager::IsPlayCutScene() && hero)
        hero->RunMoveToPosition(GameState::Instance().InstanceGuid, movementDestPos, 0, {});
}

// Stops the path before turning, since a hero still following it would be turned back along the
// route. The turn itself is made even without a movement component.
void PlayerController::SetSpellDirection(const plaf::Vector3& dir) {
    if (MovementComponent* movement = Movement()) {
        movement->StopFindWay();
        movement->AlreadyMove(true);
        movement->m_bSendImmd = true;
    }
    SetDirection(dir, false);
}

// The scale is stored for the camera to pick up; a second pinch before that replaces the first
// instead of adding to it.
void PlayerController::MouseScale(float scale) {
    if (CameraController* camera = CameraController::Instance) camera->m_FCurFrameScale = scale;
}

void PlayerController::MouseRotate(const plaf::Vector3& delta) {
    if (CameraController* camera = CameraController::Instance; camera && m_hero) camera->SetCurFrameRotate(delta);
}

// Leaves the touch input to the camera: the walk region gets a negative size, which no touch can
// fall into, and taps are switched off. ResetTouchPos undoes both, so the two belong in pairs.
void PlayerController::SetTouchRotateOnly() {
    if (m_TouchInput) m_TouchInput->MouseMoveRegion = {-0.1f, -0.1f};
    m_ClickOnRoadEnable = false;
}

// The normal layout: the region the hero controller starts its touch input with, (0.25, 0.5),
// which is not the touch input's own default of (0.25, 1); both as the touch layout gives them.
void PlayerController::ResetTouchPos() {
    if (m_TouchInput) m_TouchInput->MouseMoveRegion = {0.25f, 0.5f};
    m_ClickOnRoadEnable = true;
}

// Both arguments are ignored, so differing values at the call sites change nothing. The pressed
// spell is dropped even when no auto combat is running, and nothing happens without a hero.
void PlayerController::BreakAutoCombat(bool endSpell, bool setAutoInternal) {
    (void)endSpell;
    (void)setAutoInternal;
    if (!m_hero) return;
    if (IsInAutoCombat()) EndAutoCombatWithTarget();
    BreakPressedCastSpellToChoosedTarget();
}
