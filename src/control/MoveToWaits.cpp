// The hero's move-to routines: the resolution of a quest step into a target (with the
// navigation query), and the two teleport-path queries with their waits for the map change.
#include <memory>
#include <string>

#include "app/AppGame.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/hero/TeleportMessages.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/SystemRows.h"
#include "features/quests/QuestLog.h"
#include "hud/guides/TutorialComponent.h"
#include "net/GameSession.h"
#include "net/WaitRPCPacketResp.h"
#include "platform/Log.h"
#include "scene/streaming/SceneProxyManager.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/Unit.h"

namespace {

constexpr uint32_t kMoveToWaitsAnyObject = 0xFFFFFFFFu;
constexpr const char* kLittleGameForm = "tazo_LittleGameForm";
// global_value row whose u32Vals are [map id, map type, transmit id]: the map reached by that
// transmit when the server finds no path.
constexpr uint32_t kNoPathTransmitRow = 138;

// Waits until the RPC's wait object is done; a null wait is done at once.
plaf::WaitUntil RpcDone(const std::shared_ptr<WaitRPCPacketResp>& wait) {
    // The lambda holds its own shared pointer, which keeps the wait object alive until the reply.
    // Counting null as done keeps a request that was never sent from blocking the coroutine.
    return plaf::WaitUntil{[wait] { return !wait || wait->IsDone(); }};
}

// The reply body when the request succeeded; null after an error code or without a reply.
NetPacket* Reply(const std::shared_ptr<WaitRPCPacketResp>& wait) {
    // The body still belongs to the wait object, so the caller must keep `wait` while reading it.
    return wait && wait->info.err == 0 ? wait->pck.get() : nullptr;
}

// A body that cannot be read is logged and gives an empty result, on which the callers end the
// run.
std::optional<TeleportPathReply> ReadPath(NetPacket& body, uint16_t opcode) {
    std::string error;
    std::optional<TeleportPathReply> reply = TeleportPathReply::Read(body, error);
    if (!reply) plaf::Log::Error("Teleport path reply of opcode[" + std::to_string(opcode) + "] refused: " + error);
    return reply;
}

// Returns null without a session. RpcDone and Reply both accept that, so the run then ends without
// a special case.
template <class Request> std::shared_ptr<WaitRPCPacketResp> InvokeRequest(const Request& request) {
    GameSession* session = GameSession::Instance();
    if (!session) return nullptr;
    NetPacketPtr pck = NetPacket::New(Request::kOpcode);
    request.Write(*pck);
    return session->RPCInvokeAndDropNetPacket(std::move(pck));
}

template <class Request> std::shared_ptr<WaitRPCPacketResp> InvokeFor(uint32_t objID) {
    Request request;
    request.objID = objID;
    return InvokeRequest(request);
}

// The object type selects the request: type 12 with id 500 sends the SObjPt query for 500. Another
// type sends nothing and returns null, which ends the run in the caller.
std::shared_ptr<WaitRPCPacketResp> QueryPathBy(uint32_t objType, uint32_t objID) {
    switch (objType) {
    case 11: return InvokeFor<CMsgQueryTeleportPathNpcPt>(objID);
    case 12: return InvokeFor<CMsgQueryTeleportPathSObjPt>(objID);
    case 13: return InvokeFor<CMsgQueryTeleportPathFuncType>(objID);
    case 14: return InvokeFor<CMsgQueryTeleportPathFuncId>(objID);
    default: return nullptr;
    }
}

// The hero stands in the world on that map (the map type is not compared).
bool ArrivedOnMap(uint32_t mapId) {
    return GameState::Instance().MAPID() == mapId && Hero::Instance().IsAddToWorld();
}

// Holds back a move while the hero casts, is in a tutorial, is in a scene still loading or has the
// little game on top. A missing tutorial, streamer or main layer is no obstacle.
bool MustWaitBeforeMoving(HeroController& hero) {
    if (hero.IsCastingSpellOrFlag(true)) return true;
    if (TutorialComponent* tutorial = hero.m_TutorialComponent.Get(); tutorial && tutorial->IsInTutorial())
        return true;
    if (SceneProxyManager* streamer = SceneProxyManager::Instance(); streamer && streamer->IsPlayerInSceneProxyLoading())
        return true;
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    return main && main->IsTopmostFormByName(kLittleGameForm);
}

// The quest the run serves has no log any more (handed in or given up while the run waited
// for a reply or a map): the run is over.
bool QuestLogGone(const MoveToAction& action) {
    if (!action.LostQuestLog()) return false;
    plaf::Log::Info("Quest " + std::to_string(action.questLog.questTypeID) + ": its log is gone; the auto-way stops.");
    return true;
}

// The automatic play that a move-to action ends or pauses.
void SettleAutoPlay(HeroController& hero, const MoveToAction& action) {
    // This call comes first and already stops auto combat for a quest run, which is why such a run
    // returns next. For other runs it ends auto questing, and auto combat is settled below.
    hero.OnMoveToTaskStart(action);
    if (action.questLog) return;
    GameState& state = GameState::Instance();
    const AppGame* app = AppGame::Instance();
    // App auto control or a paused combat goes through PreasAutoCombat; only another running state
    // is stopped outright.
    if ((app && app->IsAutoControl()) || state.autoCombatState == GameState::Pause)
        state.PreasAutoCombat(false);
    else if (state.autoCombatState != GameState::None)
        state.StopAutoCombat();
}

} // namespace

