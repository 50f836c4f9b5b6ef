/*
 * Applies the server's combat and life messages to the units on screen. Death and revival change
 * the unit first and then post an event, with extra effects for the hero, creatures and players.
 * Damage, healing and resist messages become combat logs that Show hands to the target's health
 * component, or returns to the pool when there is none. A log taken from the pool must therefore
 * reach either Show or FreeCombatLog on each path, including the one where a read throws.
 */
#include "handlers/UnitStateHandlers.h"

#include <cmath>

#include "app/AppGame.h"
#include "app/ServerValue.h"
#include "app/StringBuilderManager.h"
#include "combat/results/CombatLogMgr.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "control/PlayerController.h"
#include "control/RemotePlayerComponent.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/SpellRows.h"
#include "handlers/HandlerSupport.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectManager.h"
#include "scene/camera/CameraPreRender.h"
#include "world/CreatureController.h"
#include "world/HealthComponent.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"
#include "world/Unit.h"
#include "world/UnitController.h"

using handlers::kHandled;

namespace {

constexpr uint32_t kTextKilledByPlayer = 4910;  // ReliveForm_KillByPlayer
constexpr uint32_t kTextPlayerKilled = 4911;    // ReliveForm_PlayerByKill
constexpr float kKillSlowSeconds = 2;
constexpr float kKillSlowScale = 0.2f;
constexpr float kKillBlurSeconds = 2;
const char* const kReviveEffect = "sfx_tongyong_fuhuo";
const char* const kReviveSound = "1023_ui_resurgence";
constexpr int kHitEffectTurns = 180;  // a hit effect turns by 0 to 179 degrees

using handlers::IsHero;

UnitController* UnitStateHandlersControllerOf(ObjGUID guid) { return handlers::ControllerOf<UnitController>(guid); }

// Accepts null, so the result of a failed lookup can be passed straight in.
plaf::GameObject* EngineObject(UnitController* controller) { return controller ? controller->GetGameObject() : nullptr; }

// Shows the log on the health component of `on`, or gives it back to the pool.
void Show(UnitController* on, plaf::GameObject* attacker, const std::shared_ptr<CombatLog>& log,
          const std::string& sfx) {
    // From here on the log is settled: either the health component has it or the pool does.
    // Callers must not free it again after Show.
    HealthComponent* health = on ? on->GetHealthComponent() : nullptr;
    if (health) health->OnNetDamage(attacker, log, sfx);
    else CombatLogMgr::Instance().FreeCombatLog(log);
}

// A log of the client's own result (healing, resist, shield loss), shown on its target.
void ShowOnTarget(AttackResult_C result, int64_t value, ObjGUID target, ObjGUID treater, bool withHurtEffect = false,
                  uint32_t spellId = 0, int32_t effIdx = 0) {
    // This log is newly made, not taken from the pool, yet goes through the same Show and so ends
    // up in the pool if the target has no health component.
    auto log = std::make_shared<CombatLog>(result, value, target, treater);
    // The spell is set when either number is nonzero, since effect index 0 is valid beside a real
    // spell id.
    if (spellId != 0 || effIdx != 0) log->SetSpell(spellId, effIdx);
    UnitController* controller = UnitStateHandlersControllerOf(target);
    // The target's own engine object is passed as the attacker; the treater is known only through
    // the guid in the log.
    Show(controller, EngineObject(controller), log, withHurtEffect ? log->GetHurtSFX() : std::string());
}

// A list of i32 results preceded by its i32 count; a negative count reads nothing. Each
// result is read before it is kept, so a count beyond the message fails in the read.
template <class Keep> void ReadResults(NetPacket& pck, Keep keep) {
    const int32_t count = pck.Read<int32_t>();
    for (int32_t i = 0; i < count; ++i) keep(static_cast<AttackResult_S>(pck.Read<int32_t>()));
}

void PopBottom(uint32_t textId, const std::string& name) {
    PromptBoxMgr::PopExpBoxBottom(DataManager::GetText4UI(textId, {FormatArg(name)}), true);
}

// Steps 5 to 7 of a death, for the hero, a creature or a player.
void AfterDeath(UnitController& dead, ObjGUID deadGuid, ObjGUID killer, const std::string& killerName) {
    GameState& state = GameState::Instance();
    Hero& hero = Hero::Instance();
    const bool heroDied = IsHero(deadGuid);
    if (heroDied) {
        // The hero's stored health is set to 0 here, so it does not have to wait for a separate
        // property update to show the death.
        hero.SetS64Value(static_cast<uint32_t>(ObjectDef::UNIT64_PROPERTIES::UNIT64_FIELD_HP), 0);
        if (HeroController* controller = hero.Controller())
            if (MovementComponent* movement = controller->Movement()) {
                // Both are needed: the first clears the current movement, the second ends a path
                // search that could set the hero moving again.
                movement->SetMoveDis({0, 0, 0}, false);
                movement->StopFindWay();
            }
        hero.killerName = killerName;
        state.StopAutoCombat();
    }
    if (auto* creature = dynamic_cast<CreatureController*>(&dead)) {
        const Unit* unit = creature->GetLocatable<Unit>();
        const CharPrototype* proto = unit ? unit->GetProto() : nullptr;
        // The slow motion and blur need a prototype marked for a death effect and the hero as
        // killer; other creature deaths skip them. Time runs at 0.2 of its normal speed, with 2
        // seconds given for both the slowdown and the blur.
        if (proto && proto->charFlags.isDeadEffect && IsHero(killer)) {
            if (AppGame* app = AppGame::Instance()) app->StartTimeSlow(kKillSlowSeconds, kKillSlowScale);
            plaf::Camera* camera = plaf::Camera::Main();
            CameraPreRender* blur = camera ? camera->GetGameObject()->GetComponent<CameraPreRender>() : nullptr;
            if (blur) blur->StartRadialBlur(kKillBlurSeconds);
        }
        // The difference points from the killer to the creature: with the killer at (1, 0, 0) and
        // the creature at (4, 0, 0) it is (3, 0, 0), so the body is thrown away from the killer. A
        // killer without a controller gives no throw.
        if (UnitController* by = UnitStateHandlersControllerOf(killer)) creature->StartKillFlyOut(creature->PositionReal() - by->PositionReal());
        // Creatures end here; what follows is for players only.
        return;
    }
    auto* player = dynamic_cast<PlayerController*>(&dead);
    if (!player) return;
    if (RemotePlayerComponent* remote = player->RemotePlayer()) remote->StopMove();
    if (heroDied) {
        // The name is used as the message sent it. When the message had no killer, the text is
        // filled with an empty name.
        PopBottom(kTextKilledByPlayer, killerName);
        state.StopAutoCombat();
        state.StopAutoQuesting();
    } else if (IsHero(killer)) {
        const Locatable* deadPlayer = player->GetLocatable<Locatable>();
        PopBottom(kTextPlayerKilled, deadPlayer ? deadPlayer->Name() : std::string());
    }
    player->DisMountInCutScene();
}

} // namespace

