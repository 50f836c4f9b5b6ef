// The guild requests and the guild, siege-war and trade answers of the local player.
#include "net/GameSession.h"

#include <string>

#include "net/GameSessionHooks.h"
#include "net/GuildMessages.h"
#include "net/GuildTradeMessages.h"
#include "platform/Log.h"

// The local player's answer to a guild invitation. A refusal is sent as well, with agreed false,
// so call this for both choices.
void GameSession::SendRespInviteGang(uint32_t playerId, uint32_t gangId, bool agreed) {
    SendMessage(netmsg::Make<CMsgGuildInviteResp>(playerId, gangId, agreed));
}

void GameSession::SendUnionResp(uint32_t gangId, uint32_t targetId, bool agreed) {
    SendMessage(netmsg::Make<CMsgGuildUnionResp>(gangId, targetId, agreed));
}

void GameSession::SendGetSiegeWarGuildName(uint32_t guildId) {
    SendMessage(netmsg::Make<CMsgSiegeWarGuildGetName>(guildId));
}

// Answers a request of the server's by its sn through RPCReply, not as a message through
// SendMessage. The caller must therefore keep the sn of the request until the player has chosen.
// Both choices go out this way, and SendReplyTrade is this same answer under the trade's name.
void GameSession::SendAcceptAnswer(uint64_t sn, bool accept) {
    RPCAcceptAnswer answer;
    answer.accept = accept;
    RPCReply(answer, sn, 0, true);
}

void GameSession::SendReplyTrade(uint64_t sn, bool accept) { SendAcceptAnswer(sn, accept); }

// ---- the trade and duel requests

void GameSession::SendTradeItemRefresh(int64_t gold, const std::vector<TradeStack>& stacks) {
    CMsgTransactionItemRefresh request;
    request.gold = gold;
    for (const TradeStack& stack : stacks) {
        TradeOfferEntry entry;
        entry.slot = stack.slot;
        entry.count = stack.count;
        entry.containerType = stack.containerType;
        request.entries.push_back(entry);
    }
    SendMessage(request);
}

// Builds the lock from the caller's gold and stacks, not from what SendTradeItemRefresh last sent;
// nothing here compares the two. The caller must pass the same offer to both if they are to agree.
void GameSession::SendLockingTrade(int64_t gold, const std::vector<TradeStack>& stacks) {
    CMsgLockingTransaction request;
    request.gold = gold;
    for (const TradeStack& stack : stacks) {
        TradeLockEntry entry;
        entry.slot = stack.slot;
        // The lock entry takes its count through u32, while the refresh entry is given the stack's
        // count without a cast.
        entry.count = static_cast<uint32_t>(stack.count);
        entry.containerType = stack.containerType;
        request.entries.push_back(entry);
    }
    SendMessage(request);
}

void GameSession::SendCancelLockingTrade() { SendMessage(CMsgCancelLockingTransaction{}); }

void GameSession::SendDetermineTrade() { SendMessage(CMsgDetermineTransaction{}); }

// Asks for a trade and passes the i32 result of the reply to the AnswerTradeApply slot. The target
// is captured by value because the reply comes after this method has returned, and the slot needs
// to know whom the result is about.
void GameSession::SendApplyTrade(ObjGUID target) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgApplyTransaction>(target)), [target](NetBuffer& body, bool) {
        // A body under four bytes cannot hold the i32, so it is logged and dropped before the
        // read. The slot is then not called, and neither of its outcomes, the closing of the
        // windows or the keeping of the partner, takes place.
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
    SendMessage(netmsg::Make<CMsgDuelRequest>(target));
}

void GameSession::SendCancelSoloPK(ObjGUID target) {
    SendMessage(netmsg::Make<CMsgDuelCancel>(target));
}

// Reports one bool for the whole exchange. An error, a reply that is too short and a non-zero
// result all come out as false, so onOutcome cannot tell them apart.
void GameSession::SendApplyDuelField(ObjGUID target, std::function<void(bool)> onOutcome) {
    const auto request = netmsg::Make<CMsgApplyDuelField>(target);
    AsyncRPCInvoke(PackMessage(request), [onOutcome = std::move(onOutcome)](NetBuffer& body, int32_t err, bool) {
        // The order of the tests matters: the body is read only once err is 0 and four bytes are
        // known to be there. With err 0, a u32 of 0 gives true and a u32 of 5 gives false; a
        // two-byte body gives false without a read.
        const bool sent = err == 0 && body.ReadableSize() >= static_cast<int>(sizeof(uint32_t)) && body.Read<uint32_t>() == 0;
        if (onOutcome) onOutcome(sent);
    });
}

// ---- the guild requests

void GameSession::SendCreateGang(ObjGUID npcGuid, const std::string& name, const std::vector<uint8_t>& flag) {
    // netmsg::Bytes wraps the flag so that Make takes the vector as raw bytes, beside the guid and
    // the name.
    SendMessage(netmsg::Make<CMsgGuildCreate>(npcGuid, name, netmsg::Bytes(flag)));
}

void GameSession::SendGangRename(const std::string& name) {
    SendMessage(netmsg::Make<CMsgGuildRename>(name));
}

void GameSession::SendInviteGang(uint32_t playerId) {
    SendMessage(netmsg::Make<CMsgGuildInvite>(playerId));
}

