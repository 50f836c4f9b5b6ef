// The local player's two targets: the attack test, the scored searches over the registry, the
// selection ring with the selection itself, target switching and the way back to the last
// selected creature.
#include <algorithm>
#include <numbers>

#include "app/AppGame.h"
#include "app/MathUtils.h"
#include "control/AimMath.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "hud/TargetFrameHooks.h"
#include "platform/BuiltInArchive.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "presentation/appearance/ChoosedRingSFX.h"
#include "world/ControllerHooks.h"
#include "world/Creature.h"
#include "world/CreatureController.h"
#include "world/Hero.h"

namespace {

constexpr const char* kRingPath = "BuiltIn/Player/sfx_choosed_ring";
// The floor every search starts from. Scores are small negative numbers, mostly minus the
// distance, so the first fitting unit beats it.
constexpr float kNoPriority = -100000;
// Outweighs the usual differences in distance, so a chosen target that still fits stays ahead of a
// nearer unit.
constexpr float kChosenBonus = 100;
constexpr float kHeightBand = 3;
constexpr float kHeightPenalty = 20;
constexpr float kDefaultSearchDistance = 10;
constexpr float kPlayerSwitchRange = 7;
constexpr size_t kPeaceListCap = 100;
constexpr uint32_t kNoTargetText = 400100060;
// The rotations are floats: an angle computed at exactly the limit comes out a few
// 1e-5 degrees off, and such a unit still counts as inside.
constexpr float kAngleTolerance = 1e-3f;
constexpr plaf::Vector3 kRingLocalPosition{0, ChoosedRingSFX::kRingHeight, 0};
constexpr float kRingScaleWithoutCapsule = ChoosedRingSFX::kRingMargin * 4;

ObjGUID PlayerTargetingHeroGuid() { return Hero::Instance().Guid(); }

PlayerController* HeroPlayerController() { return Hero::Instance().Controller(); }

AppGame* Game() { return AppGame::Instance(); }

// No list means that nothing is skipped.
bool InList(const PlayerController::GuidList* list, ObjGUID guid) {
    return list && std::find(list->begin(), list->end(), guid) != list->end();
}

bool InList(const PlayerController::GuidList& list, ObjGUID guid) { return InList(&list, guid); }

// Adds `guid` to a skip list, emptying it first when it already holds more than `cap`.
void Visit(PlayerController::GuidList& list, ObjGUID guid, size_t cap) {
    if (guid == ObjGUID::ObjGUID_NULL || InList(list, guid)) return;
    // The check comes before the insertion, so with a cap of 100 the list grows to 101 entries,
    // and the next new guid empties it and stands alone.
    if (list.size() > cap) list.clear();
    list.push_back(guid);
}

const Creature* CreatureOf(const LocatableController& controller) {
    return dynamic_cast<const Creature*>(controller.locatable());
}

// The rotation the searches measure angles against: the model's, else the object's own.
plaf::Quaternion Facing(const LocatableController& controller) {
    if (const plaf::GameObject* mesh = controller.m_MeshObject.Get()) return mesh->GetTransform().Rotation();
    return controller.GetGameObject()->GetTransform().Rotation();
}

// The local position and rotation are set after the change of parent, so the ring sits at the same
// offset under whichever object carries it.
void PlaceRing(plaf::GameObject& ring, plaf::GameObject& under) {
    ring.SetParent(&under, false);
    ring.SetLayer(0);
    ring.GetTransform().SetLocalPosition(kRingLocalPosition);
    ring.GetTransform().SetLocalRotation({});
}

} // namespace

// --- attack tests ---

bool PlayerController::CheckUnitCanAttack(UnitController* unit) {
    if (!unit || unit->IsDead() || unit->IsDisappear()) return false;
    if (unit->Guid == PlayerTargetingHeroGuid()) return false;
    return CanAttack(unit);
}

bool PlayerController::CheckUnitCanAttackByGUID(ObjGUID guid) {
    // A guid that resolves to no unit ends up as null, which the test above answers with false.
    AppGame* game = Game();
    return CheckUnitCanAttack(game ? game->GetController<UnitController>(guid) : nullptr);
}

