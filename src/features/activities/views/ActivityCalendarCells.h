// The weekly calendar of the activity hall (one row per time slot, one column per weekday,
// today's column marked and a running activity highlighted) and the week overview records
// and cells, which no window fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class CTimeInfo;
class activity_prototype;
class everyweek_mustdo;

// One calendar line with the activity of each day, Monday first (null for an empty day).
class ActivityCaledarData : public CodeShare::UIItemData {
public:
    explicit ActivityCaledarData(const everyweek_mustdo* row);
    const everyweek_mustdo* calendar = nullptr;
    std::array<const activity_prototype*, 7> activityInfo{};

    // Whether any day names an existing activity.
    bool HasActivity() const;
};

class ActivityCaledarSlot : public CodeShare::UIItemSlot {
public:
    static constexpr const char* kTodaySprite = "shuxhuanzhong";
    static constexpr const char* kRunningSprite = "xuanzhong_4";

    plaf::Ref<plaf::GameObject> m_bg;
    plaf::Ref<plaf::Label> m_Time;
    std::vector<plaf::Ref<plaf::Label>> m_DaliyActivityName;  // Monday to Sunday
    std::shared_ptr<ActivityCaledarData> mItemData;

    // Today's column: Monday 0 ... Sunday 6.
    static int TodayColumn();

    void ResetDaliyTimeData();
    void SetBgNameByTimeInfo(int32_t index, bool isToday, const CTimeInfo* timeInfo);
    void OnClickActivity(plaf::GameObject* object);
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;

private:
    plaf::Label* Day(int d) const;
};

// --- the week overview (no window fills it) ---
class WeekItemData : public CodeShare::UIItemData {
public:
    int32_t mWeekDay = 0;
    uint32_t mRecommendId = 0;
    std::vector<uint32_t> mActList;
};

class WeekDayItemData : public CodeShare::UIItemData {
public:
    bool mIsRecommend = false;
    uint32_t mActId = 0;
    std::string mActName;
    std::string mOpenTime;
};

class WeekItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<CodeShare::UIItemGrid> mActivityChildGrid;

protected:
    void OnReset() override;

private:
    CodeShare::UIItemDataList mChildren;
};

class ActivityItemSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> mLblTitle;
    plaf::Ref<plaf::Label> mLblAdvance;
    plaf::Ref<plaf::GameObject> mRecommend;
    plaf::Ref<plaf::GameObject> mBG;
    std::shared_ptr<WeekDayItemData> mItemData;

    // Raises SHOW_ACTIVITY_DETAIL_WIN with the activity.
    void OnClickItem() override;

protected:
    void OnReset() override;
};
