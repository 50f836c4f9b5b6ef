/*
 * Chooses between inviting a player, applying to the open team he leads and founding a team for
 * him, from the hero's team and the cached team list.
 */
#include "features/social/lists/ContactActions.h"

#include "data/ServerDataCache.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/stTeamListInfo.h"
#include "world/Hero.h"

namespace contactactions {

namespace {
constexpr uint32_t kNewTeamGoal = 2;
}

void InviteToTeam(ObjGUID player) {
    TeamHandler* teams = TeamHandler::Instance();
    Hero& hero = Hero::Instance();
    if (hero.m_Team) {
        if (teams) teams->SendTeamInvite(player);
        return;
    }
    for (const auto& team : ServerDataCache::Instance()._teamInfoList) {
        if (team && team->LeaderGuid == player) {
            if (teams) teams->SendTeamJoin(team->teamId);
            return;
        }
    }
    // Creation is tested first, so without a TeamHandler the team is still created but nobody is
    // invited.
    if (hero.CreateMyTeam("", kNewTeamGoal) && teams) teams->SendTeamInvite(player);
}

} // namespace contactactions
