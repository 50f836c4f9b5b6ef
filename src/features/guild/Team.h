// The hero's team: its members as the team-info message lists them, the leader, the goal and
// the member the hero follows. Until the team feature lands this holds the records, the fields
// the map windows and the auto combat read, and the readers and look-ups the team messages
// use; TeamHandler owns the hero's team and lends it to Hero::m_Team.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "platform/Math.h"
#include "ui/UIItemData.h"

class NetBuffer;

// One team member as the team-info message and the team-list reply carry it.
class wupa_TeamMemberData : public CodeShare::UIItemData {
public:
    uint32_t objId = 0;
    std::string sectName;
    uint32_t level = 0;
    std::string name;
    int64_t lastFightingValue = 0;
    uint8_t career = 0;
    uint8_t gender = 0;
    bool isLeader = false;
    ObjGUID objGUID;
    double hpPerc = 0;  // health fraction, 0 to 1
    double mpPerc = 0;  // mana fraction, 0 to 1
    InstGUID instGUID;  // the instance the member is in
    std::string allEffectItems;
    uint32_t guidId = 0;
    bool isOnline = true;
    uint16_t memberCount = 0;
    plaf::Vector3 lastPos{};
    plaf::Vector3 m_MemberDir{};
    uint32_t transferNum = 0;  // number of class changes

    // One member of the team-info message: ObjGUID, name, u8 career, u32 level, f64 health,
    // InstGUID, f64 mana, the effect items, u32 guidId, u8 gender, bool online, Vector3 last
    // position, f32 (not kept), u32 transfer count.
    void LoadDataForTeamList(NetBuffer& pck, ObjGUID leaderGuid, uint16_t count);
    // One string: the member's packed effect items (an empty one keeps the earlier).
    void LoadEffectItemsFromPck(NetBuffer& pck);
};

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

    bool IsTeamLeader(ObjGUID guid) const { return guid == m_leaderGuid; }
    // The hero leads the team.
    bool IsTeamLeader() const;
    // The member record, or null.
    std::shared_ptr<wupa_TeamMemberData> FindMember(ObjGUID guid) const;
    std::shared_ptr<wupa_TeamMemberData> GetMemberInfo(ObjGUID guid) const { return FindMember(guid); }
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
    // Only when the old leader is listed: its mark moves to `guid`, which becomes the leader.
    void ChangeTeamLeader(ObjGUID guid);
    // The hero follows that member (`m_FollowMemberGuid`, the hero's follow flag).
    void FollowTeamMember(ObjGUID guid);
    // Rebuilds `m_SortHpMembers` in ascending whole health percent.
    void UpdateSortHpMembers();
    // The convene button: the leader calls the team to follow it, a member answers. Stand-in
    // until the teams issue sends the call: counted in `convenes`.
    void OnConvene() { ++convenes; }
    int convenes = 0;
};
