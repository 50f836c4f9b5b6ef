// The records and cells of the activity hall's daily page: the category tabs, the activity
// and I-need lines, the open-day lines and the goal line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/activities/ActivityTypes.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/UIItemSlot.h"

namespace plaf {
// Declared only by name, as the header uses these types just through references and pointers; code
// that calls into them includes their headers.
class GameObject;
class Label;
class Sprite;
}
namespace CodeShare {
class UIItemGrid;
}
class activity_ineed;
class activity_prototype;
class activity_start_show;

// One category tab. It owns its name as a string, unlike the records below, which point at table
// rows.
class ActTypeUIData : public CodeShare::UIItemData {
public:
    ActTypeUIData(uint32_t group, std::string typeName) : iGroup(group), strActTypeName(std::move(typeName)) {}
    uint32_t iGroup = 0;
    std::string strActTypeName;
};

// Points at a table row without owning it, so the row has to outlive the record. Null is accepted,
// and the cell then leaves its contents alone.
class wupa_ActivityItemData : public CodeShare::UIItemData {
public:
    explicit wupa_ActivityItemData(const activity_prototype* info) : activityInfo(info) {}
    const activity_prototype* activityInfo = nullptr;
};

// Pairs an I-need row with the activity it refers to, looked up once in the constructor so that
// the cell need not search on each reset or click. Either pointer may be null, and the cell checks
// them separately.
class ActivityINeedItemData : public CodeShare::UIItemData {
public:
    explicit ActivityINeedItemData(const activity_ineed* row);
    const activity_ineed* m_ineedAct = nullptr;
    const activity_prototype* activityInfo = nullptr;
};

// Borrows its row as well; the cell shows nothing new when it is null.
class ActivityOpenTimeData : public CodeShare::UIItemData {
public:
    explicit ActivityOpenTimeData(const activity_start_show* row) : activityStartShow(row) {}
    const activity_start_show* activityStartShow = nullptr;
};

// Writes the same name into both labels, so the text is right whichever of them is visible.
class wupa_ActivityTypeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblName;
    plaf::Ref<plaf::Label> m_lblNameSelected;
    plaf::Ref<plaf::GameObject> m_redPoint;

protected:
    void OnReset() override;
};

class wupa_ActivityItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kLivenessText = 7543;

    // Shared ownership keeps the record alive for clicks that come after OnReset. It is null when
    // the bound record is of another type or absent.
    std::shared_ptr<wupa_ActivityItemData> mItemData;
    plaf::Ref<plaf::Sprite> mIcon;
    plaf::Ref<plaf::Label> mLblTitle;
    plaf::Ref<plaf::Label> mLblCount;
    plaf::Ref<plaf::Label> mLblDes;
    plaf::Ref<plaf::Label> mLblType;
    plaf::Ref<plaf::Label> mLblTime;
    plaf::Ref<plaf::Label> mLblAct;
    plaf::Ref<plaf::GameObject> mBtnAction;
    plaf::Ref<plaf::Label> mLblBtn;
    plaf::Ref<plaf::GameObject> m_objFinished;
    plaf::Ref<plaf::GameObject> m_objEnded;
    // Status as of the last OnReset. ResetTimeLabel and ResetActivityStatus do not fetch it again,
    // so a changed activity needs a full reset.
    ActivityStatus m_activityStatus = ActivityStatus::NotActivity;

    void ResetTimeLabel();
    void ResetActivityStatus();
    void OnClickItem() override;
    void OnClickBtn();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
};

// A line that can stand for an activity or only for a link of its own; the null state of
// activityInfo in its record decides which path the picture and the button take.
class ActivityINeedItemSlot : public CodeShare::UIItemSlot {
public:
    static constexpr uint32_t kLevelLimitText = 9226;

    std::shared_ptr<ActivityINeedItemData> mItemData;
    plaf::Ref<plaf::Sprite> m_pic;
    plaf::Ref<plaf::Label> m_lblTitle;
    plaf::Ref<plaf::Label> m_lblDes;
    plaf::Ref<plaf::Label> m_lblGet;
    plaf::Ref<plaf::Label> m_lblLeftCount;
    // Takes the whole stars only; an odd half is the separate object m_halfStar.
    plaf::Ref<CodeShare::UIItemGrid> m_starGrid;
    plaf::Ref<plaf::GameObject> m_halfStar;
    plaf::Ref<plaf::GameObject> m_GoToBtn;
    plaf::Ref<plaf::GameObject> m_isFinish;
    plaf::Ref<plaf::GameObject> m_isEnd;
    plaf::Ref<plaf::Label> mLblTime;
    // Set by OnReset from the row's activity_id, even when the record has no activityInfo.
    ActivityStatus m_activityStatus = ActivityStatus::NotActivity;

    void ResetTime();
    void ResetStatus();
    void OnClickItem() override;
    void OnClickBtn();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;

private:
    // The grid is given the address of this list, so it is a member and not a local of OnReset,
    // and it is refilled in place.
    CodeShare::UIItemDataList mStars;
};

// Shows the open day and name of one row; the background depends on the cell's index and not on
// the data.
class ActivityOpenTimeSlot : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> m_lblDay;
    plaf::Ref<plaf::Label> m_lblDes;
    plaf::Ref<plaf::GameObject> bg;
    std::shared_ptr<ActivityOpenTimeData> mItemData;

protected:
    void OnReset() override;
};

// A goal line; it draws nothing beyond the base cell.
class wupa_GoalViewItem : public CodeShare::UIItemSlot {
public:
    plaf::Ref<plaf::Label> nameLbl;
    plaf::Ref<plaf::Label> desLbl;
    plaf::Ref<plaf::GameObject> canHaveObj;
    plaf::Ref<plaf::GameObject> notHaveObj;
    plaf::Ref<CodeShare::UIItemGrid> itemGrid;
    plaf::Ref<plaf::GameObject> m_Bg;
};