void UnitStateHandlers::Register(PacketHandlerTable& table) {
    table.Register(GAME_OPCODE::SMSG_UNIT_DEAD, &HandleUnitDead);
    table.Register(GAME_OPCODE::SMSG_UNIT_REVIVE, &HandleUnitRevive);
    table.Register(GAME_OPCODE::SMSG_UNIT_HIT, &HandleUnitHit);
    table.Register(GAME_OPCODE::SMSG_UNIT_STRIKE, &HandleUnitStrike);
    table.Register(GAME_OPCODE::SMSG_UNIT_LOSE_HP, &HandleUnitLoseHp);
    table.Register(GAME_OPCODE::SMSG_UNIT_TREAT_HP, &HandleUnitTreatHp);
    table.Register(GAME_OPCODE::SMSG_UNIT_TREAT_MP, &HandleUnitTreatMp);
    table.Register(GAME_OPCODE::SMSG_UNIT_RESIST_STATE, &HandleUnitResistState);
    table.Register(GAME_OPCODE::SMSG_PLAYER_REFRESH_PVP_STATUS, &HandlePlayerRefreshPvpStatus);
    table.Register(GAME_OPCODE::SMSG_MODIFY_SLAUGHTERVALUE, &HandleModifySlaughtervalue);
    table.Register(GAME_OPCODE::SMSG_UNIT_LOSE_SD, &HandleUnitLoseSd);
}

