// The my-team tab of the team view window: the hero's team in six member cells with models,
// the goal, the EXP bonus of the team size, the leader's automatic answers, and the buttons to
// create, quit, change the leader, follow or stop following, call players on three channels
// and open the invitation, team info and join request views.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "buffer/NetBuffer.h"
#include "net/ChatDef.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

class MessageBox;
class UICharacter3DModel;
class wupa_TeamMemberData;
namespace plaf {
class ComponentFactory;
class Label;
class Sprite;
class Toggle;
}

class wupa_teamMemberItemSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<wupa_TeamMemberData> teamMember;
    plaf::Ref<plaf::Sprite> m_LeaderIcon, m_CareerIcon;
    plaf::Ref<UICharacter3DModel> m_3dModel;
    plaf::Ref<plaf::Label> m_PlayerName, m_Level, m_SectName, m_CareerName;
    plaf::Ref<plaf::GameObject> m_InvitationBtn;

    void OnReset() override;
};

class wupa_myTeamView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr const char* kInvitePanel = "InvitePanel";
    static constexpr const char* kTeamInfoPanel = "TeamInfoPanel";
    static constexpr const char* kApplylistPanel = "ApplylistPanel";
    static constexpr float kJoinTalkCD = 10.0f;  // seconds of real time

    plaf::Ref<CodeShare::UIItemGrid> m_TeamMemberGrid, gridMemberCount;
    plaf::Ref<plaf::GameObject> m_btnCreateTeam, m_btnQuitTeam, m_btnKickMember, m_btnChangeLeader, m_btnTempLeave,
        m_btnBackToTeam, m_btnAutoMatch, m_btnCancelAutoMatch, m_btnJoinTalk, m_btnJoinTalkGrid, hintObj, memberObjP,
        m_RulePanel;
    plaf::Ref<plaf::Toggle> m_tglAutoJoinTeam, m_tglRefuseApply;
    plaf::Ref<plaf::Label> expLbls1, expLbls2, m_GoalLbl;
    float m_talkWorldTime = 0, m_talkCurTime = 0, m_talkGangTime = 0;
    std::vector<NetBuffer> chatArgList;
    int32_t chatArgSN = 0;
    ChatDef::ChannelType m_SelectChannel = ChatDef::ChannelType::tInvalid;
    CodeShare::UIItemDataList memberCountList;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_TEAM_MY_TEAM; }
    void Open() override;
    void OnReset() override;
    void OnClose() override;

    void LoadMemberData();
    void RefreshMembersInfo();
    void ResetButtonVisibility();
    void OnClickCreateTeam();
    void OnClickSendTeamInviteInfo();
    void SendTeamInviteInfo();
    void OnCLickJoinTalk();
    void OnClickJoinTalkWorld();
    void OnClickJoinTalkAround();
    void OnClickJoinTalkGang();
    void OnClickAutoMatch();
    void OnClickToggleAutoJoinInstance(plaf::GameObject* sender);
    void OnClickQuitTeam();
    void QuitTeam(MessageBox* box);
    void OnClickKick();
    void OnAutoAgreeValueChange(plaf::GameObject* sender);
    void OnAutoRefuseValueChange(plaf::GameObject* sender);
    void OnClickTempLeaveTeam();
    void OnClickBackToTeam();
    void OnClickChangeLeader();
    void OnClickOpenInvitation();
    void OnClickOpenEditTeamInfoView();
    void OnClickOpenApplyListPanel();
    void OnSelectTeamMember(CodeShare::UIItemSlot* cell);
    // The join-call text of text 2036 (needs a team).
    std::string GetJoinTalkString() const;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    // The join call on a channel with its own time field.
    void JoinTalk(float& lastTime, ChatDef::ChannelType channel, bool promptSent);
    // Switches to a child view and shows it.
    void ShowChild(const char* name);
    std::shared_ptr<wupa_TeamMemberData> SelectedMember() const;
};
