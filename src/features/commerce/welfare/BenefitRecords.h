// The list records the welfare hall's pages bind: a purchase activity and its gift bags, a
// points-exchange reward and a seven-day login gift.
#pragma once

#include <cstdint>
#include <string>

#include "ui/UIItemData.h"

struct BenefitActivityDef {
    enum class BENEFIT_POINT_TYPE : uint32_t { POINT_LIULIUDASHUN = 1, POINT_SIJIFACAI = 2 };
    enum class FINALREWARD_STATE : uint32_t { CAN_GET = 0, HAS_GET = 1, INSUFFICIENT_CONDITIONS = 2 };

    // One purchase activity; id 0 marks an entry that cannot be selected.
    class ActivityDefInfo : public CodeShare::UIItemData {
    public:
        uint32_t id = 0;
        std::string activityname, activityinfo, start_time, end_time;
    };

    // One gift bag of a purchase activity; id is the key of the hero's purchase counts.
    class SubActivityDefInfo : public CodeShare::UIItemData {
    public:
        uint32_t id = 0, mainid = 0;
        std::string activityname;
        uint32_t paymenttype = 0;  // 2 money, 4 diamonds
        uint32_t originalprice = 0, price = 0, buycount = 0;
        std::string start_time, end_time;
        uint32_t itemboxid = 0;
    };
};

// One reward of a points exchange.
class Benefit_PointActivityItem : public CodeShare::UIItemData {
public:
    uint32_t Index = 0;
    uint32_t ItemID = 0;  // 0 leaves the cell blank
    uint32_t ItemNumber = 0;
    uint32_t ItemPoint = 0;
    BenefitActivityDef::FINALREWARD_STATE HasGet = BenefitActivityDef::FINALREWARD_STATE::CAN_GET;
};

// One gift of the seven-day login gifts: its day (1 upward) and the item shown for it.
class SevenDaysItemSlotData : public CodeShare::UIItemData {
public:
    uint32_t mId = 0;
    uint32_t mShowId = 0;
};
