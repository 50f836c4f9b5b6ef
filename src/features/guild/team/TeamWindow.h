// "TeamWindow": the full-screen team window. Four tabs (my team, nearby teams, nearby
// players, received join requests), each with its empty-list notice; the settings panel
// (target, level range, automatic answers), the target panel that filters the nearby teams,
// and the action panel of a selected member (follow, view, chat). The main window makes it,
// hidden, when it first opens, to show the join-request red dots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class ComponentFactory;
class InputField;
class Label;
class Toggle;
}
class TeamItemData;

class TeamWindow : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    enum class TEAM_TYPE : int32_t {
        TYPE_NONE = 0,
        TYPE_FUEBN = 1,
        TYPE_EMGC = 2,
        TYPE_XSCB = 3,
        TYPE_JJC = 4,
        TYPE_ZXRW = 5,
        TYPE_SOULSQUARE = 6,
    };
    // UI text 10617 to 10621 for the types 1 to 5, UI text 10616 for any other.
    static std::string TargetText(TEAM_TYPE type);

    std::vector<plaf::Ref<plaf::Toggle>> m_TglBtns;
    plaf::Ref<CodeShare::UIItemGrid> m_MyTeamMenberGrid, m_TeamGrid, m_NearPlayerGrid, m_ApplyGrid;
    std::vector<plaf::Ref<plaf::GameObject>> m_Views;
    plaf::Ref<plaf::GameObject> m_SetView, m_SetViewT;
    std::vector<plaf::Ref<plaf::Toggle>> m_SetTgls;
    plaf::Ref<plaf::Toggle> m_AutoJoinTeam, m_AutoGetinTeam, m_AutoRefuseTeam;
    plaf::Ref<plaf::Label> m_ourTeamLbl, m_nearTeamLbl, m_nearPlayerLbl, m_applyLbl;
    plaf::Ref<plaf::Button> shezhiBtn, hanhuaBtn, chuansongBtn, creatBtn;
    plaf::Ref<plaf::GameObject> ChooseView;
    plaf::Ref<plaf::Label> m_PersonNum;
    plaf::Ref<plaf::InputField> m_SetViewInputMin, m_SetViewInputMax;
    plaf::Ref<plaf::Label> m_TeamTargetLabel;
    plaf::Ref<plaf::GameObject> m_TargetLbelBox, m_ShowBtns;
    plaf::Ref<plaf::GameObject> redDotGo, root;
    CodeShare::UIItemDataList m_MyTeamMemberDataList, m_NearTeamDataList, m_NearPlayerDataList, m_ApplyDataList;
    int32_t ourTeamIndex = -1, nearTeamIndex = -1, nearPlayerIndex = -1, applyIndex = -1;
    // The target text that filters the nearby teams ("" or UI text 10616: every team).
    std::string TargetLbl;
    plaf::Ref<plaf::Toggle> m_TeamAutoAgreeToggle;
    TEAM_TYPE m_CurSelectTeamType = TEAM_TYPE::TYPE_NONE, m_CurSelectTeamTypeT = TEAM_TYPE::TYPE_NONE;
    // The selected row of the my-team list.
    std::shared_ptr<TeamItemData> m_Item;
    uint32_t playerMaxLv = 400, playerMinLv = 0;

    // The window once made; the window is opened by name first when there is none (and
    // hides and closes itself at that first opening). Null without a main layer.
    static TeamWindow* Instance();
    // The made window, without making one.
    static TeamWindow* Existing() { return m_Instance.Get(); }
    // Forgets the made window (module uninstall and tests).
    static void Drop() { m_Instance = nullptr; }

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_TEAM; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    // The window's dot and the main window's team dot, shown exactly while a join request
    // is held.
    void InitRedDot();
    // Shows page i only and loads it.
    void SelectView(int32_t i);
    // Loads tab i without switching pages.
    void RefreshGridData(int32_t i);
    void LoadMyTeamGridData();
    void LoadNearTeamGridData();
    void LoadNearPlayerGridData();
    void LoadApplyDataGrid();

    void OnClickCreatTeam();
    void OnClickBreakTeam();
    void OnClickQuitTeam();
    void OnClickTransferLeader();
    void OnClickOpenSetView();
    void RefreshSetViewTgl(TEAM_TYPE type);
    void OnClickCloseSetView();
    void OnClickSetGetinChange();
    void OnClickSetRefuseChange();
    void OnClickTeamAutoAgreeChange();
    void OnClickNoTarget();
    void RefreshSetViewTglT(TEAM_TYPE type);
    void OnClickCloseTarget();
    void OnClickQuickApply();
    void OnSelectMenberGrid(CodeShare::UIItemSlot* selected);
    void OnClickFollowTeamMember();
    void OnCheckInfo();
    void SendMsg();
    // 200 with the team's goal, the target label's text and the level range; the reply
    // stores the label's text as the team's goal text.
    void SendChangeTeamInfo();

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;

private:
    static plaf::Ref<TeamWindow> m_Instance;
    // Hands the rows to a list and scrolls it to the start; the notice shows while it is empty.
    void ShowRows(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& rows,
                  const plaf::Ref<plaf::Label>& notice, uint32_t noticeText, int32_t& index);
    void ShowChooseView(bool shown);
    std::string TargetLabelText() const;
};
