// The cells of the achievement window: a foldable category row with its sub-groups, a
// sub-group cell, a detail cell with its rewards, progress and claim button, and an
// overview cell.
#pragma once

#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

#include <cstdint>
#include <map>
#include <memory>

class AchievementGroupData;
class AchievementData;
namespace plaf {
class GameObject;
class Label;
class ProgressBar;
class Sprite;
}

class zov_AchievementGroupItemSlot : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Label> m_lblNameSelect, m_lblNameUnSelect;
    plaf::Ref<plaf::GameObject> redDot;
    std::map<uint32_t, uint32_t> subGroupDataDic;
    CodeShare::UIItemDataList subGroupDataList;

    void RefreshSlots() override;
    void OnClickItem() override;
    // Rebuilds the sub-group records of this category and binds them.
    void GetSubGroupData();
    bool CheckRedDot() const;
    // The row's dot, and a redraw of its sub-group cells (their dots).
    void RefreshRedDot();

protected:
    void OnReset() override;
};

class zov_AchievementSubGroupItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::GameObject> sfx, redDot;
    std::shared_ptr<AchievementGroupData> _data;

    void OnReset() override;
    bool CheckRedDot() const;
    void OnSelected() override;
    void UnSelected() override;
};

class zov_AchievementItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::GameObject> activeIcon, unactiveIcon, getBtnObj, gotIcon, progress, sliderL;
    plaf::Ref<plaf::Label> nameLbl, desLbl, progressNumLbl, incompleteLbl;
    plaf::Ref<CodeShare::UIItemGrid> rewardGrid;
    plaf::Ref<plaf::ProgressBar> slider;
    std::shared_ptr<AchievementData> _data;

    void OnReset() override;
    void InitObj();
    void RefreshProgress();
    // Claims the reward (586); on result 0 the id is claimed, the cell redrawn and 764 raised.
    void OnClickGetAward();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class zov_AchievementOverlViewSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> gounpName, progress;
    plaf::Ref<plaf::Sprite> iconSprite;

    void OnReset() override;
};
