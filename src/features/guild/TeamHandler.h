// The client side of the team requests: applying to a team, inviting, answering join
// requests (also automatically from the team's settings), kicking, leaving, disbanding,
// teleporting next to a member and the open-team list; and the team-info message, the join
// requests and the hero's leaving as they arrive. It owns the hero's team, lent to
// Hero::m_Team; the server data cache holds the handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/ObjGUID.h"

class NetBuffer;
class Team;

class TeamHandler {
public:
    // The handler the server data cache holds, or null before the guild module made it.
    static TeamHandler* Instance();

    void InitHandler() {}

    // Applies to that team (205): refused in a team (400000616) and with ten or more
    // applications held (400200212); else the application is held for 30 s (TEAM_LIST_UPDATE).
    void SendTeamJoin(uint32_t teamID);
    // Invites that player (201); refused for a listed member (400000617).
    void SendTeamInvite(ObjGUID player);
    // Answers a join request (207); accepting in a team the hero does not lead is refused
    // (400000357, false).
    bool SendTeamJoinAccept(ObjGUID requester, bool accept);
    // Kicks a listed member (211).
    void HandleKickMember(ObjGUID member);
    // A join request: ObjGUID requester, string name, u8 career, u8 gender, u32 level, u32
    // transfer count. A leader with an automatic answer set answers at once; else it is held
    // (renewed when held already) after the out-of-date ones go, TEAM_JOIN_REQUEST_UPDATE,
    // and the team window's red dots redrawn.
    void HandleTeamJoin(NetBuffer& pck);
    // The team-info message: makes the hero's team when there is none, clears the invitation
    // lists and the applied-teams record and the main view's targets, reads the record
    // (TEAM_UPDATE), TEAM_LIST_UPDATE; its handler raises TEAM_INFO_REFRISH after.
    void HandleTeamCreate(NetBuffer& pck);
    // With a team: drops it and raises TEAM_SELF_LEAVE.
    void HandleLeaveTeam();
    // Leaves (209) and drops the team at once (TEAM_SELF_LEAVE).
    void SendLeaveTeam();
    // Disbands (215, TEAM_DISBAND); the team goes with the disband message.
    void SendDisbandTeam();
    // Teleports the hero next to that member on that map (230).
    void SendTransferLeader(ObjGUID member, uint32_t mapId);
    // The open teams of that goal (197); the reply replaces the cached list, then `done` runs.
    // A failed request calls nothing back.
    void HandleGetTeamList(uint32_t goalId, std::function<void()> done = nullptr);
    // The hero's own new team (Hero::CreateMyTeam) with that goal, owned here; the caller
    // lends it to Hero::m_Team.
    Team* MakeLocalTeam(uint32_t goalId, const std::string& goal);
    // Hero::m_Team none, the team freed.
    void DropTeam();

private:
    std::unique_ptr<Team> mTeam;
};
