/*
 * Reads one team from a packet and finds its leader among the members read.
 */
#include "features/guild/team/stTeamListInfo.h"

#include "buffer/NetBuffer.h"

void stTeamListInfo::Deserialize(NetBuffer& pck) {
    teamId = pck.Read<uint32_t>();
    goalId = pck.Read<uint32_t>();
    teamGoalDes = pck.Read<std::string>();
    createTime = pck.Read<int64_t>();
    LeaderGuid = pck.Read<ObjGUID>();
    memberNum = pck.Read<uint8_t>();
    // Returns before the list is created, and GetTeamLeaderData then answers null.
    if (memberNum == 0) return;
    TeamMembers.emplace();
    for (uint8_t i = 0; i < memberNum; ++i) {
        auto member = std::make_shared<wupa_TeamMemberData>();
        member->objGUID = pck.Read<ObjGUID>();
        member->career = pck.Read<uint8_t>();
        member->gender = pck.Read<uint8_t>();
        member->level = pck.Read<uint32_t>();
        member->name = pck.Read<std::string>();
        // The packet carries no leader flag per member. It is derived from LeaderGuid, which must
        // therefore be read before the members.
        member->isLeader = member->objGUID == LeaderGuid;
        TeamMembers->push_back(std::move(member));
    }
}

// Compares guids, not isLeader, and skips null entries.
std::shared_ptr<wupa_TeamMemberData> stTeamListInfo::GetTeamLeaderData() const {
    if (!TeamMembers) return nullptr;
    for (const auto& member : *TeamMembers)
        if (member && member->objGUID == LeaderGuid) return member;
    return nullptr;
}
