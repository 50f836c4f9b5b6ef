// The hero's team: its members as the team-info message lists them, the leader, the goal, the
// settings this client edits and the member the hero follows; the look-ups, derived values and
// requests the other features ask of it, and following and convening. TeamHandler owns the
// hero's team and lends it to Hero::m_Team.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "data/rows/GlobalValueId.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/wupa_TeamMemberData.h"

class NetBuffer;

class Team {
public:
    // The members keyed by ObjGUID.
    std::map<ObjGUID, std::shared_ptr<wupa_TeamMemberData>> m_newMembers;
    // The members in ascending health order.
    std::vector<std::shared_ptr<wupa_TeamMemberData>> m_SortHpMembers;
    ObjGUID m_leaderGuid;
    ObjGUID m_FollowMemberGuid;
    // The team's current target; null when none.
    ObjGUID m_TargetGuid;
    uint32_t m_teamID = 0;
    uint16_t m_memberCount = 0;
    uint32_t m_teamGoalID = 0;
    std::string m_GoalDes;
    stTeamInfo m_teamInfo = NewTeamInfo();
    // Detailed member records and per-member states: nothing fills them yet.
    std::map<ObjGUID, Character_Info> m_members;
    std::map<ObjGUID, stTeamerInfo> m_teamerInfo;
    float m_TeamSpeed = 0;
    bool m_bTeamInCombat = false;
    bool m_FollowLeader = false;
    // Real time before which the team's join link may not be posted in chat again.
    float m_TeamInfoInvertTime = 0;

    bool IsTeamLeader(ObjGUID guid) const { return guid == m_leaderGuid; }
    // The hero leads the team.
    bool IsTeamLeader() const;
    // The map is in that configuration row's list of maps (the following refusals).
    static bool MapListed(global_value_Id row, uint32_t mapId);
    // The member record, or null.
    std::shared_ptr<wupa_TeamMemberData> FindMember(ObjGUID guid) const;
    std::shared_ptr<wupa_TeamMemberData> GetMemberInfo(ObjGUID guid) const { return FindMember(guid); }
    std::shared_ptr<wupa_TeamMemberData> GetNewmemberInfo(ObjGUID guid) const { return FindMember(guid); }
    // The leader's record, or null when it is not listed.
    std::shared_ptr<wupa_TeamMemberData> GetLeaderInfo() const { return FindMember(m_leaderGuid); }
    // The detailed record of that member, or null (m_members).
    const Character_Info* GetTeamerInfo(ObjGUID guid) const;
    int32_t GetTeamMemberCount() const { return static_cast<int32_t>(m_members.size()); }
    int32_t GetTeamOnlineMemCount() const;
    // Full at MAX_TEAM_MEMBER - 1 announced members.
    bool bIsFull() const;
    bool IsSameGang() const { return true; }
    // The member's rank in the team's display order (0 first): the leader first, then the
    // online members, then the rest, each group in guid order; the hero is ranked as a member
    // when the list lacks it. 0 for a guid that is not ranked.
    int32_t GetMenberIndexByGuid(ObjGUID guid) const;
    // The member is listed and its instance's map type is a special instance's (20 or 23; map
    // type 0 stands for the hero's current instance).
    bool IsTeamMemberInInstance(ObjGUID guid) const;

    // The team-info message's body: u32 team id, ObjGUID leader, u16 count, that many member
    // records; the members are replaced, the health order rebuilt, TEAM_UPDATE raised.
    void UpdateTeamByPacket(NetBuffer& pck);
    // The member-sync body: ObjGUID, then for a listed member only its level, health,
    // instance, mana, last position, an unused f32, effect items and facing. A listed member
    // raises TEAM_UPDATE and renews or ends the hero's follow of it.
    void UpdateTeamMemberByNetPack(NetBuffer& pck);
    // The level that stands for the team: the hero's with no detailed records, else the mean
    // of the top three (or two) levels when the highest is within 5 of it, else the highest.
    int32_t GetCalcLevel() const;
    // False with the first detailed record outside [minLevel, maxLevel] (below vitality).
    bool CheckTeamerLevel(const Character_Info*& out, uint32_t minLevel, uint32_t maxLevel) const;
    bool CheckTeamervitality(const Character_Info*& out, uint32_t vitality) const;
    // Hands the lead to a listed online member (213); refused (text 400001143, false) for
    // the current leader and the null id.
    bool ChangeLeader(ObjGUID guid);
    // A detailed member leaves: prompt, TEAM_UPDATE, TEAM_MEMBER_CHANGE, out of the
    // invitation lists.
    void Remove(ObjGUID guid, bool isKick);
    void SetTeamerState(ObjGUID guid, uint32_t state);

    // Only when the old leader is listed: its mark moves to `guid`, which becomes the leader.
    void ChangeTeamLeader(ObjGUID guid);
    // Starts or renews the hero's follow of that member: armed only while the member is not
    // listed; refused for an offline member or one in a special instance; ended for a
    // forbidden map; else an auto-way run to the member's last position.
    void FollowTeamMember(ObjGUID guid);
    // The convene button: the leader toggles its call (217), a following member stops, any
    // other member follows the leader; TEAM_UPDATE.
    void OnConvene();
    // The leader's call accepted: follow the leader (and stay in team follow under auto play).
    void OnFollowLeader();
    // The leader's call refused (219 false).
    void OnRefuseFollowLeader();
    // Asks a member not following the leader whether to follow it.
    void CheckFollowLeader();
    // Rebuilds `m_SortHpMembers` in ascending whole health percent.
    void UpdateSortHpMembers();

private:
    // A new team's settings: goal 0.
    static stTeamInfo NewTeamInfo() {
        stTeamInfo info;
        info.m_Goal = 0;
        return info;
    }
};
