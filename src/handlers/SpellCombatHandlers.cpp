/*
 * Takes the cooldown, modifier, buff and cast-stage messages off the packet and passes them to
 * CoolDownMgr, the addressed Unit or SpellExhibitionMgr, holding nothing itself between messages.
 * Register ties each opcode to its method and leaves the moves and missiles to
 * RegisterPresentation. Fields are read strictly in wire order. The buff and modifier handlers
 * look the unit up right after its guid and leave the rest unread when it is unknown, while the
 * cast stages read everything first through StageFields. A message dropped for an unknown unit
 * still returns success.
 */
#include "handlers/SpellCombatHandlers.h"

#include <cmath>
#include <memory>

#include "app/AppGame.h"
#include "app/AppWorldHooks.h"
#include "app/ServerValue.h"
#include "combat/model/CoolDownMgr.h"
#include "combat/presentation/SpellExhibitionMgr.h"
#include "combat/records/BuffDataInfo.h"
#include "combat/records/SpellDef.h"
#include "combat/records/SpellCooldownInfo.h"
#include "combat/records/SpellModifierInfo.h"
#include "handlers/HandlerSupport.h"
#include "platform/Log.h"
#include "world/LocatableController.h"
#include "world/Unit.h"
#include "world/UnitController.h"

namespace {

constexpr SessionHandleStatus kDone = SessionHandleStatus::SessionHandleSuccess;
// While a buff of SpellDef::FloatSpellId is held, the unit's model is lifted by this much.
const plaf::Vector3 kRaisedModel{0, 2, 0};

using handlers::IsHero;

// The unit of a registered unit controller; null (and a warning) when there is none.
Unit* UnitWithController(ObjGUID guid, const char* handler) {
    UnitController* controller = AppGame::ControllerOf<UnitController>(guid);
    // Either step can come up empty: no controller under this guid, or a controller that yields no
    // Unit. Both end in the same warning, which carries the calling handler's name.
    Unit* unit = controller ? controller->GetLocatable<Unit>() : nullptr;
    if (!unit) plaf::Log::Warning(std::string(handler) + ": no unit " + std::to_string(guid.value));
    return unit;
}

} // namespace

