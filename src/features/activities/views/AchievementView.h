// The achievement window "wupa_AchievementView": groups and sub-groups in a two-level list
// with red dots on what can be claimed, the overview of every group's completion and the
// detail page of a sub-group. The indexes of the achievement table are shared by every
// instance and rebuilt when a window is created.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "features/activities/views/AchievementRecords.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class achievement;
class NetBuffer;
class zov_AchievementGroupItemSlot;
namespace plaf {
class GameObject;
class Label;
}
namespace CodeShare {
class UIItemTable;
class UITableItemGrid;
}

// An achievement's state from the progress and claimed stores of GameState.
namespace AchievementState {
uint32_t Progress(uint32_t id);
bool Claimed(uint32_t id);
// Claimed, or progress >= goal.
bool Complete(const achievement& row);
// Not claimed and progress >= goal.
bool Claimable(const achievement& row);
// The reply of 585: u16 n {u32 id, u32 progress}, u16 m {u32 claimed id}. Both stores are
// replaced (a repeated id keeps its later progress) and 793 is raised; a reply cut short
// throws before anything changes.
void ReadAchievementInfo(NetBuffer& reply);
} // namespace AchievementState

class wupa_AchievementView : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using Rows = std::vector<const achievement*>;

    // The window last created.
    static plaf::Ref<wupa_AchievementView> Instance;
    static std::map<uint32_t, Rows> achievementByGroupDic;
    static std::map<AchievementGroupKey, Rows> achievementByGroupKeyDic;
    static CodeShare::UIItemDataList groupList;

    plaf::Ref<CodeShare::UIItemTable> m_TableList;
    plaf::Ref<plaf::GameObject> OverView, OverViewSelect, OverViewUnSelect, DetailView;
    plaf::Ref<plaf::Label> OverViewSelectTitle, OverViewUnSelectTitle, DetailTopLabel, DetailTopNum;
    plaf::Ref<CodeShare::UIItemGrid> m_DetailViewUIItemGrid, m_OverViewUIItemGrid;
    plaf::Ref<plaf::Label> m_OV_RankNum, m_OV_AchievementNum, m_OV_XiaYiNum;

    std::map<uint32_t, std::shared_ptr<AchievementOverlViewSlotData>> achievementOverViewDic;
    CodeShare::UIItemDataList achievementOverViewList;
    CodeShare::UIItemDataList specifiDataList;
    plaf::Ref<zov_AchievementGroupItemSlot> currGroupData;
    std::shared_ptr<AchievementGroupData> currSubGroupData;

    CodeShare::FormType GetFormType() const override { return CodeShare::FormType::FORM_TYPE_ACHIEVEMENT_FORM; }
    bool IsNeedSetLayer() override { return true; }
    void OnOpen() override;
    void OnMPEventHandler(const MPEventArgs& args) override;

    static bool CheckRedDot();
    static bool CheckGroupRedDot(uint32_t groupId);
    static bool CheckSubGroupRedDot(uint32_t groupId, uint32_t subGroupId);
    static const Rows& GetGroupDataById(uint32_t groupId);

    void GetAchievementData();
    void GetOverviewData();
    void RefreshGroupRedDot();
    void OnSwitchTable(CodeShare::UITableItemGrid* selected, CodeShare::UITableItemGrid* oldSelected);
    void SelectTabSubShow(const CodeShare::UIItemDataPtr& data);
    void GetSpecificAchievementData(uint32_t groupId, uint32_t subGroupId);
    // Negative puts a first: not claimed, then progress >= goal, then ascending _index.
    static int SortList(const AchievementData& a, const AchievementData& b);
    void OnClickOverView();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void Awake() override;
};

namespace AchievementClasses {
// The window, its cells and the reached popup by their template class names.
void Register();
}