// Turns an action into a run. A non-quest action is passed on directly; a quest action is first
// resolved into one of three steps, with a server query if its target is not known. The shared
// pointer is taken by value so that the action survives the waits.
plaf::Task HeroController::WaitExectueMoveToAction(std::shared_ptr<MoveToAction> action) {
    // Only runs without a quest wait for casts, tutorials and loading; a quest run goes on at
    // once.
    const bool servesQuest = static_cast<bool>(action->questLog);
    while (!servesQuest && MustWaitBeforeMoving(*this)) co_await plaf::EndOfFrame{};
    SettleAutoPlay(*this, *action);
    EndSpellCombo();
    if (!servesQuest) {
        AutoWayMoveToAction(std::move(action));
        co_return;
    }
    // The log is used below without a null test, so this check has to precede the lookup.
    if (QuestLogGone(*action)) co_return;
    QuestLog* log = action->QuestLogNow();

    enum class Step { Available, Finished, Condition } step;
    int8_t navIdx = 0;
    int condIdx = -1;
    const QuestPrototype* proto = action->questPrototype;
    // The fake test comes first, so a fake log takes the available step whatever IsFinished says.
    if (!log->IsFake() && log->IsFinished()) {
        step = Step::Finished;
        navIdx = QuestLog::GetNavIdx4Verifier(proto);
    } else if (log->IsFake()) {
        step = Step::Available;
        navIdx = QuestLog::GetNavIdx4Publisher(proto);
    } else {
        step = Step::Condition;
        condIdx = log->FindNextUnfinishedQuestCondition();
        // With every condition met there is nothing to run to.
        if (condIdx == -1) co_return;
        // The condition may lead to another quest, whose own run then replaces this one. The
        // comparison with `log` keeps a quest from restarting its own run again and again.
        if (QuestLog* final = log->GetFinalQuest4AutoAction(condIdx); final && final != log) {
            RunMoveToQuest(*final);
            co_return;
        }
        navIdx = QuestLog::GetNavIdx4Condition(proto, condIdx);
    }

    const QuestNavData* known = log->GetQuestNavData(navIdx);
    // A condition step accepts any stored entry. For the other two, an entry with the any-object
    // type 0xFFFFFFFF names no one to go to, so the server is asked even though an entry exists.
    const bool usable = known && (step == Step::Condition || known->objType != kMoveToWaitsAnyObject);
    if (!usable) {
        std::shared_ptr<WaitRPCPacketResp> wait = log->RPCQueryQuestNavigation(navIdx);
        plaf::WaitUntil done = RpcDone(wait);
        co_await done;
        if (QuestLogGone(*action)) co_return;
        // The earlier pointer may have died during the wait, so the log is looked up again after
        // the check.
        log = action->QuestLogNow();
        NetPacket* reply = Reply(wait);
        if (!reply) co_return;
        if (!log->LoadNavData(navIdx, *reply)) {
            plaf::Log::Error("Quest navigation reply of quest " + std::to_string(log->GetQuestTypeID()) +
                             " is short; the auto-way stops.");
            co_return;
        }
    }
    // The target is known from here on. condIdx is set only for a condition step, the one case
    // that uses it.
    switch (step) {
    case Step::Finished: ExecuteFinishedQuest(std::move(action), navIdx); break;
    case Step::Available: ExecuteAvailableQuest(std::move(action), navIdx); break;
    case Step::Condition: ExecuteQuestCondition(std::move(action), condIdx, navIdx); break;
    }
}

