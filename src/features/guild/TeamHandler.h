// The team requests' side of the team model: it owns the hero's team (lent to Hero::m_Team)
// and takes the team-info message, join requests and the hero's leaving. Until the team
// feature lands the join request is only stored (no automatic answer from the team's
// settings, no notice mark); the server data cache holds the handler.
#pragma once

#include <memory>

class NetBuffer;
class Team;

class TeamHandler {
public:
    // The handler the server data cache holds, or null before the guild module made it.
    static TeamHandler* Instance();

    // A join request: ObjGUID requester, string name, u8 career, u8 gender, u32 level, u32
    // transfer count. Stored (or refreshed) under the requester; TEAM_JOIN_REQUEST_UPDATE.
    void HandleTeamJoin(NetBuffer& pck);
    // The team-info message: makes the hero's team when there is none, clears the invitation
    // lists and the applied-teams record, reads the record (TEAM_UPDATE), TEAM_LIST_UPDATE.
    void HandleTeamCreate(NetBuffer& pck);
    // With a team: drops it and raises TEAM_SELF_LEAVE.
    void HandleLeaveTeam();
    // Hero::m_Team none, the team freed.
    void DropTeam();

private:
    std::unique_ptr<Team> mTeam;
};
