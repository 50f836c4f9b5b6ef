/*
 * Decodes world-event messages and passes each one on, either to a manager singleton or as a
 * posted event. Register puts the static handlers into the packet table, and from then on a
 * message reaches its handler through its opcode. The handlers keep no state of their own: what
 * lasts is held by the managers they call. The two world boss handlers share one filter, so
 * messages about another boss type are read and then dropped. A handler that returns gives
 * kHandled, also when it ignored the message.
 */
#include "handlers/WorldEventHandlers.h"

#include "app/ServerValue.h"
#include "control/hangup/OffLineOnHookMgr.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/FireDragonWarMgr.h"
#include "features/guild/SiegeWarMgr.h"
#include "handlers/HandlerSupport.h"

using handlers::kHandled;
using handlers::Post;

namespace {
// The boss type is looked up in the global values on each call and not cached here, so both world
// boss handlers follow the table's current value.
bool IsDragonInvasion(uint32_t bossType) {
    return bossType == DataRules::GetGlobalValueValue(global_value_Id::KillDragonType);
}
} // namespace

void WorldEventHandlers::Register(PacketHandlerTable& table) {
    using W = WorldEventHandlers;
    using Op = GAME_OPCODE;
    // The handlers are static, so plain function pointers are enough and no instance is bound. A
    // new handler needs a row here as well as its declaration.
    const std::pair<Op, SessionHandleStatus (*)(NetPacketPtr&)> methods[] = {
        {Op::SMSG_TRANSFER_SUCC, &W::HandleTransferSucc},
        {Op::SMSG_GAME_PALY_PROMPT, &W::HandleGamePalyPrompt},
        {Op::SMSG_MAGIC_MAKE_SURE_ENTRY, &W::HandleMagicMakeSureEntry},
        {Op::SMSG_REDUCE_PK_LEVEL_PROMPT, &W::HandleReducePkLevelPrompt},
        {Op::SMSG_WORLD_BOSS_INFO, &W::HandleWorldBossInfo},
        {Op::SMSG_WORLD_BOSS_FINISH, &W::HandleWorldBossFinish},
        {Op::SMSG_SPIDERHATACH_INFO, &W::HandleSpiderhatachInfo},
        {Op::SMSG_SPIDERHATACH_STOP, &W::HandleSpiderhatachStop},
        {Op::SMSG_OFFLINE_ESCROW_REWARDS, &W::HandleOfflineEscrowRewards},
        {Op::SMSG_OFFLINE_ESCROW_RESP, &W::HandleOfflineEscrowResp},
        {Op::SMSG_ANCIENT_BATTLE_FIELD_INFO, &W::HandleAncientBattleFieldInfo},
    };
    for (const auto& [opcode, method] : methods) table.Register(opcode, method);
}

SessionHandleStatus WorldEventHandlers::HandleTransferSucc(NetPacketPtr& pck) {
    // Separate statements fix the order of the reads. Inside the Post call the player argument and
    // the payload could be evaluated in either order, and the two fields would then be swapped on
    // the wire.
    const auto player = pck->Read<ObjGUID>();
    const auto transferNum = pck->Read<uint32_t>();
    Post(MPETypes::PLAYER_TRANSFER_SUCC, {transferNum}, player);
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleGamePalyPrompt(NetPacketPtr& pck) {
    ActivityMgr::Instance().GetActivityTipsData(*pck);
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleMagicMakeSureEntry(NetPacketPtr& pck) {
    SiegeWarMgr::Instance().SureEnter(pck->Read<uint64_t>());
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleReducePkLevelPrompt(NetPacketPtr&) {
    Post(MPETypes::REDUCE_PK_LEVEL_SUCCESS);
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleWorldBossInfo(NetPacketPtr& pck) {
    auto [bossType, maps] = FireDragonWarMgr::ReadMapList(*pck);
    if (!IsDragonInvasion(bossType)) return kHandled;
    FireDragonWarMgr& dragons = FireDragonWarMgr::instance();
    // The list is moved into the manager, so maps must not be used below this line.
    dragons.SetDragonFireMapList(std::move(maps));
    dragons.ResetDragonFireRunState();
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleWorldBossFinish(NetPacketPtr& pck) {
    const auto mapId = pck->Read<uint32_t>();
    const auto bossType = pck->Read<uint32_t>();
    const auto subType = pck->Read<uint32_t>();
    // The identifiers change order here: the wire has map, boss type, sub-type, while the manager
    // takes the map and the sub-type.
    if (IsDragonInvasion(bossType)) FireDragonWarMgr::instance().OnDragonFireEnd(mapId, subType);
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleSpiderhatachInfo(NetPacketPtr& pck) {
    const auto stage = pck->Read<uint32_t>();
    const auto count = pck->Read<uint32_t>();
    // The condition keeps the later reads aligned. With stage 1 the fields are stage, count,
    // total, time, waiting; with stage 3 time follows count directly, and an unconditional read
    // would take the first four bytes of time as the total.
    const uint32_t total = stage == 1 || stage == 2 ? pck->Read<uint32_t>() : 1;
    const auto time = pck->Read<uint64_t>();
    const auto waiting = pck->Read<bool>();
    Post(MPETypes::MainWindowRefreshTask, {kTaskPanelSpiderHatch});
    // Listeners get five values whatever the stage, because an absent total is filled in as 1;
    // their positions stay fixed.
    Post(MPETypes::OnSpiderHatachInfoChanged, {stage, count, total, time, waiting});
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleSpiderhatachStop(NetPacketPtr& pck) {
    Post(MPETypes::OnSpiderHatachEnd, {pck->Read<uint32_t>()});
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleOfflineEscrowRewards(NetPacketPtr& pck) {
    // The whole packet is handed over and the manager reads the body itself, unlike the response
    // below, whose single flag is read here.
    OffLineOnHookMgr::Instance().HandlerOfflineEscrowRewards(*pck);
    return kHandled;
}

SessionHandleStatus WorldEventHandlers::HandleOfflineEscrowResp(NetPacketPtr& pck) {
    OffLineOnHookMgr::Instance().HandleOfflineEscrowResp(pck->Read<bool>());
    return kHandled;
}

// The seconds left, kept within what a TimeSpan holds: the panel counts down to now plus them.
SessionHandleStatus WorldEventHandlers::HandleAncientBattleFieldInfo(NetPacketPtr& pck) {
    // The limit is applied before the event is posted, so listeners receive the bounded number and
    // not the raw one from the wire.
    const uint64_t secondsLeft =
        servervalue::SecondsWithinSpan(pck->Read<uint64_t>(), "SMSG_ANCIENT_BATTLE_FIELD_INFO", "seconds left");
    Post(MPETypes::ANCIENT_BATTLE_FIELD_START, {secondsLeft});
    return kHandled;
}
