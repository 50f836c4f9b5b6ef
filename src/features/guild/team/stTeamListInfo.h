// One open team of a team-list reply.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "features/guild/team/wupa_TeamMemberData.h"
#include "ui/UIItemData.h"

class NetBuffer;

struct stTeamListInfo : CodeShare::UIItemData {
    uint32_t teamId = 0;
    uint32_t goalId = 0;
    std::string teamGoalDes;
    ObjGUID LeaderGuid;
    uint8_t memberNum = 0;
    int64_t createTime = 0;
    // Absent for a team of no members.
    std::optional<std::vector<std::shared_ptr<wupa_TeamMemberData>>> TeamMembers;

    // u32 team id, u32 goal id, goal text, i64 creation time, ObjGUID leader, u8 n; then n
    // members (ObjGUID, u8 career, u8 gender, u32 level, name).
    void Deserialize(NetBuffer& pck);
    // The first member that is the leader, or null.
    std::shared_ptr<wupa_TeamMemberData> GetTeamLeaderData() const;
};
