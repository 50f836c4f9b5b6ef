// The guild, siege-war and trade answers of the local player.
#include "net/GameSession.h"
#include "net/GuildTradeMessages.h"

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
