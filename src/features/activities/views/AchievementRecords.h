// The records of the achievement window: the sub-group key, a category or sub-group row of
// the two-level list, a detail cell and an overview cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIItemData.h"

struct AchievementGroupKey {
    uint32_t groupId = 0;
    uint32_t subGroupId = 0;

    friend bool operator==(const AchievementGroupKey&, const AchievementGroupKey&) = default;
    friend bool operator<(const AchievementGroupKey& a, const AchievementGroupKey& b) {
        return a.groupId != b.groupId ? a.groupId < b.groupId : a.subGroupId < b.subGroupId;
    }
};

// A category of the list (m_CategoryOfTable = group id, m_CategoryName = group name), or a
// sub-group inside a category row (id = its first achievement, groupId, subGroupId).
class AchievementGroupData : public CodeShare::UITableCategoryData {
public:
    uint32_t id = 0;
    uint32_t groupId = 0;
    uint32_t subGroupId = 0;
    std::vector<uint32_t> CorrelateId;
    uint32_t findid = 0;
};

// One achievement of the detail page.
class AchievementData : public CodeShare::UIItemData {
public:
    uint32_t _id = 0;
    uint32_t _index = 0;
    std::string _name;
    std::string _des;
    uint32_t _iconId = 0;
    uint32_t _conditionType = 0;
    uint32_t _conditionaVal = 0;
    std::vector<uint32_t> _rewardType;
    std::vector<uint32_t> _rewardNum;
    uint32_t _jumpId = 0;
};

// One group of the overview: its complete and total achievements, icon and first id.
class AchievementOverlViewSlotData : public CodeShare::UIItemData {
public:
    AchievementOverlViewSlotData(int32_t finishNum, int32_t nGroupCount, uint32_t iconID, uint32_t id)
        : infoFinishNum(finishNum), infonGroupCount(nGroupCount), infoIconID(iconID), infoID(id) {}

    int32_t infoFinishNum = 0;
    int32_t infonGroupCount = 0;
    uint32_t infoIconID = 0;
    uint32_t infoID = 0;
};
