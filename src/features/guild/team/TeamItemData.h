// A row of the team lists: a member, a join request, a nearby player or a social contact,
// and the row number its cell shows.
#pragma once

#include <cstdint>
#include <memory>

#include "features/guild/team/wupa_TeamMemberData.h"
#include "ui/UIItemData.h"

class Player;
class SocialCharacterInfo;
struct stTeamRequestJoinInfo;

class TeamItemData : public CodeShare::UIItemData {
public:
    std::shared_ptr<wupa_TeamMemberData> memberData;
    std::shared_ptr<stTeamRequestJoinInfo> applyPlayer;
    std::shared_ptr<Player> nearPlayer;
    std::shared_ptr<SocialCharacterInfo> m_socialInfo;
    int32_t num = 0;
};
