// The hero's casts: the client's refusals, the serial numbers, the charge of held spells and
// the listeners that wait for the end of a cast.
#include <cmath>

#include "app/AppGame.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/hero/SpellCastMessages.h"
#include "data/rows/SpellRows.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "scene/MapState.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

// Sitting and the run state are ordinary spells; the same button press starts them or, with an
// instance active, interrupts them.
constexpr uint32_t kSitSpellId = 50102;
constexpr uint32_t kRunStateSpellId = 50118;
constexpr uint32_t kMountOnlyText = 3658;
constexpr uint32_t kSitWhileMovingText = 3655;

// Serial numbers and instance ids share the listener map: a serial's key has bit 63 set.
uint64_t SerialKey(uint32_t serial) { return static_cast<uint64_t>(serial) + (1ull << 63); }

void SendSpellInterrupt(uint64_t spellInstGuid) {
    if (GameSession* session = GameSession::Instance()) session->SendSpellInterrupt(spellInstGuid);
}

} // namespace

bool HeroController::CanAttack(LocatableController* target) {
    const Locatable* data = target ? target->locatable() : nullptr;
    return data && Hero::Instance().CanAttack(data);
}

// True means the cast is refused: the spell needs a mount and the player is not riding one. Touch
// spells are refused without a message.
bool HeroController::JudgaCastSkill(const SpellPrototype& spell) const {
    if (!spell.siInfo || !spell.siInfo->spellFlags.isMountCastable) return false;
    const Player* player = GetLocatable<Player>();
    if (player && player->IsRidingMount()) return false;
    if (!spell.isTouchSpell) PromptBoxMgr::PopPromtBubblingBoxByText4UI(kMountOnlyText, true);
    return true;
}

// Returns the serial of the cast sent, or 0 if it was refused. The serial is the key for
// AddSpellCastStoped4SpellSN.
uint32_t HeroController::CastSpell(const SpellPrototype& spell, LocatableController* target,
                                   std::optional<plaf::Vector3> targetPosition) {
    if (JudgaCastSkill(spell)) return 0;
    const Unit* self = GetLocatable<Unit>();
    if (self && self->IsDead()) return 0;
    if (target) {
        const Unit* targetUnit = target->GetLocatable<Unit>();
        const bool deadable = spell.siInfo && spell.siInfo->spellFlags.isTargetDeadable;
        if (targetUnit && targetUnit->IsDead() && !deadable) return 0;
        // Turn to the target; one straight above or below leaves the direction.
        const plaf::Vector3 to = target->PositionReal() - PositionReal();
        const plaf::Vector3 flat{to.x, 0, to.z};
        const float length = flat.Magnitude();
        // The height is left out and the rest scaled to length 1: an offset of (3, 5, 4) has a
        // flat length of 5 and gives (0.6, 0, 0.8). The limit avoids dividing by almost nothing.
        if (length > 1e-6f) SetDirectionReal({flat.x / length, 0, flat.z / length});
    }
    // Tested after the turn, so a hero still busy casting faces the new target all the same.
    if (IsCastingSpellOrFlag(true)) return 0;
    // Drawn only once all refusals are passed, so refused attempts use up no serial.
    const uint32_t serial = ++m_SpellSNSeed;
    // MapState gets the serial of an exclusive spell before the request goes out, so the cast is
    // on record when an answer arrives.
    if (spell.siInfo && spell.siInfo->spellFlags.isExclusive) MapState::Instance().SetFgSpellSNCasting(serial);
    SpellCastMessages::SendSpellCast(spell.siInfo ? spell.siInfo->spellID : 0, serial,
                                     target ? target->Guid : ObjGUID::ObjGUID_NULL,
                                     targetPosition.value_or(Vector3_INVALID), plaf::Vector3{0, 0, 0});
    return serial;
}

void HeroController::CastSpell(uint32_t spellID, LocatableController* target, std::optional<plaf::Vector3> targetPosition) {
    // An unknown id does nothing. The serial is dropped here; use the other overload to wait for
    // the end of the cast.
    if (const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellID))
        CastSpell(*spell, target, targetPosition);
}

// The hero's exclusive casts are tracked in MapState, so both sources must be asked; the unit's
// own state alone would miss them.
bool HeroController::IsCastingSpell(bool isIncludeChant) {
    return MapState::Instance().IsFgSpellCasting(isIncludeChant) || UnitController::IsCastingSpell(isIncludeChant);
}

bool HeroController::IsCastingSpellOrFlag(bool isIncludeChant) {
    return MapState::Instance().IsFgSpellCasting(isIncludeChant) || UnitController::IsCastingSpellOrFlag(isIncludeChant);
}

// Works as a toggle: a sitting hero gets up, otherwise the sit spell is cast. False means nothing
// was tried, because the button is missing or hidden or the hero is moving.
bool HeroController::CastSitSpell() {
    const Unit* self = GetLocatable<Unit>();
    if (self && self->SitSpellInstGuid() != 0) {
        // Under auto control the combat state is changed before the interrupt is sent.
        if (AppGame* app = AppGame::Instance(); app && app->IsAutoControl())
            GameState::Instance().setAutoCombatState(5);
        SendSpellInterrupt(self->SitSpellInstGuid());
        return true;
    }
    MainView* view = MainView::Instance();
    plaf::GameObject* button = view ? view->m_btnSit.Get() : nullptr;
    if (!button || !button->ActiveSelf()) return false;
    if (Unit* unit = GetLocatable<Unit>(); unit && unit->GetPathMoveComponent().IsMoving()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kSitWhileMovingText, true);
        return false;
    }
    CastSpell(kSitSpellId, nullptr);
    return true;
}