// The whole message is read first: the killer and its name only when bytes remain.
SessionHandleStatus UnitStateHandlers::HandleUnitDead(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    // Stays null when the message names no killer.
    ObjGUID killer = ObjGUID::ObjGUID_NULL;
    std::string killerName;
    if (!pck->IsReadableEmpty()) {
        killer = pck->Read<ObjGUID>();
        killerName = pck->Read<std::string>();
    }
    UnitController* controller = handlers::FindController<UnitController>(guid, "HandleUnitDead");
    Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    if (!unit) return kHandled;
    // Marking the unit dead and stopping its path come before the event, so a listener that looks
    // at the unit finds it dead and no longer walking.
    unit->SetIsDead(true);
    unit->GetPathMoveComponent().StopMove4Control();
    // The killer travels in the record and the dead unit as the separate last argument, while
    // UNIT_REVIVE below puts its unit in the record.
    handlers::Post(MPETypes::UNIT_DEAD, {killer}, guid);
    AfterDeath(*controller, guid, killer, killerName);
    return kHandled;
}

SessionHandleStatus UnitStateHandlers::HandleUnitRevive(NetPacketPtr& pck) {
    const auto guid = pck->Read<ObjGUID>();
    UnitController* controller = handlers::FindController<UnitController>(guid, "HandleUnitRevive");
    Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    if (!unit) return kHandled;
    // Undoes the mark set by HandleUnitDead, before the health component and the animation are
    // brought back.
    unit->SetIsDead(false);
    if (HealthComponent* health = controller->GetHealthComponent()) health->Revive();
    // Only players drop their combo and get the revive effect; the event, the idle state and the
    // sound below apply to other units as well.
    if (auto* player = dynamic_cast<PlayerController*>(controller)) {
        player->ReleaseCombo(0);
        EffectManager* pool = EffectManager::Instance();
        if (plaf::GameObject* model = player->m_MeshObject.Get(); model && pool)
            pool->PlayEffect(kReviveEffect, model, true, false);
    }
    handlers::Post(MPETypes::UNIT_REVIVE, {guid});
    if (AnimationComponent* animation = controller->GetAnimationComponent())
        animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    if (AppGame* app = AppGame::Instance()) app->PlayAudio(kReviveSound, PlayAudioType::UI, false);
    return kHandled;
}

// Plays the spell's hurt effect on the unit that was hit. It shows no damage: numbers come with
// the strike message.
SessionHandleStatus UnitStateHandlers::HandleUnitHit(NetPacketPtr& pck) {
    pck->Read<ObjGUID>();
    const auto target = pck->Read<ObjGUID>();
    pck->Read<uint64_t>();
    const auto spellId = pck->Read<uint32_t>();
    pck->Read<uint32_t>();
    pck->Read<uint16_t>();
    UnitController* controller = UnitStateHandlersControllerOf(target);
    plaf::GameObject* centre = controller ? controller->CenterGO() : nullptr;
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(spellId);
    // Each test covers a pointer or element that the effect call below dereferences, and the order
    // matters: the list must be known to have an entry before entry 0 is looked at.
    if (!centre || !spell || spell->sliList.empty() || !spell->sliList[0] || !spell->sliList[0]->sciInfo)
        return kHandled;
    // Static, so it is seeded once and then shared by later hits, whose angles continue one
    // sequence.
    static plaf::Random random = plaf::Random::NewSeeded();
    // Turns the effect about the vertical axis only, so repeated hits do not look the same.
    const plaf::Quaternion turn = plaf::Euler(0, static_cast<float>(random.Next(0, kHitEffectTurns)), 0);
    if (EffectManager* pool = EffectManager::Instance())
        pool->PlayEffect(spell->sliList[0]->sciInfo->spellHurtSfx, centre, true, {0, 0, 0}, turn, {1, 1, 1}, false);
    return kHandled;
}

