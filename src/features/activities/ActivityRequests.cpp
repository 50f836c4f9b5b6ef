/*
 * Builds the outgoing messages for activities, rankings, arena, maze, refine tower and world boss,
 * and hands them to the current game session. Requests that expect an answer are packed and
 * invoked as RPCs with the caller's callback, while the rest are sent with no result reported
 * back. The functions keep no state and check no arguments, so limits and ids are the caller's
 * concern. Without a session a call does nothing: the message is dropped, not queued, and the
 * callback is never run.
 */
#include "features/activities/ActivityRequests.h"

#include <utility>

#include "features/activities/ActivityMessages.h"
#include "net/GameSession.h"
#include "net/GameSessionHooks.h"

namespace ActivityRequests {

namespace {

// As the callback may never run, a caller mustn't lock a window or set a waiting flag that only
// the callback clears. Takes the Reply form alone; requests with another callback form call the
// session themselves.
template <class Message> void Invoke(const Message& message, Reply cb) {
    if (GameSession* session = GameSession::Instance()) session->AsyncRPCInvoke(RPCSession::PackMessage(message), std::move(cb));
}

// Returns nothing, so a caller can't tell a sent message from one dropped for want of a session.
template <class Message> void Send(const Message& message) {
    if (GameSession* session = GameSession::Instance()) session->SendMessage(message);
}

// For messages whose one field to fill is `id`. The message type can't be deduced from the
// argument, so each call must name it.
template <class Message> Message WithId(uint32_t id) {
    Message message;
    message.id = id;
    return message;
}

// The shared path of the entrances opened through an NPC: the raw 64-bit guid is wrapped as an
// ObjGUID, and the named message type alone decides which activity is joined.
template <class Message> void Join(uint64_t npcGuid) {
    Message message;
    message.npcGuid = ObjGUID(npcGuid);
    Send(message);
}

} // namespace

void SendGetAllActivityInfo(Reply cb) { Invoke(CMsgActivityGetAll{}, std::move(cb)); }
void SendVipServiceGetAll(Reply cb) { Invoke(CMsgVipServiceGetAll{}, std::move(cb)); }
void SendGetOneVipService(uint32_t type, Reply cb) { Invoke(WithId<CMsgVipServiceGetOne>(type), std::move(cb)); }

void SendBuyVipService(uint32_t type, uint8_t costType, Reply cb) {
    Invoke(netmsg::Make<CMsgVipServiceBuy>(type, costType), std::move(cb));
}

void SendReceiveLivenessPrize(uint32_t liveness, Reply cb) {
    Invoke(netmsg::Make<CMsgActivityReceiveLivenessPrize>(liveness), std::move(cb));
}

void SendWipeOut(uint32_t activityId, Reply cb) { Invoke(WithId<CMsgActivityWipeOut>(activityId), std::move(cb)); }

void SendFindResource(uint32_t activityId, uint8_t type, Reply cb) {
    Invoke(netmsg::Make<CMsgActivityFindResource>(activityId, type), std::move(cb));
}

void SendUnlockButler(uint32_t id, uint8_t type, Reply cb) {
    Invoke(netmsg::Make<CMsgActivityUnlockButler>(id, type), std::move(cb));
}

// The callback has no error code, so it isn't a Reply and can't go through Invoke. Its signature
// selects the matching AsyncRPCInvoke.
void SendGetOneActivity(uint32_t id, std::function<void(NetBuffer& reply, bool eof)> cb) {
    if (GameSession* session = GameSession::Instance())
        session->AsyncRPCInvoke(RPCSession::PackMessage(WithId<CMsgActivityGetOne>(id)), std::move(cb));
}

// Both the start and the end of a talk go through here, told apart by `isTalking`.
void SendSyncNpcTalkStatus(uint64_t npcGuid, bool isTalking) {
    CMsgSyncTalkStatus message;
    message.npcId = ObjGUID(npcGuid);
    message.isTalking = isTalking;
    Send(message);
}

void SendDemonSquareJoin(uint64_t npcGuid) { Join<CMsgDemonSquareJoin>(npcGuid); }
void SendBloodyCastleJoin(uint64_t npcGuid) { Join<CMsgBloodyCastleJoin>(npcGuid); }
void SendPhantomTempleJoin(uint64_t npcGuid) { Join<CMsgPhantomTempleJoin>(npcGuid); }
void SendSoulSquareJoin(uint64_t npcGuid) { Join<CMsgSoulSquareJoin>(npcGuid); }
void SendImperialFortressJoin(uint64_t npcGuid) { Join<CMsgImperialFortressJoin>(npcGuid); }
void SendExitRedFortress() { Send(CMsgRedFortressLeave{}); }
// Takes a quest id, not an NPC guid, so it can't use Join.
void SendFakeDemonSquareJoin(uint32_t questId) {
    Send(netmsg::Make<CMsgFakeDemonSquareJoin>(questId));
}
void SendFakeDemonSquareQuit() { Send(CMsgFakeDemonSquareQuit{}); }

void SendRankingListData(uint8_t rank, int32_t index, int32_t count) {
    Send(netmsg::Make<CMsgRankGetPlayerList>(rank, index, count));
}

void SendRankGetPlayerList(uint8_t subType, uint32_t startIndex, uint32_t getCountMax) {
    // The message holds signed numbers, so an index or count must stay at or below 2147483647 to
    // keep its value; 4294967295 would go out as -1.
    SendRankingListData(subType, static_cast<int32_t>(startIndex), static_cast<int32_t>(getCountMax));
}

void SendRankGetGuildList(uint8_t subType, uint32_t startIndex, uint32_t getCountMax) {
    // The player's own guild id goes out with the request, looked up at the moment of sending,
    // with 0 as the fallback.
    Send(netmsg::Make<CMsgRankGetGuildList>(AskHook(GameSessionHooks::Get().OwnGuildId, uint32_t{0}), subType,
                                            startIndex, getCountMax));
}

void SendRPCRankingListPlayerData(uint32_t playerId, Reply cb) {
    Invoke(netmsg::Make<CMsgGetOtherPlayerInfo>(playerId), std::move(cb));
}

void SendArenaRefreshOpponents() { Send(CMsgArenaRefreshOpponents{}); }
void SendArenaQueryOpponents() { Send(CMsgArenaQueryOpponents{}); }

// The opponent is named by the time of the logged battle, in 64 bits; don't narrow it. A plain
// challenge names a rank instead.
void SendArenaRevengeOpponent(int64_t battleTime) {
    Send(netmsg::Make<CMsgArenaRevengeOpponent>(battleTime));
}

void SendArenaChallengeOpponent(uint32_t rankVal) {
    Send(netmsg::Make<CMsgArenaChallengeOpponent>(rankVal));
}

void SendArenaQueryBattleLogs() { Send(CMsgArenaQueryBattleLogs{}); }
void SendArenaQueryGlories() { Send(CMsgArenaQueryGlories{}); }
// Unlike the arena sends above, this status query and the two award draws are RPCs, so their
// outcome comes back to the caller's callback.
void SendDrawRewardStatus(Reply cb) { Invoke(CMsgArenaDrawStatus{}, std::move(cb)); }
void SendGetArenaDailyAwards(Reply cb) { Invoke(CMsgArenaDrawDayAwards{}, std::move(cb)); }
void SendGetArenaWeekAwards(Reply cb) { Invoke(CMsgArenaDrawWeekAwards{}, std::move(cb)); }

void SendGetAchievementAwards(uint32_t achievementId, Reply cb) {
    Invoke(netmsg::Make<CMsgGetAchievementAwards>(achievementId), std::move(cb));
}

void SendMazeJoin(uint32_t layer) {
    Send(netmsg::Make<CMsgMazeJoin>(layer));
}

void SendMazeGetPlayerCount(uint32_t layer, Body cb) {
    CMsgMazeGetPlayerCount message;
    message.layer = layer;
    // The one request here that goes through AsyncRPCInvokeAndCheck. Its callback is a Body, not a
    // Reply, so Invoke can't carry it.
    if (GameSession* session = GameSession::Instance())
        session->AsyncRPCInvokeAndCheck(RPCSession::PackMessage(message), std::move(cb));
}

void SendRefineTowerJoin(uint64_t npcGuid) { Join<CMsgRefineTowerJoin>(npcGuid); }

// Also takes a Body, but through the plain AsyncRPCInvoke.
void SendGetRefineTowerInfo(Body cb) {
    if (GameSession* session = GameSession::Instance())
        session->AsyncRPCInvoke(RPCSession::PackMessage(CMsgGetRefineTowerInfo{}), std::move(cb));
}

void SendRefineTeleportToNext() { Send(CMsgRefineTeleportToNext{}); }

void SendWolfSoulGetPoint(Reply cb) { Invoke(CMsgWolfSpirtSortressGetPoint{}, std::move(cb)); }

void SendGetWorldBossInfo(uint32_t kind, Body cb) {
    CMsgGetWorldBossInfo message;
    message.kind = kind;
    // The message is packed before the call returns, so the local may go out of scope while the
    // answer is pending.
    if (GameSession* session = GameSession::Instance())
        session->AsyncRPCInvoke(RPCSession::PackMessage(message), std::move(cb));
}

} // namespace ActivityRequests
