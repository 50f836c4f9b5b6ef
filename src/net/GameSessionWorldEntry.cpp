// The requests the local player sends as it enters the world.
#include "net/GameSession.h"

#include "net/GameSessionHooks.h"
#include "net/WorldEntryMessages.h"

namespace {

uint32_t OwnGuildId() { return AskHook<uint32_t>(GameSessionHooks::Get().OwnGuildId, 0u); }

} // namespace

void GameSession::SendGetHeroAttributes() { SendMessage(CMsgQueryAttributes{}); }

void GameSession::SendRPCGetAchievementInfo() {
    AsyncRPCInvoke(PackMessage(CMsgGetAchievementInfo{}), [](NetBuffer& reply, int32_t err, bool) {
        if (err != 0) return;
        RunHook(GameSessionHooks::Get().ReadAchievementInfo, reply);
    });
}

void GameSession::SendOperatingGetList(int32_t actGroup) {
    CMsgOperatingGetList request;
    request.actGroup = actGroup;
    SendMessage(request);
}

void GameSession::SendGetGangApplyMember(uint32_t gangId) {
    CMsgGuildGetApply request;
    request.guildId = gangId;
    SendMessage(request);
}

void GameSession::SendGetSelfGangInfo(uint32_t gangId) {
    CMsgGuildGetInfo request;
    request.guildId = gangId;
    SendMessage(request);
}

void GameSession::SendGetGangMember(uint32_t gangId) {
    CMsgGuildGetMember request;
    request.guildId = gangId;
    SendMessage(request);
}

void GameSession::SendGETApplyBanklimit() {
    CMsgGetApplyBanklimit request;
    request.guildId = OwnGuildId();
    SendMessage(request);
}

void GameSession::SendReqMailCountAll() {
    RunHook(GameSessionHooks::Get().ResetNewMailCount);
    SendMessage(CMsgReqMailCountAll{});
}

void GameSession::SendGetGuildSkillInfo(std::function<void()> cb) {
    uint32_t guildId = OwnGuildId();
    if (guildId == 0) return;
    CMsgGetGuildSkillInfo request;
    request.guildId = guildId;
    AsyncRPCInvokeAndCheck(PackMessage(request), [cb = std::move(cb)](NetBuffer& body, bool) {
        RunHook(GameSessionHooks::Get().ReadGuildSkillInfo, body);
        if (cb) cb();
    });
}
