// The activity tips panel that the hall shows beside its pages: the activity's icon, name,
// times, type, level limit, daily and stored counts, description, reward list and go button.
#pragma once

#include <string>
#include <string_view>

#include "app/DirtyNode.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/UIItemData.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
class Table;
}
namespace CodeShare {
class UIItemGrid;
}
class CTimeInfo;
class activity_prototype;

class wupa_ActivityTips : public DirtyNode, public plaf::UiMessageReceiver {
public:
    static constexpr uint32_t kLevelText = 811;   // UI text after the level limit
    static constexpr uint32_t kCountText = 23015;  // text after a count
    static constexpr uint32_t kRefusedText = 666;

    plaf::Ref<plaf::Sprite> m_icon;
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Label> m_lblTime;
    plaf::Ref<plaf::Label> m_lblType;
    plaf::Ref<plaf::Label> m_lblNeedLevel;
    plaf::Ref<plaf::Label> m_lblDailyCount;
    plaf::Ref<plaf::Label> m_lblMaxCount;
    plaf::Ref<plaf::Label> m_lblDes;
    plaf::Ref<CodeShare::UIItemGrid> m_grid;
    plaf::Ref<plaf::Table> m_table;
    plaf::Ref<plaf::GameObject> m_goToActivity;
    const activity_prototype* m_info = nullptr;

    void ResetData(const activity_prototype* info, bool hideCount);
    void RestGrid(const activity_prototype* info, bool hideCount);
    static std::string TimeInfoToString(const CTimeInfo& timeInfo);
    void OnClickGoTo();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;

private:
    CodeShare::UIItemDataList mRewards;
};

// Follows an activity's link when the link guard allows it, else bubbles UI text 666.
void FollowActivityLink(const activity_prototype* activity);
