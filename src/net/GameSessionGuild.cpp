// The guild requests and the guild, siege-war and trade answers of the local player.
#include "net/GameSession.h"

#include <string>

#include "net/GameSessionHooks.h"
#include "net/GuildMessages.h"
#include "net/GuildTradeMessages.h"
#include "platform/Log.h"

void GameSession::SendRespInviteGang(uint32_t playerId, uint32_t gangId, bool agreed) {
    CMsgGuildInviteResp request;
    request.playerId = playerId;
    request.gangId = gangId;
    request.agreed = agreed;
    SendMessage(request);
}

void GameSession::SendUnionResp(uint32_t gangId, uint32_t targetId, bool agreed) {
    CMsgGuildUnionResp request;
    request.gangId = gangId;
    request.targetId = targetId;
    request.agreed = agreed;
    SendMessage(request);
}

void GameSession::SendGetSiegeWarGuildName(uint32_t guildId) {
    CMsgSiegeWarGuildGetName request;
    request.guildId = guildId;
    SendMessage(request);
}

void GameSession::SendAcceptAnswer(uint64_t sn, bool accept) {
    RPCAcceptAnswer answer;
    answer.accept = accept;
    RPCReply(answer, sn, 0, true);
}

void GameSession::SendReplyTrade(uint64_t sn, bool accept) { SendAcceptAnswer(sn, accept); }

// ---- the trade and duel requests

void GameSession::SendApplyTrade(ObjGUID target) {
    CMsgApplyTransaction request;
    request.target = target;
    AsyncRPCInvoke(PackMessage(request), [target](NetBuffer& body, bool) {
        if (body.ReadableSize() < static_cast<int>(sizeof(int32_t))) {
            plaf::Log::Error("RPC reply of opcode[" + std::to_string(static_cast<int>(CMsgApplyTransaction::kOpcode)) + "] has no result.");
            return;
        }
        const int32_t result = body.Read<int32_t>();
        GameSessionHooks::Get().AnswerTradeApply(target, result);
    });
}

void GameSession::SendCancleTrade() { SendMessage(CMsgCancelTransaction{}); }

void GameSession::SendSoloPK(ObjGUID target) {
    CMsgDuelRequest request;
    request.target = target;
    SendMessage(request);
}

void GameSession::SendCancelSoloPK(ObjGUID target) {
    CMsgDuelCancel request;
    request.target = target;
    SendMessage(request);
}

void GameSession::SendApplyDuelField(ObjGUID target, std::function<void(bool)> onOutcome) {
    CMsgApplyDuelField request;
    request.target = target;
    AsyncRPCInvoke(PackMessage(request), [onOutcome = std::move(onOutcome)](NetBuffer& body, int32_t err, bool) {
        const bool sent = err == 0 && body.ReadableSize() >= static_cast<int>(sizeof(uint32_t)) && body.Read<uint32_t>() == 0;
        if (onOutcome) onOutcome(sent);
    });
}

// ---- the guild requests

void GameSession::SendCreateGang(ObjGUID npcGuid, const std::string& name, const std::vector<uint8_t>& flag) {
    CMsgGuildCreate request;
    request.npcGuid = npcGuid;
    request.name = name;
    request.flag = netmsg::Bytes(flag);
    SendMessage(request);
}

void GameSession::SendGangRename(const std::string& name) {
    CMsgGuildRename request;
    request.name = name;
    SendMessage(request);
}

void GameSession::SendInviteGang(uint32_t playerId) {
    CMsgGuildInvite request;
    request.playerId = playerId;
    SendMessage(request);
}

void GameSession::SendGangApplyResp(uint32_t guildId, uint32_t tgtGuildId, uint32_t playerId, bool isAgree) {
    CMsgGuildApplyResp request;
    request.guildId = guildId;
    request.tgtGuildId = tgtGuildId;
    request.playerId = playerId;
    request.agreed = isAgree;
    SendMessage(request);
}

void GameSession::SendLeaveGang(uint32_t guildId) {
    CMsgGuildLeave request;
    request.guildId = guildId;
    SendMessage(request);
}

void GameSession::SendKickFromGang(uint32_t guildId, uint32_t tgtPlayerId) {
    CMsgGuildKick request;
    request.guildId = guildId;
    request.playerId = tgtPlayerId;
    SendMessage(request);
}

