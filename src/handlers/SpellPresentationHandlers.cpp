// The spell-driven moves (180, 181) and the missiles (182 to 184).
#include <string>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "combat/model/SpellMgr.h"
#include "combat/model/SpellPrototype.h"
#include "combat/presentation/CombatSpellEffectComponent.h"
#include "combat/presentation/SpellPresentationMessages.h"
#include "combat/records/SpellDef.h"
#include "control/PlayerController.h"
#include "data/TextUnpacker.h"
#include "data/rows/SpellEnums.h"
#include "data/rows/SpellRows.h"
#include "frontend/settings/GameSetting.h"
#include "handlers/HandlerSupport.h"
#include "handlers/SpellCombatHandlers.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

// Looks the unit up without logging, so callers pass over an unknown guid silently. Null stands
// for no app, no controller or no Unit behind the controller.
Unit* KnownUnit(ObjGUID guid) {
    AppGame* app = AppGame::Instance();
    LocatableController* controller = app ? app->GetLocatableController(guid) : nullptr;
    return controller ? controller->GetLocatable<Unit>() : nullptr;
}

UnitController* ControllerOf(ObjGUID guid) { return handlers::ControllerOf<UnitController>(guid); }

CombatSpellEffectComponent* EffectsOf(UnitController* controller) {
    // Null when the controller is missing, has no effect component or has one of another class;
    // dynamic_cast passes a null pointer through as null.
    return controller ? dynamic_cast<CombatSpellEffectComponent*>(controller->GetSpellEffectComponent()) : nullptr;
}

using handlers::HeroGuid;

// The missile row that the head points at; null (and a warning) when the level has none there.
const SpellMissileInfo::Missile* MissileRow(const SpellMissileHead& head) {
    const SpellPrototype* spell = SpellMgr::Instance().GetSpellPrototype(head.spellID);
    const SpellLevelPrototype* level = SpellDef::GetSpellLevelPrototype(spell, head.spellLevel);
    const SpellMissileInfo* info = level ? level->smiInfo : nullptr;
    // A level without missile data ends here with no log line. The warning below is kept for data
    // that exists but lacks the requested index.
    if (!info) return nullptr;
    // The stage has to be tested first, because the second test already indexes by it. With 2
    // stages, a stageIndex of 2 fails at 2 >= 2 and spellMissiles[2] is not touched.
    if (head.stageIndex >= info->spellMissiles.size() ||
        head.missileIndex >= info->spellMissiles[head.stageIndex].instMissiles.size()) {
        plaf::Log::Warning("HandleSpellMissileStart: spell " + std::to_string(head.spellID) + " has no missile " +
                           std::to_string(head.stageIndex) + "/" + std::to_string(head.missileIndex));
        return nullptr;
    }
    // Points into the level's own data and is not a copy, so the caller must neither free nor
    // change it.
    return &info->spellMissiles[head.stageIndex].instMissiles[head.missileIndex];
}

} // namespace

// These handlers are static, so plain function pointers are enough and the entries made here hold
// no `this`.
void SpellCombatHandlers::RegisterPresentation(PacketHandlerTable& table) {
    table.On<SMsgSpellStartAnimMove>(&HandleSpellStartAnimMove);
    table.On<SMsgSpellStopAnimMove>(&HandleSpellStopAnimMove);
    table.On<SMsgSpellMissileStart>(&HandleSpellMissileStart);
    table.On<SMsgSpellMissileStop>(&HandleSpellMissileStop);
    table.On<SMsgSpellMissileDisappear>(&HandleSpellMissileDisappear);
}

void SpellCombatHandlers::HandleSpellStartAnimMove(const SMsgSpellStartAnimMove& msg) {
    if (Unit* unit = KnownUnit(msg.guid)) unit->GetAnimMoveComponent().Start(msg.move);
}

void SpellCombatHandlers::HandleSpellStopAnimMove(const SMsgSpellStopAnimMove& msg) {
    if (Unit* unit = KnownUnit(msg.guid)) unit->GetAnimMoveComponent().StopAnim4Net(msg.pos, msg.dir);
}

