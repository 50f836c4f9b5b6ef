#include "features/guild/Team.h"

std::shared_ptr<wupa_TeamMemberData> Team::FindMember(ObjGUID guid) const {
    const auto it = m_newMembers.find(guid);
    return it == m_newMembers.end() ? nullptr : it->second;
}
