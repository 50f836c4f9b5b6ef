// The daily page of the activity hall: category tabs (the two activity types and the I-need
// groups), the activity lists, the day's liveness bar with its five reward boxes, and the
// calendar, open-day and box reward panels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Label;
class ProgressBar;
}
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

class wupa_ActivityView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    // Upper limit for the boxes collected in Awake; fewer are kept when the numbered children run
    // out earlier.
    static constexpr size_t C_LIVENESS_REWARD_NUM = 5;
    // Texture shown on a box while the liveness is below its threshold.
    static constexpr uint32_t kLockedTexture = 160010;
    static constexpr uint32_t kRewardText = 23039;
    static constexpr uint32_t kDailyTabText = 631;
    static constexpr uint32_t kLimitedTabText = 632;
    // Id of the hero attribute whose change triggers a list rebuild, because the level filters the
    // activities.
    static constexpr uint32_t kLevelAttr = 4;

    // The page created last.
    static wupa_ActivityView* Instance() { return mInstance.Get(); }

    plaf::Ref<plaf::GameObject> m_NoneActivity;
    plaf::Ref<CodeShare::UIItemGrid> mActTypeGrid;
    plaf::Ref<plaf::GameObject> m_objCommonActivity;
    plaf::Ref<CodeShare::UIItemGrid> mActivityGrid;
    plaf::Ref<plaf::GameObject> m_objINeedActivity;
    plaf::Ref<CodeShare::UIItemGrid> mINeedActivityGrid;
    // 0 shows activities filtered by m_curActType; any other value shows the I-need rows of that
    // group.
    uint32_t m_curGroup = 0;
    // One-based position of the selected tab, used as a filter only while m_curGroup is 0. The
    // default 1 matches the first tab.
    uint32_t m_curActType = 1;
    plaf::Ref<plaf::ProgressBar> mLivenessProgress;
    plaf::Ref<plaf::Label> mLblLiveness;
    plaf::Ref<plaf::GameObject> m_Calendar;
    plaf::Ref<CodeShare::UIItemGrid> m_CalendarGrid;
    plaf::Ref<plaf::GameObject> m_objOpenDay;
    plaf::Ref<CodeShare::UIItemGrid> m_OpenDayGrid;
    CodeShare::UIItemDataList mActivityData;
    // Entry k belongs to row k of the sorted gift table. Awake fills it without gaps, and clicks
    // are resolved by searching it.
    std::vector<plaf::Ref<plaf::GameObject>> mLivenessRewards;
    plaf::Ref<plaf::GameObject> m_rewardBoxObj;
    plaf::Ref<plaf::Label> m_rewardBoxDes;
    plaf::Ref<CodeShare::UIItemGrid> m_rewardBoxGrid;
    plaf::Ref<plaf::GameObject> mRewardItems;
    // Bits taken from the opening argument; 0 means that no tab was requested. SetTopTypeGrid uses
    // the highest bit it finds.
    int32_t mCurActivityType = 0;

    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnOpen() override;
    void OnReset() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    void myOnAttrDataChanged(uint32_t attrId) override;
    // Stores the selection and requests a rebuild; the lists themselves change in PrepareData.
    void SetCurActivityType(uint32_t group, uint32_t type);
    void ActivityTypeSelected(CodeShare::UIItemSlot* slot);
    static bool IsCanJoinActivity(uint32_t activityID);
    static bool CheckRedDot();

    // Reads the old tab list and selection before replacing them, so mTypes must not be cleared
    // beforehand.
    void SetTopTypeGrid();
    void PrepareData();
    void UpdateProgress();
    void UpdateLivenessRewardsStatus(bool bIsAwake);

    void OnClickRewardItem(plaf::GameObject* button);
    void OnClickOpenOpenDayPage();
    void OnClickCloseDayPage();
    void OnClickOpenCalendar();
    void OnClickCloseCalendar();
    void OnClickCloseRewardBoxTips();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;

private:
    bool IsShown() const;
    static plaf::Ref<wupa_ActivityView> mInstance;
    // Kept in tab order. Being non-empty also tells SetTopTypeGrid that an earlier selection may
    // be restored.
    CodeShare::UIItemDataList mTypes;
    CodeShare::UIItemDataList mINeedData;
    CodeShare::UIItemDataList mCalendarData;
    CodeShare::UIItemDataList mOpenDayData;
    CodeShare::UIItemDataList mRewardBoxData;
};