// Tests range and angle and lowers the score by the distance to the unit's edge plus the angle in
// radians. A creature 5 away with radius 1 at 90 degrees loses 4 + 1.57 = 5.57. The score may
// already be changed when the result is false, so callers must discard it then.
bool PlayerController::CheckUnitDistance(float& priority, UnitController& unit, float maxAngle,
                                         const plaf::Quaternion& playerRotation, float attackDist) {
    const Creature* creature = CreatureOf(unit);
    // Only creatures bring a radius; for other units the distance runs to their centre.
    const float radius =
        creature ? creature->GetF32Value(static_cast<uint32_t>(ObjectDef::OBJECT_PROPERTIES::OBJECT_FLOAT_RADIUS)) : 0;
    plaf::Vector3 v = unit.GetGameObject()->GetTransform().Position() - GetGameObject()->GetTransform().Position();
    const float d = v.Magnitude();
    // A unit more than 3 above or below is not ruled out, but the 20 points put it behind units on
    // the hero's level.
    if (v.y > kHeightBand || v.y < -kHeightBand) priority -= kHeightPenalty;
    v = MathUtils::Normalized(aim::Flat(v));
    const float angle = aim::Angle(plaf::LookRotation(v), playerRotation);
    // The distance includes height, while the angle was taken from the flattened direction.
    if (d - radius > attackDist || angle > maxAngle + kAngleTolerance) return false;
    priority -= (d - radius) + angle * std::numbers::pi_v<float> / 180;
    return true;
}

// --- searches ---

bool PlayerController::GetNearestAttackUnitInObjs(const UnitDir& objs, ObjGUID& target, float& outPriority,
                                                  float maxAngle, const plaf::Quaternion& playerRotation,
                                                  float attackDist, const GuidList* ignore) {
    // outPriority is both input and output: a unit must beat the score passed in. Searching
    // several registries with the same variable therefore leaves the best unit of them all.
    float best = kNoPriority;
    ObjGUID bestGuid = ObjGUID::ObjGUID_NULL;
    for (const auto& [guid, controller] : objs) {
        auto* unit = dynamic_cast<UnitController*>(controller);
        if (!unit || InList(ignore, unit->Guid)) continue;
        float p = 0;
        if (!CheckUnitDistance(p, *unit, maxAngle, playerRotation, attackDist) || !CheckUnitCanAttack(unit)) continue;
        // Added after the range test, so the bonus cannot bring back a chosen target that is too
        // far away or outside the angle.
        if (unit->Guid == m_ChoosedTargetId) p += kChosenBonus;
        // On equal scores the later unit of this registry wins, but a tie with the score passed in
        // keeps the earlier registry's unit.
        if (p >= best && p > outPriority) {
            bestGuid = guid;
            best = p;
        }
    }
    // On failure target and outPriority keep their values, and the callers rely on that.
    if (bestGuid == ObjGUID::ObjGUID_NULL) return false;
    target = bestGuid;
    outPriority = best;
    return true;
}

bool PlayerController::GetNearestAttackUnit(ObjGUID& target, float maxAngle, const plaf::Quaternion& playerRotation,
                                            float attackDist, const GuidList* ignore) {
    AppGame* game = Game();
    if (!game) return false;
    using Aim = GameSetting::AttackAim;
    const std::shared_ptr<PlayerSetting> setting = PlayerSetting::mInstance();
    // Without settings the aim counts as value 0.
    const auto aimSetting = static_cast<Aim>(setting ? setting->m_AttackAim_save : 0);
    const auto search = [&](const UnitDir& objs, ObjGUID& found, float& priority) {
        return GetNearestAttackUnitInObjs(objs, found, priority, maxAngle, playerRotation, attackDist, ignore);
    };
    if (aimSetting == Aim::Any) {
        float priority = kNoPriority;
        ObjGUID found = ObjGUID::ObjGUID_NULL;
        bool any = search(game->m_CreatureDir, found, priority);
        // The search stands on the left of the "or" so that it runs even when an earlier registry
        // already gave a unit; the other way round it would be skipped.
        any = search(game->m_PlayersDir, found, priority) || any;
        any = search(game->m_ImagePlayerDir, found, priority) || any;
        if (any) target = found;
        return any;
    }
    if (aimSetting != Aim::Player && aimSetting != Aim::Monster) return false;
    // Players and creatures are scored apart here, because the preferred kind wins even when the
    // other is nearer. Under Monster a creature at -9 is taken over a player at -2, and the player
    // is used only when no creature fits.
    float playerPriority = kNoPriority;
    ObjGUID player = ObjGUID::ObjGUID_NULL;
    bool hasPlayer = search(game->m_PlayersDir, player, playerPriority);
    hasPlayer = search(game->m_ImagePlayerDir, player, playerPriority) || hasPlayer;
    float creaturePriority = kNoPriority;
    ObjGUID creature = ObjGUID::ObjGUID_NULL;
    const bool hasCreature = search(game->m_CreatureDir, creature, creaturePriority);
    const bool playerFirst = aimSetting == Aim::Player;
    if (hasPlayer && (playerFirst || !hasCreature)) {
        target = player;
        return true;
    }
    if (hasCreature) {
        target = creature;
        return true;
    }
    return false;
}