void HeroController::CastRunStateSpell() {
    const Unit* self = GetLocatable<Unit>();
    const uint64_t running = self ? self->RunStateSpellInstGuid() : 0;
    if (running == 0)
        CastSpell(kRunStateSpellId, nullptr);
    else
        SendSpellInterrupt(running);
}

void HeroController::FristEnterSitstateClean() {
    // Clears only the local instance id; no interrupt goes to the server.
    if (Unit* self = GetLocatable<Unit>(); self && self->SitSpellInstGuid() != 0) self->SetSitSpellInstGuid(0);
}

// --- charged spells ---

void HeroController::CurChargeSpell::SetToSpell(const SpellPrototype& spellProto, uint32_t chargeID) {
    // Only the address is kept, so the prototype must outlive the charge.
    m_spellProto = &spellProto;
    m_chargeStartTime = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    m_chargeID = chargeID;
}

float HeroController::CurChargeSpell::m_chargeTotalTime() const {
    // The first stage time, in milliseconds, caps the charge: with 1500, holding for 2 seconds
    // counts as 1.5. Without stage times the full time counts.
    const float held = static_cast<float>(plaf::Time::RealtimeSinceStartup()) - m_chargeStartTime;
    const SpellInfo* info = m_spellProto ? m_spellProto->siInfo : nullptr;
    if (!info || info->spellStageTime.empty()) return held;
    return std::min(held, static_cast<float>(info->spellStageTime[0]) / 1000.0f);
}

void HeroController::StartSpellCharge(const SpellPrototype& spell) {
    // One charge at a time: a second start is ignored until the first has been reset.
    if (m_curChargeSpell.IsCharging() || !SpellMgr::IsSpellShowType(&spell, SpellShowType::ChargeSpell)) return;
    m_curChargeSpell.SetToSpell(spell, ++m_chargeSpellSeed);
    // The release may come before the charge starts. ForceEndSpellCharge then finds nothing to end
    // but leaves its flag set, and the charge is ended here.
    if (m_forceEndCharge) EndSpellCharge();
}

void HeroController::EndSpellCharge() {
    const uint64_t instance = MapState::Instance().getSpellInstGuidCasting();
    // Without a charge or a casting instance nothing is reset, so a pending forced end stays
    // pending.
    if (!m_curChargeSpell.IsCharging() || instance == 0) return;
    // Read before CancelEndCharge, which resets the start time it is computed from.
    const float held = m_curChargeSpell.m_chargeTotalTime();
    CancelEndCharge();
    if (Guid == ObjGUID::ObjGUID_NULL) return;
    // Whole milliseconds, rounded down and never negative: 1.25 seconds are sent as 1250.
    const double ms = std::floor(std::max(0.0f, held) * 1000.0);
    SpellCastMessages::SendSpellChargeEnd(instance, static_cast<uint64_t>(ms));
    if (Unit* self = GetLocatable<Unit>()) self->RemoveCantMoveFlag(Unit::IsDuration);
}

void HeroController::ForceEndSpellCharge() {
    m_forceEndCharge = true;
    EndSpellCharge();
}

void HeroController::CancelEndCharge() {
    m_curChargeSpell.Reset();
    m_forceEndCharge = false;
}

// --- cast-stopped listeners ---

void HeroController::AddSpellCastStoped4SpellSN(SpellCastStopedCallback callback, uint32_t serial) {
    // Serial 7 is stored under 0x8000000000000007, apart from instance id 7. Several listeners may
    // wait on one key and run in the order they were added.
    m_SpellCastStoped[SerialKey(serial)].push_back(std::move(callback));
}

void HeroController::AddSpellCastStoped4SpellInstGuid(SpellCastStopedCallback callback, uint64_t spellInstGuid) {
    m_SpellCastStoped[spellInstGuid].push_back(std::move(callback));
}

void HeroController::OnSpellCastStoped(uint32_t spellSN, uint64_t spellInstGuid, bool isCanceled, SpellInterruptBy by) {
    // Each listener runs once. One added under the same key during the run goes into a new entry
    // and waits for the next stop.
    auto run = [&](uint64_t key) {
        auto it = m_SpellCastStoped.find(key);
        if (it == m_SpellCastStoped.end()) return;
        // Taken out first: a callback may add listeners of its own.
        const std::vector<SpellCastStopedCallback> callbacks = std::move(it->second);
        m_SpellCastStoped.erase(it);
        for (const SpellCastStopedCallback& callback : callbacks)
            if (callback) callback(isCanceled, by);
    };
    // Listeners by serial run before those by instance id; a zero means that the number is not
    // known and its list is skipped.
    if (spellSN != 0) run(SerialKey(spellSN));
    if (spellInstGuid != 0) run(spellInstGuid);
}
