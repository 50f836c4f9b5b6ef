// A spell press of the local player: the target choice or check, the range rule with the
// pending press, the point correction of ground spells, the combo table of a press during a
// cast, the combo buttons, the basic attack's follow-up turn, the spell choice of team-leader
// follow, the cast bar's interruptions and the stage hooks.
#include <cmath>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "combat/model/Castbar.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellModelEnums.h"
#include "combat/model/SpellSync.h"
#include "combat/model/XSpellPrototype.h"
#include "control/AimMath.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/MovementMessages.h"
#include "control/PlayerController.h"
#include "control/TouchInput.h"
#include "data/DataManager.h"
#include "data/rows/SpellRows.h"
#include "hud/PromptBoxMgr.h"
#include "presentation/effects/EffectManager.h"
#include "platform/Time.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/Transform.h"
#include "scene/TransportManager.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kCannotAttackText = 400100275;
constexpr uint32_t kPassiveSpellText = 400100274;
constexpr uint32_t kNoComboTargetText4UI = 6045;
constexpr uint32_t kMaskSpell = 50102;
constexpr float kWallTestMinDistance = 0.1f;
// Added along the wall's normal to x and z of the hit point. A wall hit at x = 10 with normal (-1,
// 0, 0) gives 10 - 0.75 = 9.25, on the side the ray came from.
constexpr float kWallClearance = 0.75f;
constexpr float kPlayerCastingGroundRayHeight = 100;
constexpr float kTurnThreshold = 5;
constexpr uint32_t kCastSlots = 4;

const SpellPrototype* Prototype(uint32_t spellId) { return SpellMgr::Instance().GetSpellPrototype(spellId); }

// A spell without siInfo counts as no combo, so callers such as CastSpellToTargetOnly need to
// check just the prototype pointer first.
bool IsCombo(const SpellPrototype& spell) { return spell.siInfo && spell.siInfo->spellFlags.isCombo; }

// Turns a missing game or the null GUID into nullptr. SelectAsPlayer skips nullptr, so the two can
// be chained on a GUID that may be empty.
LocatableController* ControllerOf(ObjGUID guid) {
    AppGame* game = AppGame::Instance();
    return game && guid != ObjGUID::ObjGUID_NULL ? game->GetLocatableController(guid) : nullptr;
}

// The press selects as a player action on the local player's controller.
void SelectAsPlayer(LocatableController* target) {
    if (PlayerController* hero = Hero::Instance().Controller(); hero && target) hero->SelectedTarget(target, true, false);
}

bool IsPointSpell(const SpellPrototype& spell) {
    return HasSpellCastType(spell.spellType, SpellCastType::SPELL_CAST_TYPE_POS) ||
           HasSpellCastType(spell.spellType, SpellCastType::SPELL_CAST_TYPE_POS2);
}

} // namespace

// --- presses ---

void PlayerController::CastSpellByPressCheckChoose(uint32_t spellId) {
    const SpellPrototype* spell = Prototype(spellId);
    if (IsDead() || IsFlying() || !spell || !spell->siInfo) return;
    // Combo spells leave before the target choice, so m_ChoosedTargetId stays as it is.
    // CastSpellByPress tests m_bSelectTarget itself, so that rule still holds on this path.
    if (IsCombo(*spell)) {
        CastSpellByPress(spellId);
        return;
    }
    if (m_bSelectTarget) return;
    // CastSpellToTargetOnly drops an ordinary spell while a cast is running; storing the id here
    // keeps the press from being lost in attack-to-death mode.
    if (IsCastingSpell(true) && m_bAttack2Die) m_attack2DieNextSpellID = spellId;
    if (m_ChoosedTargetId == ObjGUID::ObjGUID_NULL) {
        if (spell->siInfo->spellFlags.isTargetNullable) {
            // Must be set before the call: CastSpellByPress reads m_SpellHintPos for point spells,
            // and without a target the hero's own position serves as the point.
            m_SpellHintPos = GetTransform().Position();
            CastSpellByPress(spellId);
            return;
        }
        // The search leaves its result in TargetGuidNew, which is then selected and copied into
        // m_ChoosedTargetId. The else branch copies the other way, so after either one both hold
        // the same target.
        UpdateTargetNew(0);
        SelectAsPlayer(ControllerOf(TargetGuidNew()));
        m_ChoosedTargetId = TargetGuidNew();
    } else {
        TargetGuidNew(m_ChoosedTargetId);
    }
    // The search found nothing. The press goes on without the range rule, since there is no target
    // to measure against.
    if (m_ChoosedTargetId == ObjGUID::ObjGUID_NULL) {
        CastSpellByPress(spellId);
        return;
    }
    // Both parts must hold for a refusal: the spell is meant for enemies and isTargetInvalidable
    // is clear. An enemy spell with that flag set goes through even on a target that can't be
    // attacked.
    const bool enemySpell = spell->siInfo->spellTargetType == static_cast<uint32_t>(SpellTargetType::Enemy) &&
                            !spell->siInfo->spellFlags.isTargetInvalidable;
    if (!CheckUnitCanAttackByGUID(m_ChoosedTargetId) && enemySpell) {
        PromptBoxMgr::PopPromtpBubblingBoxById(kCannotAttackText, false);
        return;
    }
    if (Movement()) Movement()->StopFindWay();
    CastSpellToTargetOnly(spellId);
}

