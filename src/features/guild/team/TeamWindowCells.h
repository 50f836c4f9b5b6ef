// The cells of the team window's lists: TeamDataSlot draws a member, a join request or a
// nearby player with the row buttons of its kind; NearTeamDataSlot an open team with the
// mini cells of its members (TeamMemberDataSlot) and its apply button. Every control is
// optional: a cell template may leave any of them out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace CodeShare {
class UIItemGrid;
}
namespace plaf {
class ComponentFactory;
class Label;
class Slider;
class Sprite;
}
class TeamItemData;
class wupa_TeamMemberData;
struct stTeamListInfo;

namespace teamcells {
// The career icon: "zhiye3" for career 2, "zhiye2" for career 1, "zhiye1" for any other.
std::string CareerIcon(uint32_t career);
// "Lv." followed by the level.
std::string LevelText(uint32_t level);
} // namespace teamcells

// A row of the member, nearby-player and join-request lists.
class TeamDataSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Slider> hpExt, mpExt;
    plaf::Ref<plaf::Sprite> m_LeaderIcon, m_ZhiyeIcon;
    plaf::Ref<plaf::Label> m_MemberName, m_Professional, m_Level, m_State, m_mapName, m_Location, m_teamNum;
    plaf::Ref<plaf::GameObject> m_Btn1, m_Btn2;
    std::shared_ptr<TeamItemData> m_Item;
    std::shared_ptr<wupa_TeamMemberData> memberData;

    void OnReset() override;
    // Shows or hides both row buttons.
    void SetBtn(bool active);
    void OnClickAgreeApply();
    void OnClickRefuseApply();
    void OnClickInvite();
    void OnClickAppointLeader();
    void OnClickRemove();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

private:
    void DrawMember(const wupa_TeamMemberData& member);
};

// A row of the nearby-team list: the leader, the team's target, its members' mini cells.
class NearTeamDataSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_ZhiyeIcon;
    plaf::Ref<plaf::Label> m_MemberName, m_Target, m_Level;
    plaf::Ref<CodeShare::UIItemGrid> m_MemberGrid;
    plaf::Ref<plaf::GameObject> m_Btn;
    std::shared_ptr<stTeamListInfo> m_Item;
    CodeShare::UIItemDataList m_Members;

    void OnReset() override;
    // Applies to the row's team.
    void OnClickApply();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);
};

// A member's mini cell in a nearby-team row: career icon and level.
class TeamMemberDataSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> m_ZhiyeIcon;
    plaf::Ref<plaf::Label> m_Level;

    void OnReset() override;

    static void Register(plaf::ComponentFactory& factory);
};
