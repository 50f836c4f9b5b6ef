// The main screen's team panel, the main view's child "TeamTable": the hero's team as a
// column of five member cells (TeamMemberSlot), the team-buff icon with its detail panel,
// and the create, call and quit buttons; without a team its no-team block instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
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
class Table;
class Widget;
}
class BuffDataInfo;
class Unit;
class wupa_TeamMemberData;

class TeamTable : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    plaf::Ref<plaf::Label> m_lblAutoMatch;
    plaf::Ref<CodeShare::UIItemGrid> m_TeamGrid;
    plaf::Ref<plaf::GameObject> m_TeamBuff, m_CallMember, m_QuitBtn, m_AskFollowBtn;
    plaf::Ref<plaf::GameObject> m_WantBeInTeamBtn_Yes, m_WantBeInTeamBtn_No;
    plaf::Ref<plaf::Sprite> m_btnFollow;
    plaf::Ref<plaf::GameObject> m_noTeamObj;
    plaf::Ref<plaf::Sprite> m_Bg;
    plaf::Ref<plaf::GameObject> m_gbFunctionPanel;
    plaf::Ref<plaf::GameObject> teamBuffView;
    std::vector<uint32_t> farMapSkillIds, nearMapSkillIds;
    plaf::Ref<plaf::Label> tmBufName, nowlevelTitle, nowlevelInactive, nextlevelTitle;
    plaf::Ref<CodeShare::UIItemGrid> minlevelMapEffectGroupGrid, minlevelNearEffectGroupGrid;
    plaf::Ref<CodeShare::UIItemGrid> maxlevelMapEffectGroupGrid, maxlevelNearEffectGroupGrid;
    uint32_t farSkillId = 0, nearSkillId = 0;
    plaf::Ref<plaf::GameObject> minFarDesc, minNearDesc, maxFarDesc, maxNearDesc;
    plaf::Ref<plaf::Table> detailTipsTb;
    plaf::Ref<plaf::Sprite> mDetailsBg;
    plaf::Ref<plaf::Widget> mDragBg;
    CodeShare::UIItemDataList m_Members;

    // The panel once made; null after it is destroyed.
    static TeamTable* Instance() { return mInstance.Get(); }
    // A join request is held.
    static bool CheckRedDot();
    // Lays out the function panel (quit, ask-follow, follow marks).
    void RefreshFunctionBtns();

    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    void OnSelectedTeamMember(CodeShare::UIItemSlot* selected);
    void OnClickCreateTeam();
    void OnClickCallMemberFollow();
    void OnClickQuitTeam();
    // The quit box's OK: leaves the team.
    void QuitTeam();
    void OnClickTeamBuff();
    void OnClickHideTeamBuff();

    // The team buff a unit carries: a near-set one before a map-set one; the spell ids met
    // are kept in nearSkillId and farSkillId.
    std::shared_ptr<BuffDataInfo> FindTeamBuff(const Unit& unit);
    void updateZFIcon();
    void teamBuffTips();
    void activieBuffinfoView(int32_t mode, int32_t lv);

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    static plaf::Ref<TeamTable> mInstance;
    void PrepareDatas();
    void FitBackground();
    void FitDetails();
    // Empties the map-set and near lists of one level.
    void FillEffectLists(const plaf::Ref<CodeShare::UIItemGrid>& mapGrid, const plaf::Ref<CodeShare::UIItemGrid>& nearGrid,
                         int32_t lv);
    plaf::Task DelayRepos();
    CodeShare::UIItemDataList mEffectLists[4];
};

// A member cell of the team panel; an empty record shows the invite affordance.
class TeamMemberSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Sprite> HeadIcon, SectIcon, GenderIcon;
    plaf::Ref<plaf::Slider> Hp, Mp;
    plaf::Ref<plaf::Label> Name, MapName, SectName, LV;
    plaf::Ref<plaf::Sprite> leader;
    plaf::Ref<plaf::GameObject> check;
    plaf::Ref<plaf::Sprite> sprBg;
    plaf::Ref<plaf::Label> HPLbl, MPLbl;
    std::shared_ptr<wupa_TeamMemberData> m_Data;
    plaf::Ref<plaf::Label> m_GuidName;
    plaf::Ref<plaf::GameObject> m_Qiankun, m_InviteMember;
    plaf::Ref<plaf::Sprite> m_FollowBg;

    void OnReset() override;
    void OnClickFollowTeamMember();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);
};
