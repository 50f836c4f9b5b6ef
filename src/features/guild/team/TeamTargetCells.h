// The cells of the team goals: the two kinds of category rows of the goal table, the goal
// cell with its go-to button, and the goal, level-limit and goal-flag choice cells.
#pragma once

#include <memory>
#include <string_view>

#include "features/guild/team/TeamTargetRecords.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/UITableItemGrid.h"

namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
class Toggle;
}

// A category row of the team list's goal table: the caption and the fold hints.
class wupa_teamTargetTableItem : public CodeShare::UITableItemGrid {
public:
    static constexpr float kBackgroundExtra = 52.0f;
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::GameObject> m_pickUpHint, m_dropDownHint;

    void OnClickItem() override;
    void RefreshGrids() override;

protected:
    void OnReset() override;
    void Awake() override;
};

// A category row that draws a separator line and hides the grid of a single goal.
class yurk_TeamTargetTableItem : public CodeShare::UITableItemGrid {
public:
    plaf::Ref<plaf::Label> lblName;
    plaf::Ref<plaf::GameObject> gbSegment;

    void OnClickItem() override;
    void RefreshGrids() override;
    template <class T> std::shared_ptr<T> GetSelectedData() const {
        const CodeShare::UIItemDataList& goals = DataProvider();
        if (goals.empty()) return nullptr;
        if (goals.size() == 1) return std::dynamic_pointer_cast<T>(goals.front());
        return UITableItemGrid::GetSelectedData<T>();
    }

protected:
    void OnReset() override;
};

// A goal: its name, and the button that walks the hero to the goal's place.
class yurk_TeamTargetCategoryItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> lblName;
    std::shared_ptr<yurk_TeamTargetItemData> mItemData;

    void OnReset() override;
    // The map row keyed by the goal id: an auto-way run to its arrival position; no row, nothing.
    void OnClickGotoPos();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;
};

class wupa_teamGoalItemSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<wupa_TeamGoalItemData> m_Item;
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Toggle> m_toggle;

    void OnReset() override;
    bool IsChecked() const;
};

class wupa_teamLevelLimitItemSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<wupa_TeamLevelLimitItemData> m_Item;
    plaf::Ref<plaf::Label> m_lblName;

    void OnReset() override;
};

class wupa_teamListFlagItemSlot : public CodeShare::UIItemSlot {
public:
    std::shared_ptr<wupa_teamListFlagItemData> m_Item;
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Toggle> m_tgCheck;

    void OnReset() override;
    bool IsChecked() const;
    // Refused with text 16053 while the hero's member auto-match is on.
    void OnClickItem() override;
    void OnSelected() override;
};

namespace teamtargets {
void RegisterCells(plaf::ComponentFactory& factory);
}
