// The team list tab of the team view window: the goal table by category and level and, for the
// chosen goal, the open teams with their members (leader first), their age and an apply button.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemSlot.h"

struct stTeamListInfo;
namespace CodeShare {
class UIItemTable;
class UITableItemGrid;
}
namespace plaf {
class ComponentFactory;
class Label;
}

class wupa_teamListItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr float kApplyLock = 10.0f;  // seconds of game time
    std::shared_ptr<stTeamListInfo> m_Item;
    plaf::Ref<plaf::Label> m_lblTeamGoal, m_CreateTime;
    plaf::Ref<plaf::GameObject> m_BtnApply, m_ApplyedObj;
    plaf::Ref<CodeShare::UIItemGrid> m_MemberGrid;
    CodeShare::UIItemDataList memberList;

    void OnReset() override;
    // Applies (205) unless an application to the team is still recorded; then the lock.
    void OnClickApply();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
    // The team's age: hours (days added in), minutes and seconds, then UI text 833.
    static std::string AgeText(int64_t createTime);

protected:
    void OnFrame() override;

private:
    void LoadMemberInfo();
    plaf::Task ApplyExpiry();
};

class wupa_teamListView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    static constexpr float m_updateListIntervalTime = 10.0f;
    plaf::Ref<CodeShare::UIItemGrid> m_GridTeamList;
    plaf::Ref<CodeShare::UIItemTable> m_GoalTable;
    plaf::Ref<plaf::GameObject> m_BtnCreateTeam, m_NoTeamObj;
    plaf::Ref<plaf::Label> m_BtnLbl;
    plaf::Ref<CodeShare::UITableItemGrid> m_CurSelectTableItem;
    float m_lastUpdateListTime = 0;
    uint32_t curSubIndex = 0;
    bool m_CeShi = false;
    CodeShare::UIItemDataList goalList;

    // The list view constructed last.
    static wupa_teamListView* Instance();

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_WUPA_TEAM_LIST_VIEW; }
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnClose() override;
    void OnReset() override;

    void LoadGoalData();
    void OnClickRefreshList();
    void OnSelectGoal(const CodeShare::UIItemDataPtr& record);
    void onSwitchTable(CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* previous);
    void RefreshTeamList();
    void OnClickAutoMatch();
    void OnClickApplyAllTeam();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

protected:
    void Awake() override;
    void OnDestroyed() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

private:
    void RequestList(uint32_t goalId);
};