void PlayerController::CastSpellToTargetOnly(uint32_t spellId) {
    const SpellPrototype* spell = Prototype(spellId);
    if (IsDead() || IsFlying() || !spell) return;
    const bool casting = IsCastingSpell(true);
    // A combo press during a cast skips both the busy test and the range rule, because
    // CastSpellByPress handles it as a continuation. Other presses are dropped while a cast is
    // running.
    if (!(IsCombo(*spell) && casting)) {
        if (casting) return;
        // A cast distance of 0 means no range rule. The comparison uses squares to avoid a root,
        // and equality counts as out of range: with castDist 5, an offset of (3, 0, 4) gives 25 >=
        // 25 and the press is left pending. A target without a controller is treated as out of
        // range too.
        if (const float castDist = XSpellPrototype::GetCastDist(spell); castDist != 0) {
            const LocatableController* target = ControllerOf(m_ChoosedTargetId);
            if (!target || (target->PositionReal() - PositionReal()).SqrMagnitude() >= castDist * castDist) {
                // Nothing is cast here; the id and the flag only record the press.
                // BreakPressedCastSpellToChoosedTarget clears the pair, so keep the two in step.
                m_nPressedCastSpellId = spellId;
                m_bIsPressedCastSpellToChoosedTarget = true;
                return;
            }
            m_SpellHintPos = GetTransform().Position();
        }
    }
    CastSpellByPress(spellId);
}

void PlayerController::CastSpellByPress(uint32_t spellId) {
    const SpellPrototype* spell = Prototype(spellId);
    if (IsDead() || TransportManager::IsPlayCutScene() || m_bSelectTarget || !spell) return;
    const Spell_Cast* cast = spell->FirstLevelCast();
    const bool pointHint = cast && cast->spellHintType == static_cast<uint32_t>(SpellHintType::SHT_Pos);
    // Spells that use no point get the zero vector. The others start from m_SpellHintPos, which
    // the caller must have filled beforehand.
    plaf::Vector3 p = pointHint || IsPointSpell(*spell) ? m_SpellHintPos : plaf::Vector3{};
    if (HasSpellCastType(spell->spellType, SpellCastType::SPELL_CAST_TYPE_POS2)) {
        const plaf::Vector3 hero = GetTransform().Position();
        const plaf::Vector3 toPoint = p - hero;
        const float m = toPoint.Magnitude();
        plaf::RaycastHit hit;
        // Looks for a wall between hero and point, starting at height 0 below the hero. Very short
        // distances are skipped, since they give the ray hardly any direction.
        if (m > kWallTestMinDistance &&
            plaf::Physics::Raycast({hero.x, 0, hero.z}, toPoint, m, plaf::LayerMask::GetMask({"WallLayer"}), &hit)) {
            p.x = hit.point.x + hit.normal.x * kWallClearance;
            p.z = hit.point.z + hit.normal.z * kWallClearance;
        }
        // Runs after the wall correction because x and z may have moved. The ray drops from 100
        // above the point and takes the road's height; with no road below, p.y keeps its value.
        if (plaf::Physics::Raycast(p + plaf::Vector3{0, kPlayerCastingGroundRayHeight, 0}, {0, -1, 0}, plaf::Physics::Infinity,
                                   plaf::LayerMask::GetMask({"RoadLayer"}), &hit))
            p.y = hit.point.y;
        // The corrected point has to be stored, because the overload called next ignores its
        // position argument.
        m_SpellHintPos = p;
    }
    CastSpellByPress(spellId, p);
}