// Looks only through the real players whose mesh is shown, not the image players, and ignores the
// aim setting. The attack test still applies.
bool PlayerController::GetNearestPlayer(ObjGUID& target, float maxAngle, const plaf::Quaternion& playerRotation,
                                        float attackDist, const GuidList* ignore) {
    AppGame* game = Game();
    if (!game) return false;
    float best = kNoPriority;
    ObjGUID bestGuid = ObjGUID::ObjGUID_NULL;
    for (const auto& [guid, controller] : game->m_PlayersDir) {
        auto* unit = dynamic_cast<UnitController*>(controller);
        if (!unit || !unit->m_bShowSelfMesh || unit->IsDead() || unit->IsDisappear() || unit->Guid == PlayerTargetingHeroGuid() ||
            InList(ignore, unit->Guid))
            continue;
        float p = unit->Guid == m_ChoosedTargetId ? kChosenBonus : 0;
        // The order matters: CheckUnitDistance changes p, so p may be compared with the best only
        // after it has run.
        if (CheckUnitDistance(p, *unit, maxAngle, playerRotation, attackDist) && CheckUnitCanAttack(unit) && p >= best) {
            bestGuid = guid;
            best = p;
        }
    }
    if (bestGuid == ObjGUID::ObjGUID_NULL) return false;
    target = bestGuid;
    return true;
}

bool PlayerController::UpdateTargetNewByAngle(float maxAngle, const plaf::Quaternion& playerRotation,
                                              float attackDist) {
    if (!m_locatable) return false;
    ObjGUID found = ObjGUID::ObjGUID_NULL;
    const bool any = GetNearestAttackUnit(found, maxAngle, playerRotation, attackDist, nullptr);
    // A search without a result clears the attack target instead of leaving the old one.
    TargetGuidNew(any ? found : ObjGUID::ObjGUID_NULL);
    return any;
}

// Keeps the present attack target as long as it exists, lives and can be attacked, and searches
// only when none is left. The limit of 180 degrees covers every direction, and a distance of 0 or
// less means 10.
void PlayerController::UpdateTargetNew(float distance) {
    if (TargetGuidNew() != ObjGUID::ObjGUID_NULL) {
        AppGame* game = Game();
        auto* unit = game ? game->GetController<UnitController>(TargetGuidNew()) : nullptr;
        if (!unit || unit->IsDead() || !CanAttack(unit)) TargetGuidNew(ObjGUID::ObjGUID_NULL);
    }
    if (TargetGuidNew() == ObjGUID::ObjGUID_NULL)
        UpdateTargetNewByAngle(180, Facing(*this), distance > 0 ? distance : kDefaultSearchDistance);
}

// --- the ring and the selection ---