// Needs the missile row for every kind, even for the flight that takes nothing from it. RushTo and
// QingGong then act on the caster's controller and return; the remaining kinds become effects on
// the hero's component.
void SpellCombatHandlers::HandleSpellMissileStart(const SMsgSpellMissileStart& msg) {
    const SpellMissileHead& head = msg.head;
    const SpellMissileInfo::Missile* missile = MissileRow(head);
    if (!missile) return;
    plaf::Vector3 startPos = msg.startPos;
    float addSpeed = 0;
    UnitController* caster = ControllerOf(head.objGuid);
    // An unknown caster does not end the message: an effect missile is still shown, from the
    // position sent and with no added speed.
    if (Unit* unit = KnownUnit(head.objGuid)) {
        addSpeed = unit->GetlSpellModifierAddSpeed(head.spellID);
        if (caster && !missile->attachName.empty()) {
            plaf::GameObject* model = caster->m_MeshObject.Get();
            if (plaf::GameObject* node = model ? caster->GetGd(model, missile->attachName) : nullptr) {
                // Only the height of the attach node is used. A start height of 10 and a node at
                // local height 1.5 give 11.5, while x and z stay as sent.
                startPos.y += node->GetTransform().LocalPosition().y;
            }
        }
        const bool hidden = GameSetting::Instance().m_bHideSFX() || (caster && !caster->IsVisibleByPlayer());
        // The hero's own missiles pass whatever the setting. This stands before the type checks,
        // so it also covers the rush and the flight of other units.
        if (head.objGuid != HeroGuid() && hidden) return;
    }
    const auto type = static_cast<SpellMissileType>(head.missileType);
    if (type == SpellMissileType::RushTo) {
        if (caster && KnownUnit(head.objGuid)) {
            TextUnpacker unpacker(missile->instArgs);
            // Steps over the first value in the arguments so that the next read gets the second,
            // the base speed. With an added speed of 1.5 and a second value of 8 the rush runs at
            // 9.5.
            unpacker.UnpackInt32();
            caster->StartRushToTarget(msg.targetGuid, addSpeed + unpacker.UnpackFloat());
        }
        return;
    }
    if (type == SpellMissileType::QingGong) {  // the player's flight, not an effect
        // The cast gives null for a missing caster and for one that is not a player, and both are
        // ignored. HandleSpellMissileStop clears the state again.
        if (auto* player = dynamic_cast<PlayerController*>(caster)) player->SetFlyState(true);
        return;
    }
    CombatSpellEffectComponent* effects = EffectsOf(ControllerOf(HeroGuid()));
    if (!effects) return;
    switch (type) {
    case SpellMissileType::Line:
    case SpellMissileType::BackLine:
        // These two kinds share one call, told apart by the bool. They are also the ones handed
        // spellMissileGuid, the id that HandleSpellMissileDisappear uses for Line.
        effects->AddLineMissileSpellEffect(*missile, head.spellMissileGuid, startPos, msg.startDir,
                                           type == SpellMissileType::BackLine, addSpeed);
        break;
    case SpellMissileType::FollowOne:
        // The effect needs the target's position, so nothing is played when the target has no
        // controller.
        if (UnitController* target = ControllerOf(msg.targetGuid)) {
            effects->PlayFollowOneEffect(*missile, startPos, msg.startDir, target->PositionReal(), addSpeed);
        }
        break;
    case SpellMissileType::FollowMulti:
        // One effect for each listed target, so an empty list shows nothing. The guids are passed
        // on without being looked up here.
        for (ObjGUID target : msg.targets) {
            effects->AddMissileSpellEffect(*missile, target, head.missileIndex, addSpeed, startPos, msg.startDir);
        }
        break;
    case SpellMissileType::MultiStageAttackPosition:
    case SpellMissileType::MultiStageAttackTarget:
        effects->PlayMultiStageAttackEffect(*missile, startPos, msg.startDir, msg.targetGuid);
        break;
    default:
        // Takes every missileType not named above, including numbers without an enumerator.
        // Neither the target nor the added speed is used.
        effects->AddDefaultMissileSpellEffect(*missile, startPos, msg.startDir);
        break;
    }
}

// Ends what the start message began on the caster's controller. The kind comes from the message
// itself, so no missile row is looked up.
void SpellCombatHandlers::HandleSpellMissileStop(const SMsgSpellMissileStop& msg) {
    UnitController* caster = ControllerOf(msg.head.objGuid);
    if (!caster) return;
    switch (static_cast<SpellMissileType>(msg.head.missileType)) {
    case SpellMissileType::RushTo:
        caster->StopRushToTarget();
        break;
    case SpellMissileType::QingGong:
        if (auto* player = dynamic_cast<PlayerController*>(caster)) player->SetFlyState(false);
        break;
    default:
        break;
    }
}

void SpellCombatHandlers::HandleSpellMissileDisappear(const SMsgSpellMissileDisappear& msg) {
    // Only Line missiles are taken away by this message; BackLine is passed over although it
    // starts through the same call.
    if (static_cast<SpellMissileType>(msg.head.missileType) != SpellMissileType::Line) return;
    if (CombatSpellEffectComponent* effects = EffectsOf(ControllerOf(msg.head.objGuid))) {
        effects->RemoveMissileSfx(msg.head.spellMissileGuid);
    }
}