void PlayerController::CastSpellByPress(uint32_t spellId, const plaf::Vector3& position) {
    (void)position;  // the cast request carries no effect position
    Hero& hero = Hero::Instance();
    const SpellPrototype* spell = Prototype(spellId);
    // The hero must also hold property info for the spell; a valid prototype alone isn't enough.
    if (!spell || !spell->siInfo || !hero.GetSpellPropInfo(spellId)) return;
    if (spell->siInfo->spellFlags.isPassive) {
        PromptBoxMgr::PopPromtpBubblingBoxById(kPassiveSpellText, false);
        return;
    }
    AnimationComponent* animation = GetAnimationComponent();
    // A press breaks off a chant: the animation goes idle and the hero's cast flag is cleared.
    // This comes before the next IsCastingSpell call, which is why the state is asked again there
    // instead of being kept in a variable.
    if (IsCastingSpell(true) && animation && animation->IsInChantSpellState()) {
        animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
        hero.SetIsCastSpell(false, 0, 1);
    }
    // Asked once for the whole press. When it is false no cast is requested and no dismount
    // happens, though a running combo can still be ended below.
    const bool known = SpellSync::PreCheckComboSpell(spellId);
    if (IsCastingSpell(true)) {
        const uint32_t current = hero.CurrentSpellId();
        const SpellPrototype* currentSpell = current != 0 ? Prototype(current) : nullptr;
        // A cast with no current spell id counts as a combo. If the id is set but has no
        // prototype, it doesn't.
        const bool currentIsCombo = current == 0 || (currentSpell && IsCombo(*currentSpell));
        // Neither branch requests a new cast. Combo on combo turns the hero and dismounts, another
        // spell on a combo ends the combo, and a press during an ordinary cast changes nothing.
        if (currentIsCombo && IsCombo(*spell)) {
            if (known) {
                if (m_TouchInput && !m_TouchInput->m_bCanMove && !m_bIsRuning) ChangeDirectionForCommonAttack();
                DisMountInClient();
            }
        } else if (currentIsCombo) {
            EndSpellCombo();
            if (known) DisMountInClient();
        }
    } else if (known) {
        DisMountInClient();
        // The request goes out only if this object is a HeroController; for another
        // PlayerController the cast fails and the press ends here. The target may be nullptr.
        if (auto* heroController = dynamic_cast<HeroController*>(this))
            heroController->CastSpell(*spell, ControllerOf(TargetGuidNew()), std::nullopt);
    }
    // Remembered for ChangeDirectionForCommonAttack, which compares the facing with it when there
    // is no target. It is also updated when the press led to no cast.
    m_movementDirection = DirectionReal();
}

void PlayerController::AutoCastSpellToTarget() {
    if (Movement() && Movement()->MoveMethod() == MovementComponent::MOVE_MEHTOD::CHAR_NAV) return;
    Hero& hero = Hero::Instance();
    for (uint32_t slot = 1; slot <= kCastSlots; ++slot) {
        // Slots 1 to 4 are tried in order and the first affordable spell wins: with 50 MP and
        // costs of 80 and 30 in slots 1 and 2, slot 2 is pressed. The loop ends there even if that
        // press is then refused.
        const uint32_t spellId = hero.GetRealCastSpellBySlot(slot);
        const SpellPrototype* spell = spellId != 0 ? Prototype(spellId) : nullptr;
        if (spell && static_cast<int64_t>(spell->MPCost) <= hero.MP()) {
            CastSpellByPressCheckChoose(spellId);
            return;
        }
    }
    // Slot 0 is the fallback and is pressed without an MP test.
    CastSpellToTargetOnly(hero.GetRealCastSpellBySlot(0));
}

// --- combo buttons ---

void PlayerController::ManulPressCombo(uint32_t spellId) {
    if (IsDead()) return;
    Hero::Instance().CleanAutoWayInfo();
    // With no chosen target the current TargetGuidNew is adopted as it stands; unlike
    // CastSpellByPressCheckChoose, no new search is made.
    if (m_ChoosedTargetId == ObjGUID::ObjGUID_NULL) {
        SelectAsPlayer(ControllerOf(TargetGuidNew()));
        m_ChoosedTargetId = TargetGuidNew();
    } else {
        // A chosen target that can't be attacked empties TargetGuidNew, while m_ChoosedTargetId
        // keeps its value and still satisfies the test below.
        TargetGuidNew(CheckUnitCanAttackByGUID(m_ChoosedTargetId) ? m_ChoosedTargetId : ObjGUID::ObjGUID_NULL);
        SelectAsPlayer(ControllerOf(TargetGuidNew()));
    }
    const SpellPrototype* spell = Prototype(spellId);
    if (!spell || !spell->siInfo) return;
    if (spell->siInfo->spellFlags.isTargetNullable || m_ChoosedTargetId != ObjGUID::ObjGUID_NULL) {
        if (Movement()) Movement()->StopFindWay();
        // Drops a spell stored by an earlier press before attack-to-death mode starts again, so
        // the old one isn't carried into the new combo.
        m_attack2DieNextSpellID = 0;
        m_bAttack2Die = true;
        InManulControll = true;
        // InManulControll is set before this call and stays set until ManulReleaseCombp.
        PressCombo(spellId);
    } else if (!IsInAutoCombat()) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kNoComboTargetText4UI), false);
    }
}

