// The records that carry team goals through the lists: a goal of the goal catalogue (grouped
// by its category), and the goal, level-limit and goal-flag choice records; and the goal
// catalogue itself.
#pragma once

#include <cstdint>
#include <string>

#include "ui/UIItemData.h"

class yurk_TeamTargetItemData : public CodeShare::UITableCategoryData {
public:
    yurk_TeamTargetItemData(int32_t category, uint32_t id, std::string name, std::string categoryName)
        : nId(id), targetName(std::move(name)) {
        m_CategoryOfTable = category;
        m_CategoryName = std::move(categoryName);
    }
    uint32_t nId = 0;
    std::string targetName;
};

class wupa_TeamGoalItemData : public CodeShare::UITableCategoryData {
public:
    uint32_t id = 0;
    std::string name;
    bool check = false;
};

class wupa_TeamLevelLimitItemData : public CodeShare::UIItemData {
public:
    uint32_t level = 0;
};

class wupa_teamListFlagItemData : public CodeShare::UITableCategoryData {
public:
    uint32_t flag = 0;  // goal id
};

namespace teamtargets {

// The goals offered at the hero's level (level_limit at most the level), in table order, then
// stably sorted by category id; each captioned with the goal's sub-type name.
CodeShare::UIItemDataList GoalCatalogue();

} // namespace teamtargets