void PlayerController::ShowChoosedEffect(LocatableController* parent, bool display, bool force) {
    plaf::GameObject* self = GetGameObject();
    // The ring is made on first use and kept under the player's own object, switched off, until a
    // unit is chosen. If it cannot be loaded, the selection below still works without it.
    if (!m_ChoosedEffect.Get()) {
        if (auto ring = plaf::BuiltInArchive::Load<plaf::Prefab>(kRingPath, plaf::AssetKind::Template)) {
            plaf::GameObject* made = ring->Instantiate({}, {}, self);
            PlaceRing(*made, *self);
            made->SetActive(false);
            m_ChoosedEffect = plaf::Ref<plaf::GameObject>(made);
        } else if (static bool logged = false; !logged) {
            logged = true;  // the ring steps do nothing without it; one line is enough
            plaf::Log::Error(std::string("PlayerController: no built-in ") + kRingPath);
        }
    }
    plaf::GameObject* ring = m_ChoosedEffect.Get();
    // A hide or a missing parent clears the selection. Without force this happens only when the
    // ring is under that very parent, so hiding some other unit leaves the current target alone.
    if (!display || !parent) {
        if (!force && !(parent && ring && ring->Parent() == parent->GetGameObject())) return;
        if (ring) {
            PlaceRing(*ring, *self);
            ring->SetActive(false);
        }
        // An unforced hide of something other than a creature takes away the ring but keeps the
        // target ids.
        if (!force && !dynamic_cast<CreatureController*>(parent)) return;
        auto& frame = TargetFrameHooks::Get();
        // The target frame is emptied only if it still shows this parent, so an unforced hide does
        // not wipe a frame that has moved on to another unit.
        if (force || AskHook<LocatableController*>(frame.GetLocatableController, nullptr) == parent)
            RunHook(frame.SetInteractiveGO, nullptr, false);
        m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
        TargetGuidNew(ObjGUID::ObjGUID_NULL);
        m_bIsPressedCastSpellToChoosedTarget = false;
        m_nPressedCastSpellId = 0;
        GameState::Instance().SetAutoCombatTarget(ObjGUID::ObjGUID_NULL);
        oldLocatableController = nullptr;
        return;
    }
    if (ring) {
        plaf::GameObject* under = parent->m_MeshObject.Get() ? parent->m_MeshObject.Get() : parent->GetGameObject();
        PlaceRing(*ring, *under);
        const auto* capsule = parent->GetGameObject()->GetComponentInChildren<plaf::CapsuleCollider>(true);
        // The scale is a diameter: radius plus margin, doubled. Without a capsule the result is
        // four margins, the same as for a capsule whose radius equals the margin.
        const float size = capsule ? (capsule->radius + ChoosedRingSFX::kRingMargin) * 2 : kRingScaleWithoutCapsule;
        ring->GetTransform().SetLocalScale({size, size, size});
        ring->SetActive(true);
    }
    auto* unit = dynamic_cast<UnitController*>(parent);
    // Objects that are not units get the ring and nothing more.
    if (!unit) return;
    // Choosing the unit that is already chosen, if it can be attacked, starts the attack: the hero
    // dismounts, stops his path and the unit becomes the attack target as well. A first choice
    // only marks the unit.
    if (unit->Guid == m_ChoosedTargetId && CheckUnitCanAttack(unit)) {
        DisMountInClient();
        if (Movement()) Movement()->StopFindWay();
        m_bAttack2Die = true;
        TargetGuidNew(m_ChoosedTargetId);
    } else {
        m_ChoosedTargetId = unit->Guid;
        // An attack target that differs from the new choice is dropped, so the two ids do not
        // point at different units.
        if (TargetGuidNew() != unit->Guid) TargetGuidNew(ObjGUID::ObjGUID_NULL);
    }
    if (dynamic_cast<CreatureController*>(parent)) {
        const Creature* creature = CreatureOf(*parent);
        // Only creatures that are not neutral are remembered for ChackChoosedTarget. The icon of
        // the one remembered before is removed, unless its prototype keeps it shown at all times.
        if (creature && !creature->IsNeutral()) {
            LocatableController* old = oldLocatableController.Get();
            if (old && old != parent) {
                const Creature* oldCreature = CreatureOf(*old);
                const CharPrototype* oldProto = oldCreature ? oldCreature->GetProto() : nullptr;
                if (!(oldProto && oldProto->charFlags.isShowUIAlways)) RunHook(ControllerHooks::Get().RemoveUnitIcon, *old);
            }
            oldLocatableController = parent;
            const CharPrototype* proto = DBMgr::Instance().tblCharPrototype->GetEntry(creature->TemplateId());
            ChoosedRingSFX* sfx = ring ? ring->GetComponent<ChoosedRingSFX>() : nullptr;
            // The ring's material follows the creature's showType, and it is left as it was when
            // the prototype or the ring component is missing.
            if (proto && sfx) sfx->SetRingMaterial(static_cast<int32_t>(proto->showType));
            RunHook(ControllerHooks::Get().ShowUnitIconByOp, *parent);
        }
    }
    GameState::Instance().SetAutoCombatTarget(parent->Guid);
    RunHook(TargetFrameHooks::Get().SetInteractiveGO, parent, false);
}

void PlayerController::SelectedTarget(LocatableController* parent, bool display, bool force) {
    if (parent) {
        if (const Creature* creature = CreatureOf(*parent)) {
            const CharPrototype* proto = creature->GetProto();
            // A creature that cannot be selected is refused before the hero turns to it, and the
            // current selection stays as it is.
            if (proto && proto->charFlags.isCantSelected) return;
        }
        FaceToTarget(parent->GetGameObject());
    }
    ShowChoosedEffect(parent, display, force);
}