// Asks the server for a path to the target position. With a path the hero teleports or runs the
// hops; without one, a transmit may be requested, and the run starts over once the hero is on the
// target map.
plaf::Task HeroController::WaitExectueTeleportPath(std::shared_ptr<MoveToAction> action) {
    if (Hero::Instance().IsOutOfMove()) co_return;
    // A copy, as the action's own stage may change during the waits and the values are needed
    // after them.
    const QuestNavData target = action->questNavData;
    std::shared_ptr<WaitRPCPacketResp> wait = InvokeRequest(
        netmsg::Make<CMsgQueryTeleportPath>(static_cast<uint16_t>(target.instGuid.TID()),
                                            static_cast<uint16_t>(target.instGuid.MAPID()), target.tgtPos));
    plaf::WaitUntil done = RpcDone(wait);
    co_await done;
    if (QuestLogGone(*action)) co_return;
    NetPacket* body = Reply(wait);
    if (!body) co_return;
    std::optional<TeleportPathReply> path = ReadPath(*body, static_cast<uint16_t>(CMsgQueryTeleportPath::kOpcode));
    if (!path) co_return;

    GameState& state = GameState::Instance();
    if (path->found) {
        // The hero may have changed maps during the query; a path that does not belong to the
        // present map and type is dropped.
        if (path->mapId != state.MAPID() || path->mapType != state.TID()) co_return;
        action->questNavDataList.clear();
        // Stages are taken from the back, so the target goes in first. Hops [h1, h2] give [target,
        // h1, h2]: h2 is run first, then h1, then the target.
        action->questNavDataList.push_back(target);
        action->questNavDataList.insert(action->questNavDataList.end(), path->hops.begin(), path->hops.end());
        if (TryTeleport2MapWorld(*action)) {
            // After a teleport the action is planned with its full list, and its next stage is
            // left to be taken at the world entry.
            state.PlanMoveToAction(std::move(action));
        } else {
            // The stage is set before the pop, which destroys the element it is read from.
            action->SetStage(action->questNavDataList.back());
            action->questNavDataList.pop_back();
            state.RunMoveToAction(std::move(action));
        }
        co_return;
    }

    const DBMgr& db = DBMgr::Instance();
    // The row must have three values and match both map and type. With [700, 1, 42], a target on
    // map 700 of type 1 sends transmit 42.
    if (const GlobalValue* row = db.tblGlobalValue->GetEntry(kNoPathTransmitRow);
        row && row->u32Vals.size() >= 3 && row->u32Vals[0] == target.instGuid.MAPID() &&
        row->u32Vals[1] == target.instGuid.TID()) {
        if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(row->u32Vals[2], true);
    }
    if (Hero::Instance().IsFollowTeamMember()) {
        uint32_t transmitId = 0;
        // Several transmits may lead to the target map; the last one met in the table's order is
        // used.
        for (const auto& [id, row] : db.tblMapTransmit->GetHashTable())
            if (row.toMapId == target.instGuid.MAPID()) transmitId = row.Id;
        if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(transmitId, true);
    }
    while (!ArrivedOnMap(target.instGuid.MAPID())) co_await plaf::NextFrame{};
    // The wait for the map has no time limit, so the log is checked again before the run starts
    // over.
    if (QuestLogGone(*action)) co_return;
    RunMoveToAction(std::move(action));
}

// Like WaitExectueTeleportPath, but the target is an object, whose type selects the query. For an
// activity the reply only has to arrive: its content is not read, and the destination comes from
// the tables.
plaf::Task HeroController::WaitExectueTeleportPathEx(std::shared_ptr<MoveToAction> action) {
    const QuestNavData target = action->questNavData;
    std::shared_ptr<WaitRPCPacketResp> wait = QueryPathBy(target.objType, target.objID);
    plaf::WaitUntil done = RpcDone(wait);
    co_await done;
    if (QuestLogGone(*action)) co_return;
    NetPacket* body = Reply(wait);
    if (!body) co_return;

    GameState& state = GameState::Instance();
    if (!action->isActivityAutoWay) {
        // The opcode is taken from the wait object because the request differs by object type.
        std::optional<TeleportPathReply> path = ReadPath(*body, wait->RequestOpcode());
        if (!path || !path->found) co_return;
        // Empty hops end the run here, as no target is added to the list and back() needs an
        // element.
        if (path->mapId != state.MAPID() || path->mapType != state.TID() || path->hops.empty()) co_return;
        action->questNavDataList = std::move(path->hops);
        // Only a real quest may teleport here; other runs go through the hops on foot.
        const bool teleported =
            action->questLog && !action->questLog.IsFake() && TryTeleport2MapWorld(*action);
        // The first stage is taken off the list in both cases, so a planned action already has its
        // stage set.
        action->SetStage(action->questNavDataList.back());
        action->questNavDataList.pop_back();
        if (teleported)
            state.PlanMoveToAction(std::move(action));
        else
            state.RunMoveToAction(std::move(action));
        co_return;
    }

    const DBMgr& db = DBMgr::Instance();
    const activity_prototype* activity = nullptr;
    for (const auto& [id, row] : db.tblActivityPrototype->GetHashTable())
        if (row.npcID == target.objID) {
            // The loop variable is a reference, so this points into the table and stays valid
            // after the loop.
            activity = &row;
            break;
        }
    if (!activity) co_return;
    // The activity's mapID is a key into the transmit table and not a map id; the real map is the
    // row's toMapId.
    const MapTransmit* transmit = db.tblMapTransmit->GetEntry(activity->mapID);
    if (!transmit) co_return;
    const uint32_t npcID = target.objID;
    const bool isStaticObject = activity->isStaticobject;
    // A hero already on the map skips the teleport and its wait.
    if (state.MAPID() != transmit->toMapId) {
        const uint32_t destination = transmit->toMapId;
        if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(activity->mapID, true);
        while (!ArrivedOnMap(destination)) co_await plaf::NextFrame{};
    }
    // A new run is started from the id alone; the present action is not passed on and ends here.
    if (isStaticObject)
        RunMoveToStaticObject(npcID);
    else
        RunMoveToCreature(npcID);
}