void SpellCombatHandlers::Register(PacketHandlerTable& table) {
    using Method = SessionHandleStatus (SpellCombatHandlers::*)(NetPacketPtr&);
    auto bind = [&](GAME_OPCODE opcode, Method method) {
        // The closure copies `method`, since bind's parameter is gone by the time a packet
        // arrives. `this` is kept as a bare pointer, so the object must outlive the table's use of
        // these entries.
        table.Register(opcode, [this, method](NetPacketPtr& pck) { return (this->*method)(pck); });
    };
    bind(GAME_OPCODE::SMSG_QUERY_ALL_LEARNED_SPELLS_RESP, &SpellCombatHandlers::HandleQueryAllLearnedSpellsResp);
    bind(GAME_OPCODE::SMSG_SWITCH_ON_LONG_STANDING_SPELL, &SpellCombatHandlers::HandleSwitchOnLongStandingSpell);
    bind(GAME_OPCODE::SMSG_SWITCH_OFF_LONG_STANDING_SPELL, &SpellCombatHandlers::HandleSwitchOffLongStandingSpell);
    bind(GAME_OPCODE::SMSG_SYNC_ALL_SPELL_SLOTS, &SpellCombatHandlers::HandleSyncAllSpellSlots);
    bind(GAME_OPCODE::SMSG_SPELL_CAST_RESP, &SpellCombatHandlers::HandleSpellCastResp);
    bind(GAME_OPCODE::SMSG_STOP_AUTO_COMBAT, &SpellCombatHandlers::HandleStopAutoCombat);
    bind(GAME_OPCODE::SMSG_AUTO_COMBAT_INFO, &SpellCombatHandlers::HandleAutoCombatInfo);
    // Registered apart from the others because the handler also needs the request info: its reply
    // has to carry the sn found there.
    table.RegisterRpc(GAME_OPCODE::SMSG_SPELL_QINGGONG_QUERY, [this](NetPacketPtr& pck, const RPCReqMetaInfo& info) {
        return HandleSpellQinggongQuery(pck, info);
    });
    bind(GAME_OPCODE::SMSG_SPELL_COOLDOWN, &SpellCombatHandlers::HandleSpellCooldown);
    bind(GAME_OPCODE::SMSG_SPELL_REMOVE_COOLDOWN, &SpellCombatHandlers::HandleSpellRemoveCooldown);
    bind(GAME_OPCODE::SMSG_SPELL_MODIFIER, &SpellCombatHandlers::HandleSpellModifier);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_INFO, &SpellCombatHandlers::HandleSpellSyncBuffInfo);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_TIME, &SpellCombatHandlers::HandleSpellSyncBuffTime);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_BUFF_EXTRA, &SpellCombatHandlers::HandleSpellSyncBuffExtra);
    bind(GAME_OPCODE::SMSG_CHAIN_AROUND_DAMAGE_ADD_ENEMY, &SpellCombatHandlers::HandleChainAroundDamageAddEnemy);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_CHANT, &SpellCombatHandlers::HandleSpellSyncChant);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_CHANNEL, &SpellCombatHandlers::HandleSpellSyncChannel);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_CAST, &SpellCombatHandlers::HandleSpellSyncCast);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_CLEANUP, &SpellCombatHandlers::HandleSpellSyncCleanup);
    bind(GAME_OPCODE::SMSG_SPELL_SYNC_STOP, &SpellCombatHandlers::HandleSpellSyncStop);
    // The moves and missiles arrive as parsed message structs instead of raw packets, so they are
    // bound in a different way.
    RegisterPresentation(table);
}

// A record of another unit than the hero is ignored; a kind outside the store throws the
// store's format error, which the drain reports.
SessionHandleStatus SpellCombatHandlers::HandleSpellCooldown(NetPacketPtr& pck) {
    const ObjGUID guid = pck->Read<ObjGUID>();
    if (!IsHero(guid)) return kDone;
    const uint32_t type = pck->Read<uint32_t>();
    const uint32_t key = pck->Read<uint32_t>();
    SpellCooldownInfo info;
    info.Load(*pck, "SMSG_SPELL_COOLDOWN");
    // The record has been read in full by now, so a missing store only means that it is not kept.
    if (CoolDownMgr* store = CoolDownMgr::Instance()) store->AddCoolDown(type, key, info);
    return kDone;
}

// Mirrors HandleSpellCooldown: the same pair of type and key names the entry, here to take it out.
// Nothing after the guid is read for another unit than the hero.
SessionHandleStatus SpellCombatHandlers::HandleSpellRemoveCooldown(NetPacketPtr& pck) {
    const ObjGUID guid = pck->Read<ObjGUID>();
    if (!IsHero(guid)) return kDone;
    const uint32_t type = pck->Read<uint32_t>();
    const uint32_t key = pck->Read<uint32_t>();
    if (CoolDownMgr* store = CoolDownMgr::Instance()) store->RemoveCoolDown(type, key);
    return kDone;
}

// Accepts modifiers for any known unit, not just the hero. HandleSpellMissileStart later asks the
// caster's unit for the added speed of a spell.
SessionHandleStatus SpellCombatHandlers::HandleSpellModifier(NetPacketPtr& pck) {
    Unit* unit = UnitWithController(pck->Read<ObjGUID>(), "HandleSpellModifier");
    if (!unit) return kDone;
    const uint32_t spellId = pck->Read<uint32_t>();
    SpellModifierInfo info;
    info.Load(*pck);
    unit->AddSpellModifier(spellId, info);
    return kDone;
}

