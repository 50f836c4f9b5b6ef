#include "features/guild/TeamHandler.h"

#include "buffer/NetBuffer.h"
#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

using heroevents::Raise;

TeamHandler* TeamHandler::Instance() { return ServerDataCache::Instance()._TeamHandler.get(); }

void TeamHandler::HandleTeamJoin(NetBuffer& pck) {
    stTeamRequestJoinInfo request;
    request.requester = pck.Read<ObjGUID>();
    request.name = pck.Read<std::string>();
    request.career = pck.Read<uint8_t>();
    request.gender = pck.Read<uint8_t>();
    request.level = pck.Read<uint32_t>();
    request.transferNum = pck.Read<uint32_t>();
    request.lastTime = plaf::Clock::AppTime();
    ServerDataCache::Instance()._teamRequestJoinInfoDic[request.requester] = request;
    Raise(MPETypes::TEAM_JOIN_REQUEST_UPDATE);
}

void TeamHandler::HandleTeamCreate(NetBuffer& pck) {
    Hero& hero = Hero::Instance();
    // A new team is lent to the hero only once its record has been read whole.
    std::unique_ptr<Team> fresh = hero.m_Team ? nullptr : std::make_unique<Team>();
    Team& team = fresh ? *fresh : *hero.m_Team;
    team.UpdateTeamByPacket(pck);
    if (fresh) {
        mTeam = std::move(fresh);
        hero.m_Team = mTeam.get();
    }
    ServerDataCache& cache = ServerDataCache::Instance();
    cache.friend_teamInvitation.clear();
    cache.gang_teamInvitation.clear();
    cache.local_teamInvitation.clear();
    cache._applyedTeamDic.clear();
    Raise(MPETypes::TEAM_LIST_UPDATE);
}

void TeamHandler::HandleLeaveTeam() {
    if (!Hero::Instance().m_Team) return;
    DropTeam();
    Raise(MPETypes::TEAM_SELF_LEAVE);
}

void TeamHandler::DropTeam() {
    Hero& hero = Hero::Instance();
    if (hero.m_Team == mTeam.get()) hero.m_Team = nullptr;
    mTeam.reset();
    hero.m_Team = nullptr;
}
