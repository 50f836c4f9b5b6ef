// The requests the local player sends as it enters the world.
#include "net/GameSession.h"

#include "net/GameSessionHooks.h"
#include "net/WorldEntryMessages.h"

namespace {

// Gives 0 both for a player in no guild and while the slot is still empty, so callers cannot tell
// these cases apart.
uint32_t OwnGuildId() { return AskHook<uint32_t>(GameSessionHooks::Get().OwnGuildId, 0u); }

} // namespace

void GameSession::SendGetHeroAttributes() { SendMessage(CMsgQueryAttributes{}); }

void GameSession::SendRPCGetAchievementInfo() {
    AsyncRPCInvoke(PackMessage(CMsgGetAchievementInfo{}), [](NetBuffer& reply, int32_t err, bool) {
        // On an error the body is not handed over, so the reader can count on a successful reply.
        if (err != 0) return;
        RunHook(GameSessionHooks::Get().ReadAchievementInfo, reply);
    });
}

void GameSession::SendOperatingGetList(int32_t actGroup) {
    SendMessage(netmsg::Make<CMsgOperatingGetList>(actGroup));
}

void GameSession::SendGetGangApplyMember(uint32_t gangId) {
    SendMessage(netmsg::Make<CMsgGuildGetApply>(gangId));
}

void GameSession::SendGetSelfGangInfo(uint32_t gangId) {
    SendMessage(netmsg::Make<CMsgGuildGetInfo>(gangId));
}

void GameSession::SendGetGangMember(uint32_t gangId) {
    SendMessage(netmsg::Make<CMsgGuildGetMember>(gangId));
}

void GameSession::SendGETApplyBanklimit() {
    // Sent even when the guild id is 0, unlike the guild skill request below.
    SendMessage(netmsg::Make<CMsgGetApplyBanklimit>(OwnGuildId()));
}

void GameSession::SendReqMailCountAll() {
    // The reset comes before the request, so that it cannot wipe a count the answer has already
    // brought.
    RunHook(GameSessionHooks::Get().ResetNewMailCount);
    SendMessage(CMsgReqMailCountAll{});
}

void GameSession::SendGetGuildSkillInfo(std::function<void()> cb) {
    uint32_t guildId = OwnGuildId();
    // Without a guild nothing is sent and cb never runs, so a caller must not rely on cb to finish
    // its work.
    if (guildId == 0) return;
    const auto request = netmsg::Make<CMsgGetGuildSkillInfo>(guildId);
    AsyncRPCInvokeAndCheck(PackMessage(request), [cb = std::move(cb)](NetBuffer& body, bool) {
        // The skills are read before cb runs, so cb can already use the new values.
        RunHook(GameSessionHooks::Get().ReadGuildSkillInfo, body);
        if (cb) cb();
    });
}