SessionHandleStatus SpellCombatHandlers::HandleSpellSyncBuffInfo(NetPacketPtr& pck) {
    const ObjGUID guid = pck->Read<ObjGUID>();
    Unit* unit = UnitWithController(guid, "HandleSpellSyncBuffInfo");
    if (!unit) return kDone;
    // This flag decides the layout: when it is set a buff record follows the key, otherwise the
    // key is the last field read.
    const bool add = pck->Read<bool>();
    const uint32_t key = pck->Read<uint32_t>();
    LocatableController* controller = AppGame::Instance()->GetLocatableController(guid);
    if (add) {
        auto buff = std::make_shared<BuffDataInfo>();
        buff->FromPacket(*pck, "SMSG_SPELL_SYNC_BUFF_INFO");
        // A buff that does not resolve is dropped before it reaches the unit, so the model is not
        // raised for it either.
        if (!buff->IsResolvedOrWarn("HandleSpellSyncBuffInfo")) return kDone;
        // Must be worked out before the next line: std::move empties `buff`, and its spellID could
        // no longer be read through it.
        const bool raised = buff->spellID == SpellDef::FloatSpellId;
        unit->AddBuffDataInfo(key, std::move(buff), false);
        if (raised) controller->SetRaiseMesh(kRaisedModel);
        return kDone;
    }
    // The unit hands the removed buff back because its spell id decides whether the model is
    // lowered again. A null result leaves the model's height alone.
    Unit::BuffPtr removed = unit->RemoveBuffDataInfo(key);
    if (removed && removed->spellID == SpellDef::FloatSpellId) controller->SetRaiseMesh({0, 0, 0});
    return kDone;
}

SessionHandleStatus SpellCombatHandlers::HandleSpellSyncBuffTime(NetPacketPtr& pck) {
    Unit* unit = UnitWithController(pck->Read<ObjGUID>(), "HandleSpellSyncBuffTime");
    if (!unit) return kDone;
    const uint32_t key = pck->Read<uint32_t>();
    // Read only to step over the flag; without it the remaining time would be taken from the wrong
    // bytes.
    pck->Read<bool>();
    const uint64_t remaining =
        servervalue::MillisecondsWithinSpan(pck->Read<uint64_t>(), "SMSG_SPELL_SYNC_BUFF_TIME", "buff remaining time");
    unit->UpdateBuffTime(key, remaining);
    return kDone;
}

SessionHandleStatus SpellCombatHandlers::HandleSpellSyncBuffExtra(NetPacketPtr& pck) {
    Unit* unit = UnitWithController(pck->Read<ObjGUID>(), "HandleSpellSyncBuffExtra");
    if (!unit) return kDone;
    // The key is read before the call is entered, so the unit carries on with what follows it. The
    // layout of that remainder is up to UpdateBuffExtra and not known here.
    unit->UpdateBuffExtra(pck->Read<uint32_t>(), *pck);
    return kDone;
}

SessionHandleStatus SpellCombatHandlers::HandleChainAroundDamageAddEnemy(NetPacketPtr& pck) {
    const ObjGUID guid = pck->Read<ObjGUID>();
    Unit* unit = UnitWithController(guid, "HandleChainAroundDamageAddEnemy");
    if (!unit) return kDone;
    // Hands the packet over as HandleSpellSyncBuffExtra does, and adds the guid of the unit that
    // holds the buff.
    unit->UpdateChainBuffExtra(pck->Read<uint32_t>(), *pck, guid);
    return kDone;
}

// --- the cast stages (169 to 173) ---

namespace {

// Fields 1 to 11, common to every stage message and the stop.
struct StageFields {
    // The order of these members is the wire order. C++ initialises members as they are declared,
    // whatever the initialiser list says, so moving one here changes which bytes it is filled
    // from.
    ObjGUID caster;
    plaf::Vector3 pos, dir;
    uint64_t instGuid = 0;
    uint32_t spellId = 0, level = 0;
    ObjGUID target;
    plaf::Vector3 effPos, effDir;
    uint32_t sn = 0;
    int32_t flags = 0;