// Shows a strike, split into extra hits where the server sends them. The fixed fields come first,
// then two result lists and the extra values, all read before the main hit is shown.
SessionHandleStatus UnitStateHandlers::HandleUnitStrike(NetPacketPtr& pck) {
    const auto attacker = pck->Read<ObjGUID>();
    const auto defender = pck->Read<ObjGUID>();
    pck->Read<uint64_t>();
    const auto spellId = pck->Read<uint32_t>();
    pck->Read<uint32_t>();
    // Widened from 16 bits to the type that SetData takes.
    const auto effIdx = static_cast<int32_t>(pck->Read<uint16_t>());
    const auto damage = static_cast<int64_t>(pck->Read<uint64_t>());
    pck->Read<uint64_t>();
    const auto elementDamage = static_cast<int64_t>(pck->Read<uint64_t>());

    CombatLogMgr& pool = CombatLogMgr::Instance();
    std::shared_ptr<CombatLog> log = pool.GetCombatLog();
    log->SetData(attacker, defender, spellId, effIdx, damage, elementDamage);
    try {
        // The two lists have the same layout, so only their order tells normal results from
        // element results.
        ReadResults(*pck, [&](AttackResult_S r) { log->AddServerResult_Normal(r); });
        ReadResults(*pck, [&](AttackResult_S r) { log->AddServerResult_Element(r); });
        // Each added hit carries the sum of the added values so far; the main hit keeps the rest.
        // The sum is 64-bit: the server's values may add up past the 32-bit range.
        int64_t total = 0;
        const int32_t extraCount = pck->Read<int32_t>();
        for (int32_t i = 0; i < extraCount; ++i) {
            // The value is read before a log is taken from the pool, so a read that throws here
            // leaves no extra log behind. For damage 100 with extras 10 and 20, the extra hits
            // show 10 and 30, and the main hit shows 100 - 30 = 70.
            total += pck->Read<int32_t>();
            std::shared_ptr<CombatLog> extra = pool.GetCombatLog();
            extra->SetData(attacker, defender, spellId, effIdx, total, elementDamage);
            extra->m_isAdd = true;
            // While the running sum is 0 there is nothing to show: a null controller makes Show
            // return the extra log to the pool.
            UnitController* on = total != 0 ? extra->GetDefender() : nullptr;
            Show(on, EngineObject(extra->GetAttacker()), extra, extra->GetHurtSFX());
        }
        log->m_damage = SaturatingSub(damage, total);
    } catch (...) {
        // Covers a message that ends too early: the main log goes back to the pool and the error
        // continues to the caller. Extra hits already shown stay shown.
        pool.FreeCombatLog(log);
        throw;
    }

    UnitController* defenderController = log->GetDefender();
    UnitController* attackerController = log->GetAttacker();
    // The main hit needs both sides to have controllers. Show is not reached on this path, so the
    // log is freed here.
    if (!defenderController || !attackerController) {
        pool.FreeCombatLog(log);
        return kHandled;
    }
    // Peace mode: the hero's strike on another player is reported for a few seconds. The mark
    // names the struck player: the game state turns it into the auto combat's target, which
    // the hero's own controller can never be.
    const Hero& hero = Hero::Instance();
    // May be null, which the condition below checks before asking for the type.
    const Unit* defenderUnit = defenderController->GetLocatable<Unit>();
    // The mark is set only for the hero striking another player, outside a solo duel and in peace
    // mode. Dropping the test on the defender would let the hero mark themselves.
    if (IsHero(attacker) && !IsHero(defender) && defenderUnit &&
        defenderUnit->IsType(ObjectDef::OBJECT_TYPE::TYPE_PLAYER) && !GameState::Instance().GetInSoloPK() &&
        hero.GetPKMode() == ObjectDef::PK_MODE::PK_MODE_PEACE) {
        GameState::Instance().SetAttackplayer(defenderController);
    }
    Show(defenderController, EngineObject(attackerController), log, log->GetHurtSFX());
    // The red outline is for creatures only, and only in fights the hero takes part in.
    if ((IsHero(attacker) || IsHero(defender)) && dynamic_cast<CreatureController*>(defenderController))
        defenderController->OutlineRed();
    return kHandled;
}

// Health loss outside a strike, with no spell attached: both the spell id and the effect index are
// 0. Here the defender comes before the attacker, the reverse of the strike message.
SessionHandleStatus UnitStateHandlers::HandleUnitLoseHp(NetPacketPtr& pck) {
    const auto defender = pck->Read<ObjGUID>();
    const auto attacker = pck->Read<ObjGUID>();
    const auto damage = pck->Read<int64_t>();
    pck->Read<int64_t>();
    const auto elementDamage = pck->Read<int64_t>();
    CombatLogMgr& pool = CombatLogMgr::Instance();
    std::shared_ptr<CombatLog> log = pool.GetCombatLog();
    log->SetData(attacker, defender, 0, 0, damage, elementDamage);
    try {
        // Of the hit results only a reflect is shown.
        ReadResults(*pck, [&](AttackResult_S r) {
            if (r == AttackResult_S::Reflect) log->AddServerResult_Normal(r);
        });
        ReadResults(*pck, [&](AttackResult_S r) { log->AddServerResult_Element(r); });
    } catch (...) {
        pool.FreeCombatLog(log);
        throw;
    }
    UnitController* controller = UnitStateHandlersControllerOf(defender);
    // The defender's own object stands in the attacker's place, so the loss is shown even if the
    // attacker has no controller here.
    Show(controller, EngineObject(controller), log, std::string());
    return kHandled;
}