void PlayerController::ManulReleaseCombp() {
    // EndSpellCombo calls ReleaseCombo as well but leaves this flag alone, so a combo that ends by
    // itself doesn't count as the button being let go.
    InManulControll = false;
    ReleaseCombo();
}

void PlayerController::EndSpellCombo() {
    // The sync object exists only after OnCreated, hence the test; the hero's cast flag and the
    // combo button are reset either way.
    if (SpellSync* sync = GetSpellSync()) {
        sync->m_bHasSpellCombo = false;
        sync->m_bIsInComboSpell = false;
    }
    m_bWaitPrase = false;
    Hero::Instance().SetIsCastSpell(false, 0, 1);
    ReleaseCombo();
    MoveAuraOffsetEnd();
}

bool PlayerController::IsInAutoCombat() const { return AppGame::AutoControlOn(); }

// --- the basic attack's follow-up ---

void PlayerController::UpdateTargetForCommonAttack() {
    // Fills an empty choice only while a combo spell waits in m_ComboSpellId; an existing choice
    // is not replaced.
    if (m_ChoosedTargetId != ObjGUID::ObjGUID_NULL || m_ComboSpellId == 0) return;
    SelectAsPlayer(ControllerOf(TargetGuidNew()));
    m_ChoosedTargetId = TargetGuidNew();
}

void PlayerController::ChangeDirectionForCommonAttack() {
    if (MovementComponent* movement = Movement()) {
        movement->StopFindWay();
        movement->SetMoveDis({}, false);
    }
    AppGame* game = AppGame::Instance();
    const plaf::GameObject* target =
        game && TargetGuidNew() != ObjGUID::ObjGUID_NULL ? game->GetGameObject(TargetGuidNew()) : nullptr;
    // Three cases: a target with an object is faced; with no target GUID the facing snaps back to
    // m_movementDirection if it is off by more than 5; a GUID whose object isn't found leaves the
    // direction unchanged. The turn is sent in all three.
    if (target) {
        SetDirection(aim::Flat(target->GetTransform().Position() - GetTransform().Position()), true);
    } else if (TargetGuidNew() == ObjGUID::ObjGUID_NULL) {
        const float angle = aim::Angle(plaf::LookRotation(aim::Flat(DirectionReal())),
                                       plaf::LookRotation(aim::Flat(m_movementDirection)));
        if (angle > kTurnThreshold) SetDirection(plaf::LookRotation(m_movementDirection), true);
    }
    SendPlayerTurn();
}

// --- the cast bar and the select-target mode ---

void PlayerController::StopCasebar() {
    Castbar* bar = Castbar::Instance();
    if (!bar || !bar->IsMakeItem()) return;
    // Cleared before the bar is ended, so that ending it finds no callback to run. Bars that
    // aren't for making an item are left untouched by the test above.
    bar->LifeSkilCallBack = nullptr;
    bar->EndShowProgreesBar(false, true, SpellInterruptBy::None);
}

void PlayerController::UpdateChangePos() {
    if (!IsChangePos) return;
    if (Castbar* bar = Castbar::Instance()) bar->MoveInterupt(static_cast<int32_t>(plaf::Time::FrameCount()));
    // Cleared even when there is no cast bar, so an old position change can't interrupt a bar that
    // appears later.
    IsChangePos = false;
}

void PlayerController::EndSelectTarget() {
    m_bPreventMove = false;
    m_bSelectTarget = false;
    m_ReadySpellId = 0;
    m_ReadyTime = 0;
    // An id of -1 means no effect is showing. Both ids return to -1 here, so a second call removes
    // nothing twice.
    for (int64_t* effect : {&m_SfxSelectTarget, &m_SfxSelectTarget2}) {
        if (*effect == -1) continue;
        if (EffectManager* pool = EffectManager::Instance()) pool->RemoveEffect(*effect);
        *effect = -1;
    }
}

// --- stage hooks ---

void PlayerController::OnCastingSpellStageChanged(uint32_t spellID, int32_t stage) {
    UnitController::OnCastingSpellStageChanged(spellID, stage);
    // Stage 0 of the mask spell posts true, and OnCastingSpellStageStop posts false for the same
    // Guid. Listeners depend on the two as a pair, so change them together.
    if (spellID == kMaskSpell && stage == 0) {
        if (MPEventManager* bus = MPEventManager::Instance())
            bus->AddNewEvent(MPETypes::MASK_WEAR_SIT, Guid.value, {true});
    }
}

void PlayerController::OnCastingSpellStageStop(uint32_t spellID) {
    UnitController::OnCastingSpellStageStop(spellID);
    if (spellID != kMaskSpell) return;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::MASK_WEAR_SIT, Guid.value, {false});
}