    // Constructing the struct consumes the packet up to and including the flags, so the caller's
    // next Read gets the first field that belongs to its own message.
    explicit StageFields(NetPacket& pck)
        : caster(pck.Read<ObjGUID>()), pos(pck.Read<plaf::Vector3>()), dir(pck.Read<plaf::Vector3>()),
          instGuid(pck.Read<uint64_t>()), spellId(pck.Read<uint32_t>()), level(pck.Read<uint32_t>()),
          target(pck.Read<ObjGUID>()), effPos(pck.Read<plaf::Vector3>()), effDir(pck.Read<plaf::Vector3>()),
          sn(pck.Read<uint32_t>()), flags(pck.Read<int32_t>()) {}
};

// Shared path of the four stage messages. They have the same layout, except that Chant carries one
// more float at the end.
SessionHandleStatus ShowStage(NetPacket& pck, SpellStageType stage) {
    const StageFields f(pck);
    const uint32_t animTime = pck.Read<uint32_t>();
    float attSpeed = 1.0f;
    if (stage == SpellStageType::Chant) {
        // A divisor of 0 or one that is not finite leaves the attack speed at 1.
        const float divisor = pck.Read<float>();
        // A divisor of 2 gives an attack speed of 0.5, and 0.5 gives 2. The last test catches tiny
        // divisors: 1e-40 is finite and not 0, but its inverse of 1e40 is beyond the range of a
        // float and becomes infinite, so the speed stays at 1.
        if (divisor != 0.0f && std::isfinite(divisor) && std::isfinite(1.0f / divisor)) attSpeed = 1.0f / divisor;
    }
    // The unit serves only as a test here; SetSpellData is given the guid and not the pointer.
    if (!UnitWithController(f.caster, "HandleSpellSyncStage")) return kDone;
    SpellExhibitionMgr::Instance().SetSpellData(f.caster, f.pos, f.dir, f.instGuid, f.spellId, f.level, f.target,
                                                f.effPos, f.effDir, f.sn, f.flags, animTime, stage, attSpeed);
    return kDone;
}

} // namespace

// This and the next three differ only in the stage they pass, and that stage also tells ShowStage
// which layout to read.
SessionHandleStatus SpellCombatHandlers::HandleSpellSyncChant(NetPacketPtr& pck) {
    return ShowStage(*pck, SpellStageType::Chant);
}
SessionHandleStatus SpellCombatHandlers::HandleSpellSyncChannel(NetPacketPtr& pck) {
    return ShowStage(*pck, SpellStageType::Channel);
}
SessionHandleStatus SpellCombatHandlers::HandleSpellSyncCast(NetPacketPtr& pck) {
    return ShowStage(*pck, SpellStageType::Cast);
}
SessionHandleStatus SpellCombatHandlers::HandleSpellSyncCleanup(NetPacketPtr& pck) {
    return ShowStage(*pck, SpellStageType::Cleanup);
}

// Cannot go through ShowStage: after the common fields comes a cancel byte and the interrupt
// reason, with no animation time.
SessionHandleStatus SpellCombatHandlers::HandleSpellSyncStop(NetPacketPtr& pck) {
    const StageFields f(*pck);
    // Read as a byte and compared, so any value other than 0 counts as canceled, 2 as well as 1.
    const bool isCanceled = pck->Read<uint8_t>() != 0;
    const auto interrupt = static_cast<SpellInterruptBy>(pck->Read<int32_t>());
    if (!UnitWithController(f.caster, "HandleSpellSyncStop")) return kDone;
    SpellExhibitionMgr::SpellStop(f.caster, f.pos, f.dir, f.instGuid, f.spellId, f.level, f.target, f.effPos, f.effDir,
                                  f.sn, f.flags, isCanceled, interrupt);
    return kDone;
}