SessionHandleStatus UnitStateHandlers::HandleUnitTreatHp(NetPacketPtr& pck) {
    const auto target = pck->Read<ObjGUID>();
    const auto healer = pck->Read<ObjGUID>();
    const auto amount = pck->Read<int64_t>();
    const auto kind = pck->Read<uint32_t>();
    // The server's kind is used as an index: 0 gives Health, 1 gives AG, 2 gives SD. The order of
    // the entries is thus part of the message format.
    static constexpr AttackResult_C kResults[] = {AttackResult_C::Health, AttackResult_C::AG, AttackResult_C::SD};
    // Kind is unsigned, so this one comparison covers all values outside the table: 3 and above
    // show nothing.
    if (kind >= std::size(kResults)) return kHandled;
    ShowOnTarget(kResults[kind], amount, target, healer);
    return kHandled;
}

SessionHandleStatus UnitStateHandlers::HandleUnitTreatMp(NetPacketPtr& pck) {
    const auto target = pck->Read<ObjGUID>();
    const auto healer = pck->Read<ObjGUID>();
    // The amount is read inside the call. That works because the two guids are read in earlier
    // statements and it is the only read among the arguments.
    ShowOnTarget(AttackResult_C::MP, pck->Read<int64_t>(), target, healer);
    return kHandled;
}

// Shows a resisted effect with value 0. It is the one message here that asks ShowOnTarget for the
// hurt effect and passes a spell.
SessionHandleStatus UnitStateHandlers::HandleUnitResistState(NetPacketPtr& pck) {
    const auto target = pck->Read<ObjGUID>();
    const auto caster = pck->Read<ObjGUID>();
    pck->Read<bool>();
    pck->Read<uint64_t>();
    const auto spellId = pck->Read<uint32_t>();
    pck->Read<uint32_t>();
    const auto effIdx = static_cast<int32_t>(pck->Read<uint16_t>());
    ShowOnTarget(AttackResult_C::Resist, 0, target, caster, true, spellId, effIdx);
    return kHandled;
}

SessionHandleStatus UnitStateHandlers::HandlePlayerRefreshPvpStatus(NetPacketPtr& pck) {
    // The guid is handed to the hero's PvP hatred list; no event is posted from here.
    Hero::Instance().AddPVPHatredPlayer(pck->Read<ObjGUID>());
    return kHandled;
}

SessionHandleStatus UnitStateHandlers::HandleModifySlaughtervalue(NetPacketPtr& pck) {
    const auto player = pck->Read<ObjGUID>();
    const auto value = pck->Read<int64_t>();
    // Player and value are passed on untouched; the client's own state is not changed here.
    handlers::Post(MPETypes::ModifySlaughtervalue, {player, value});
    return kHandled;
}

// Halves go to the even neighbour; 0, a negative amount and not-a-number show nothing.
SessionHandleStatus UnitStateHandlers::HandleUnitLoseSd(NetPacketPtr& pck) {
    const auto target = pck->Read<ObjGUID>();
    const auto amount = pck->Read<double>();
    // Written as a negated test on purpose: a comparison with not-a-number is false, so it leaves
    // here too, which amount <= 0 would not achieve.
    if (!(amount > 0)) return kHandled;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(amount);
    // Converting a double outside the int64_t range is undefined behaviour, and infinity also
    // passes the first test, so both are stopped before the cast.
    if (!(rounded < 9.2e18)) return kHandled;  // beyond what the log's i64 holds
    // The message names no cause, so the target is given as its own treater.
    ShowOnTarget(AttackResult_C::Resist, static_cast<int64_t>(rounded), target, target);
    return kHandled;
}
