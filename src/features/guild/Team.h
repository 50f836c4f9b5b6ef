// The hero's team: its members as the team-info message lists them, the leader, the goal and
// the member the hero follows. Until the team feature lands this holds only the records and
// the fields the map windows, the auto combat and the team messages read and write; the team
// messages fill it.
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
};

class Team {
public:
    // The members keyed by ObjGUID.
    std::map<ObjGUID, std::shared_ptr<wupa_TeamMemberData>> m_newMembers;
    // The members in ascending health order.
    std::vector<std::shared_ptr<wupa_TeamMemberData>> m_SortHpMembers;
    ObjGUID m_leaderGuid;
    ObjGUID m_FollowMemberGuid;
    uint32_t m_teamGoalID = 0;
    std::string m_GoalDes;

    bool IsTeamLeader(ObjGUID guid) const { return guid == m_leaderGuid; }
    // The member record, or null.
    std::shared_ptr<wupa_TeamMemberData> FindMember(ObjGUID guid) const;
};