// Unlike SendRespInviteGang, which answers an invitation to the local player, this one answers
// another player's application, so it names that player and two guild ids.
void GameSession::SendGangApplyResp(uint32_t guildId, uint32_t tgtGuildId, uint32_t playerId, bool isAgree) {
    SendMessage(netmsg::Make<CMsgGuildApplyResp>(guildId, tgtGuildId, playerId, isAgree));
}

void GameSession::SendLeaveGang(uint32_t guildId) {
    SendMessage(netmsg::Make<CMsgGuildLeave>(guildId));
}

void GameSession::SendKickFromGang(uint32_t guildId, uint32_t tgtPlayerId) {
    SendMessage(netmsg::Make<CMsgGuildKick>(guildId, tgtPlayerId));
}

// The post is a signed byte and goes out as given; no range is checked here.
void GameSession::SendGangRise(uint32_t guildId, uint32_t playerId, int8_t post) {
    SendMessage(netmsg::Make<CMsgGuildRise>(guildId, playerId, post));
}

void GameSession::SendGangTransfer(uint32_t playerId) {
    SendMessage(netmsg::Make<CMsgGuildTransfer>(playerId));
}

void GameSession::SendDisBandGang(uint32_t guildId) {
    SendMessage(netmsg::Make<CMsgGuildDisband>(guildId));
}

void GameSession::SendChangeGangNotice(uint32_t guildId, const std::string& notice) {
    SendMessage(netmsg::Make<CMsgGuildChangeNotice>(guildId, notice));
}

void GameSession::SendChangeJoinSettings(uint32_t guildId, uint32_t lvReq, bool isAuto) {
    SendMessage(netmsg::Make<CMsgGuildChangeAutoJoin>(guildId, lvReq, isAuto));
}

void GameSession::SendCancelGangApply(uint32_t guildId) {
    SendMessage(netmsg::Make<CMsgGuildApplyCancel>(guildId));
}

void GameSession::SendSearchGang(const std::string& name) {
    SendMessage(netmsg::Make<CMsgGuildSearch>(name));
}

// Asks for one stretch of the list: start 20 with count 10 asks for ten guilds from position 20.
// The answer does not come back through this call, which takes no callback.
void GameSession::SendGetGangList(uint32_t start, uint32_t count) {
    SendMessage(netmsg::Make<CMsgGuildGetList>(start, count));
}

void GameSession::SendGetOneGangMember(uint32_t guildId, uint32_t playerId) {
    SendMessage(netmsg::Make<CMsgGuildGetOneMember>(guildId, playerId));
}

// Opens the exchange that SendUnionResp answers. The own guild comes first and the other second,
// as in SendHostile and SendSocialRemove; swapped ids would still compile, since both are u32.
void GameSession::SendUnion(uint32_t gangId, uint32_t targetGangId) {
    SendMessage(netmsg::Make<CMsgGuildUnion>(gangId, targetGangId));
}

void GameSession::SendHostile(uint32_t gangId, uint32_t targetGangId) {
    SendMessage(netmsg::Make<CMsgGuildHostile>(gangId, targetGangId));
}

void GameSession::SendSocialRemove(uint32_t gangId, uint32_t targetGangId) {
    SendMessage(netmsg::Make<CMsgGuildSocialRemove>(gangId, targetGangId));
}

void GameSession::SendEnterHome(ObjGUID npcGuid) {
    SendMessage(netmsg::Make<CMsgGuildEnterHome>(npcGuid));
}

void GameSession::SendRPCgetallWarehouse() {
    const uint32_t guildId = AskHook<uint32_t>(GameSessionHooks::Get().OwnGuildId, 0u);
    // Id 0 means no guild, and it is also what AskHook gives while the OwnGuildId slot is empty.
    // In both cases no request leaves and the stored list stays as it was.
    if (guildId == 0) return;
    // The checked call deals with the result first, so the slot's reader starts at the member
    // count and need not read a result itself.
    AsyncRPCInvokeAndCheck(PackMessage(netmsg::Make<CMsgGetAllWarehouse>(guildId)),
                           [](NetBuffer& body, bool) { RunHook(GameSessionHooks::Get().ReadAllWarehouseMembers, body); });
}

// ---- the camps

void GameSession::SendJoinCamp(ObjGUID npc, std::function<void()> onDone) {
    // onDone is meant for a join that the server has confirmed, which is why this goes through the
    // checked call. It may be empty, and the rest of the reply body is not read.
    const auto request = netmsg::Make<CMsgJoinCamp>(npc);
    AsyncRPCInvokeAndCheck(PackMessage(request), [onDone = std::move(onDone)](NetBuffer&, bool) {
        if (onDone) onDone();
    });
}

// Works as SendJoinCamp does: onDone runs from the checked reply, not when this method returns.
void GameSession::SendQuitCamp(ObjGUID npc, std::function<void()> onDone) {
    const auto request = netmsg::Make<CMsgQuitCamp>(npc);
    AsyncRPCInvokeAndCheck(PackMessage(request), [onDone = std::move(onDone)](NetBuffer&, bool) {
        if (onDone) onDone();
    });
}

void GameSession::SendGetCampRankInfo(uint32_t campType) {
    SendMessage(netmsg::Make<CMsgGetCampRankInfo>(campType));
}
