#include "features/guild/GuildModule.h"

#include <memory>

#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "platform/HookSlot.h"
#include "world/HeroAutoWayHooks.h"

namespace GuildModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    ServerDataCache::Instance()._TeamHandler = std::make_shared<TeamHandler>();
    HeroAutoWayHooks& hooks = HeroAutoWayHooks::Get();
    gFills.Fill(hooks.IsTeamLeader, [](const Team& team) { return team.IsTeamLeader(); });
    gFills.Fill(hooks.LeaderGuid, [](const Team& team) { return team.m_leaderGuid; });
    gFills.Fill(hooks.IsTeamMemberInInstance, [](const Team& team, ObjGUID member) { return team.IsTeamMemberInInstance(member); });
    gFills.Fill(hooks.FollowTeamMember, [](Team& team, ObjGUID member) { team.FollowTeamMember(member); });
}

void Uninstall() {
    gFills.ClearAll();
    ServerDataCache& cache = ServerDataCache::Instance();
    if (cache._TeamHandler) cache._TeamHandler->DropTeam();
    cache._TeamHandler.reset();
}

} // namespace GuildModule