void GameSession::SendGangRise(uint32_t guildId, uint32_t playerId, int8_t post) {
    CMsgGuildRise request;
    request.guildId = guildId;
    request.playerId = playerId;
    request.post = post;
    SendMessage(request);
}

void GameSession::SendGangTransfer(uint32_t playerId) {
    CMsgGuildTransfer request;
    request.playerId = playerId;
    SendMessage(request);
}

void GameSession::SendDisBandGang(uint32_t guildId) {
    CMsgGuildDisband request;
    request.guildId = guildId;
    SendMessage(request);
}

void GameSession::SendChangeGangNotice(uint32_t guildId, const std::string& notice) {
    CMsgGuildChangeNotice request;
    request.guildId = guildId;
    request.notice = notice;
    SendMessage(request);
}

void GameSession::SendChangeJoinSettings(uint32_t guildId, uint32_t lvReq, bool isAuto) {
    CMsgGuildChangeAutoJoin request;
    request.guildId = guildId;
    request.lvReq = lvReq;
    request.isAuto = isAuto;
    SendMessage(request);
}

void GameSession::SendCancelGangApply(uint32_t guildId) {
    CMsgGuildApplyCancel request;
    request.guildId = guildId;
    SendMessage(request);
}

void GameSession::SendSearchGang(const std::string& name) {
    CMsgGuildSearch request;
    request.name = name;
    SendMessage(request);
}

void GameSession::SendGetGangList(uint32_t start, uint32_t count) {
    CMsgGuildGetList request;
    request.start = start;
    request.count = count;
    SendMessage(request);
}

void GameSession::SendGetOneGangMember(uint32_t guildId, uint32_t playerId) {
    CMsgGuildGetOneMember request;
    request.guildId = guildId;
    request.playerId = playerId;
    SendMessage(request);
}

namespace {
// 273, 277 and 279 share their body: the own guild and the other guild.
template <class Request> Request GuildPair(uint32_t gangId, uint32_t targetGangId) {
    Request request;
    request.guildId = gangId;
    request.targetGuildId = targetGangId;
    return request;
}
} // namespace

void GameSession::SendUnion(uint32_t gangId, uint32_t targetGangId) {
    SendMessage(GuildPair<CMsgGuildUnion>(gangId, targetGangId));
}

void GameSession::SendHostile(uint32_t gangId, uint32_t targetGangId) {
    SendMessage(GuildPair<CMsgGuildHostile>(gangId, targetGangId));
}

void GameSession::SendSocialRemove(uint32_t gangId, uint32_t targetGangId) {
    SendMessage(GuildPair<CMsgGuildSocialRemove>(gangId, targetGangId));
}

void GameSession::SendEnterHome(ObjGUID npcGuid) {
    CMsgGuildEnterHome request;
    request.npcGuid = npcGuid;
    SendMessage(request);
}

void GameSession::SendRPCgetallWarehouse() {
    const uint32_t guildId = AskHook<uint32_t>(GameSessionHooks::Get().OwnGuildId, 0u);
    if (guildId == 0) return;
    CMsgGetAllWarehouse request;
    request.guildId = guildId;
    AsyncRPCInvokeAndCheck(PackMessage(request),
                           [](NetBuffer& body, bool) { RunHook(GameSessionHooks::Get().ReadAllWarehouseMembers, body); });
}

// ---- the camps

namespace {
template <class Request>
NetPacketPtr PackCampRequest(ObjGUID npc) {
    Request request;
    request.npcGuid = npc;
    return RPCSession::PackMessage(request);
}
} // namespace

void GameSession::SendJoinCamp(ObjGUID npc, std::function<void()> onDone) {
    AsyncRPCInvokeAndCheck(PackCampRequest<CMsgJoinCamp>(npc), [onDone = std::move(onDone)](NetBuffer&, bool) {
        if (onDone) onDone();
    });
}

void GameSession::SendQuitCamp(ObjGUID npc, std::function<void()> onDone) {
    AsyncRPCInvokeAndCheck(PackCampRequest<CMsgQuitCamp>(npc), [onDone = std::move(onDone)](NetBuffer&, bool) {
        if (onDone) onDone();
    });
}

void GameSession::SendGetCampRankInfo(uint32_t campType) {
    CMsgGetCampRankInfo request;
    request.campType = campType;
    SendMessage(request);
}