// The hero's controller clears the ring and the shared selection. The fields are then cleared on
// this controller too, which may be another one, and m_bAttack2Die must be reset here because
// ShowChoosedEffect leaves it alone when hiding.
void PlayerController::ResetTargetNew() {
    if (PlayerController* hero = HeroPlayerController()) hero->ShowChoosedEffect(nullptr, false, true);
    TargetGuidNew(ObjGUID::ObjGUID_NULL);
    m_bAttack2Die = false;
    m_ChoosedTargetId = ObjGUID::ObjGUID_NULL;
}

// Steps through the attackable units by skipping those already visited. With A nearer than B, the
// first call picks A, the second skips A and picks B, and the third finds nothing new, empties the
// list and starts again at A.
void PlayerController::SwitchChooseTarget() {
    ObjGUID g = ObjGUID::ObjGUID_NULL;
    const plaf::Quaternion facing = Facing(*this);
    PlayerController* hero = HeroPlayerController();
    const auto clearSelection = [hero] {
        if (hero) hero->ShowChoosedEffect(nullptr, false, true);
    };
    bool found = GetNearestAttackUnit(g, 180, facing, CHOOSE_TARGET_MAX_RANGE, &mChoosedTargetList);
    // A new round begins when all units in reach were visited or the search returned the present
    // choice. In the second case that unit goes straight onto the new list, so another is
    // preferred. If there is no other, the failed search leaves g unchanged and the same unit is
    // chosen again.
    if ((!found && !mChoosedTargetList.empty()) || (g != ObjGUID::ObjGUID_NULL && g == m_ChoosedTargetId)) {
        mChoosedTargetList.clear();
        if (g != ObjGUID::ObjGUID_NULL) mChoosedTargetList.push_back(g);
        clearSelection();
        GetNearestAttackUnit(g, 180, facing, CHOOSE_TARGET_MAX_RANGE, &mChoosedTargetList);
    }
    Visit(mChoosedTargetList, g, static_cast<size_t>(CHOOSE_TARGET_MAX_COUNT));
    // Players within 7 are tried only when the first search gave nothing. They have their own
    // list, so the two rounds do not disturb each other.
    if (g == ObjGUID::ObjGUID_NULL) {
        found = GetNearestPlayer(g, 180, facing, kPlayerSwitchRange, &mChoosedPeaceTargetList);
        if (!found && !mChoosedPeaceTargetList.empty()) {
            mChoosedPeaceTargetList.clear();
            clearSelection();
            GetNearestPlayer(g, 180, facing, kPlayerSwitchRange, &mChoosedPeaceTargetList);
        }
        Visit(mChoosedPeaceTargetList, g, kPeaceListCap);
    }
    if (g == ObjGUID::ObjGUID_NULL) {
        PromptBoxMgr::PopPromtpBubblingBoxById(kNoTargetText, false);
        clearSelection();
        return;
    }
    // Selecting the chosen unit a second time would start an attack, so the switch stops here.
    if (g == m_ChoosedTargetId) return;
    AppGame* game = Game();
    LocatableController* controller = game ? game->GetLocatableController(g) : nullptr;
    if (controller && hero) hero->SelectedTarget(controller, true, false);
}

// Returns to the last remembered creature. If it is still within the auto-combat distance and is
// not the one named by guid, it only becomes the auto-combat target; the ring and the hero's
// facing stay. Otherwise, or with clean set, it is fully selected again, and the hero turns to it.
void PlayerController::ChackChoosedTarget(ObjGUID guid, bool clean) {
    LocatableController* old = oldLocatableController.Get();
    if (!old) return;
    if (!clean && GetDistance(old->PositionReal()) <= GameState::Instance().autoCurDistance() && old->Guid != guid) {
        GameState::Instance().SetAutoCombatTarget(old->Guid);
        return;
    }
    SelectedTarget(old, true, true);
}

void PlayerController::ResetChoosedRingSize(LocatableController& controller) {
    plaf::GameObject* ring = m_ChoosedEffect.Get();
    // The ring belongs to the chosen unit, so a call for any other controller changes nothing.
    if (controller.Guid != m_ChoosedTargetId || !ring) return;
    if (ChoosedRingSFX* sfx = ring->GetComponent<ChoosedRingSFX>()) sfx->Resize();
}
