/*
 * Tells the component factory which classes stand behind the template names of the activity
 * windows, and which template field fills which member. Register is the entry point: it registers
 * the map classes itself and passes the factory on to three helpers for the calendar, the hall,
 * and the butler and retrieval pages. A block registers one class, lets a CodeShare helper add the
 * fields of its base kind where it has one, and then pairs field names with member pointers. The
 * compiler checks the member pointers but not the strings, so a misspelt string still compiles.
 */
#include "features/activities/views/ActivityHallClasses.h"

#include "features/activities/views/ActivityButlerPage.h"
#include "features/activities/views/ActivityCalendarCells.h"
#include "features/activities/views/ActivityFindResPage.h"
#include "features/activities/views/ActivityHallCells.h"
#include "features/activities/views/ActivityHallFrame.h"
#include "features/activities/views/ActivityHallPage.h"
#include "features/activities/views/ActivityMapView.h"
#include "features/activities/views/ActivityTips.h"
#include "features/activities/views/InstanceCells.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace ActivityHallClasses {

namespace {

// Takes the factory by reference so that the entries land in the shared one. The braces around
// each registration limit b to one class, so a field cannot be added to the builder of the class
// before it.
void RegisterCalendar(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<ReqRewardItemSlot>("ReqRewardItemSlot");
        // The fields of the common cell base are added by the helper, so the chain below names
        // just what this class adds.
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &ReqRewardItemSlot::mIcon).Field("mQuality", &ReqRewardItemSlot::mQuality).Field("numLbl", &ReqRewardItemSlot::numLbl);
    }
    {
        // The spelling of this name is the lookup key; changing it in the code alone would part
        // the class from its template.
        auto b = factory.Register<ActivityCaledarSlot>("ActivityCaledarSlot");
        CodeShare::ItemSlotFields(b);
        // The field strings repeat the member names letter for letter, so renaming a member means
        // deciding about its string too.
        b.Field("m_bg", &ActivityCaledarSlot::m_bg)
            .Field("m_Time", &ActivityCaledarSlot::m_Time)
            .Field("m_DaliyActivityName", &ActivityCaledarSlot::m_DaliyActivityName);
    }
    {
        // The weekly cell holds a grid of its own, so its children are separate cells with their
        // own registration.
        auto b = factory.Register<WeekItemSlot>("WeekItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mActivityChildGrid", &WeekItemSlot::mActivityChildGrid);
    }
    {
        // A different class from wupa_ActivityItemSlot, registered under its own key; the prefix
        // is what keeps the two apart.
        auto b = factory.Register<ActivityItemSlot>("ActivityItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mLblTitle", &ActivityItemSlot::mLblTitle)
            .Field("mLblAdvance", &ActivityItemSlot::mLblAdvance)
            .Field("mRecommend", &ActivityItemSlot::mRecommend)
            .Field("mBG", &ActivityItemSlot::mBG);
    }
}

// Covers the frame window, the reward notice, the tips panel, the daily page and that page's
// cells.
void RegisterHall(plaf::ComponentFactory& factory) {
    {
        // The frame is a tabbed window, so it takes the table form fields, and OnOpen reads the
        // tab grid that comes from its base.
        auto b = factory.Register<tazo_ActivityView>("tazo_ActivityView");
        CodeShare::TableFormFields(b);
        // Only the template references are listed. The page to open and the open instance are
        // run-time state that the class sets itself.
        b.Field("title", &tazo_ActivityView::title).Field("tips", &tazo_ActivityView::tips);
    }
    {
        // The notice is an animation form and not a tabbed one, hence the other helper. Its map id
        // comes from SetupArg and its closing time from OnOpen, so neither is a field here.
        auto b = factory.Register<tazo_ActivityRewardNoticeView>("tazo_ActivityRewardNoticeView");
        CodeShare::AnimationFormFields(b);
        b.Field("lblAcitivityName", &tazo_ActivityRewardNoticeView::lblAcitivityName)
            .Field("mDescTexture", &tazo_ActivityRewardNoticeView::mDescTexture)
            .Field("lblCloseTime", &tazo_ActivityRewardNoticeView::lblCloseTime)
            .Field("gridRewardList", &tazo_ActivityRewardNoticeView::gridRewardList)
            .Field("sprRewardBg", &tazo_ActivityRewardNoticeView::sprRewardBg);
    }
    {
        // The panel gets no base helper: every field it takes from the template is in this chain.
        // The frame reaches it through its own tips field.
        auto b = factory.Register<wupa_ActivityTips>("wupa_ActivityTips");
        b.Field("m_icon", &wupa_ActivityTips::m_icon)
            .Field("m_lblName", &wupa_ActivityTips::m_lblName)
            .Field("m_lblTime", &wupa_ActivityTips::m_lblTime)
            .Field("m_lblType", &wupa_ActivityTips::m_lblType)
            .Field("m_lblNeedLevel", &wupa_ActivityTips::m_lblNeedLevel)
            .Field("m_lblDailyCount", &wupa_ActivityTips::m_lblDailyCount)
            .Field("m_lblMaxCount", &wupa_ActivityTips::m_lblMaxCount)
            .Field("m_lblDes", &wupa_ActivityTips::m_lblDes)
            .Field("m_grid", &wupa_ActivityTips::m_grid)
            .Field("m_table", &wupa_ActivityTips::m_table)
            .Field("m_goToActivity", &wupa_ActivityTips::m_goToActivity);
    }
    {
        // The same string is the first entry of tazo_ActivityView::kPages, which Awake passes to
        // AddChild, so the two have to change together.
        auto b = factory.Register<wupa_ActivityView>("wupa_ActivityView");
        CodeShare::TableFormFields(b);
        // The grids named here, such as mActTypeGrid and mActivityGrid, are separate from the
        // cells they show, which are registered below under their own names.
        b.Field("m_NoneActivity", &wupa_ActivityView::m_NoneActivity)
            .Field("mActTypeGrid", &wupa_ActivityView::mActTypeGrid)
            .Field("m_objCommonActivity", &wupa_ActivityView::m_objCommonActivity)
            .Field("mActivityGrid", &wupa_ActivityView::mActivityGrid)
            .Field("m_objINeedActivity", &wupa_ActivityView::m_objINeedActivity)
            .Field("mINeedActivityGrid", &wupa_ActivityView::mINeedActivityGrid)
            .Field("mLivenessProgress", &wupa_ActivityView::mLivenessProgress)
            .Field("mLblLiveness", &wupa_ActivityView::mLblLiveness)
            .Field("m_Calendar", &wupa_ActivityView::m_Calendar)
            .Field("m_CalendarGrid", &wupa_ActivityView::m_CalendarGrid)
            .Field("m_objOpenDay", &wupa_ActivityView::m_objOpenDay)
            .Field("m_OpenDayGrid", &wupa_ActivityView::m_OpenDayGrid)
            .Field("m_rewardBoxObj", &wupa_ActivityView::m_rewardBoxObj)
            .Field("m_rewardBoxDes", &wupa_ActivityView::m_rewardBoxDes)
            .Field("m_rewardBoxGrid", &wupa_ActivityView::m_rewardBoxGrid)
            .Field("mRewardItems", &wupa_ActivityView::mRewardItems);
    }
    {
        // The tab cell takes its text from an ActTypeUIData record at reset; the template supplies
        // only the objects to write to.
        auto b = factory.Register<wupa_ActivityTypeSlot>("wupa_ActivityTypeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblName", &wupa_ActivityTypeSlot::m_lblName)
            .Field("m_lblNameSelected", &wupa_ActivityTypeSlot::m_lblNameSelected)
            .Field("m_redPoint", &wupa_ActivityTypeSlot::m_redPoint);
    }
    {
        // mItemData and m_activityStatus are left out because OnReset sets them anew for each
        // record.
        auto b = factory.Register<wupa_ActivityItemSlot>("wupa_ActivityItemSlot");
        CodeShare::ItemSlotFields(b);
        // The members have to be public for their addresses to be taken here, which is why the
        // cell class keeps its references in the public part.
        b.Field("mIcon", &wupa_ActivityItemSlot::mIcon)
            .Field("mLblTitle", &wupa_ActivityItemSlot::mLblTitle)
            .Field("mLblCount", &wupa_ActivityItemSlot::mLblCount)
            .Field("mLblDes", &wupa_ActivityItemSlot::mLblDes)
            .Field("mLblType", &wupa_ActivityItemSlot::mLblType)
            .Field("mLblTime", &wupa_ActivityItemSlot::mLblTime)
            .Field("mLblAct", &wupa_ActivityItemSlot::mLblAct)
            .Field("mBtnAction", &wupa_ActivityItemSlot::mBtnAction)
            .Field("mLblBtn", &wupa_ActivityItemSlot::mLblBtn)
            .Field("m_objFinished", &wupa_ActivityItemSlot::m_objFinished)
            .Field("m_objEnded", &wupa_ActivityItemSlot::m_objEnded);
    }
    {
        // The private star list is not a template field; only the grid that displays it,
        // m_starGrid, is bound.
        auto b = factory.Register<ActivityINeedItemSlot>("ActivityINeedItemSlot");
        CodeShare::ItemSlotFields(b);
        // The time label is called mLblTime here although its neighbours use the m_ form; the
        // string follows the member exactly.
        b.Field("m_pic", &ActivityINeedItemSlot::m_pic)
            .Field("m_lblTitle", &ActivityINeedItemSlot::m_lblTitle)
            .Field("m_lblDes", &ActivityINeedItemSlot::m_lblDes)
            .Field("m_lblGet", &ActivityINeedItemSlot::m_lblGet)
            .Field("m_lblLeftCount", &ActivityINeedItemSlot::m_lblLeftCount)
            .Field("m_starGrid", &ActivityINeedItemSlot::m_starGrid)
            .Field("m_halfStar", &ActivityINeedItemSlot::m_halfStar)
            .Field("m_GoToBtn", &ActivityINeedItemSlot::m_GoToBtn)
            .Field("m_isFinish", &ActivityINeedItemSlot::m_isFinish)
            .Field("m_isEnd", &ActivityINeedItemSlot::m_isEnd)
            .Field("mLblTime", &ActivityINeedItemSlot::mLblTime);
    }
    {
        // The key names the cell and not its record, ActivityOpenTimeData, which is created in
        // code.
        auto b = factory.Register<ActivityOpenTimeSlot>("ActivityOpenTimeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_lblDay", &ActivityOpenTimeSlot::m_lblDay).Field("m_lblDes", &ActivityOpenTimeSlot::m_lblDes).Field("bg", &ActivityOpenTimeSlot::bg);
    }
    {
        // The class declares no methods of its own, so these references are all it adds to the
        // base cell.
        auto b = factory.Register<wupa_GoalViewItem>("wupa_GoalViewItem");
        CodeShare::ItemSlotFields(b);
        b.Field("nameLbl", &wupa_GoalViewItem::nameLbl)
            .Field("desLbl", &wupa_GoalViewItem::desLbl)
            .Field("canHaveObj", &wupa_GoalViewItem::canHaveObj)
            .Field("notHaveObj", &wupa_GoalViewItem::notHaveObj)
            .Field("itemGrid", &wupa_GoalViewItem::itemGrid)
            .Field("m_Bg", &wupa_GoalViewItem::m_Bg);
    }
}

// Two pages of the hall and their cells: the event manager page with its two kinds of line, and
// the retrieval page with one.
void RegisterButlerAndRetrieval(plaf::ComponentFactory& factory) {
    {
        // Also the second entry of tazo_ActivityView::kPages, and the name a tab's sender must
        // carry for OnClickOpenPage to find the page.
        auto b = factory.Register<ActivityEventManagerView>("ActivityEventManagerView");
        CodeShare::TableFormFields(b);
        // The page has two grids, m_eventGrid for the main list and m_employPageGrid for the
        // employ page, and both are bound on the page itself.
        b.Field("m_eventGrid", &ActivityEventManagerView::m_eventGrid)
            .Field("m_employPage", &ActivityEventManagerView::m_employPage)
            .Field("m_bottomTitle", &ActivityEventManagerView::m_bottomTitle)
            .Field("m_bottomDes", &ActivityEventManagerView::m_bottomDes)
            .Field("m_bottomInfo", &ActivityEventManagerView::m_bottomInfo)
            .Field("m_leftDays", &ActivityEventManagerView::m_leftDays)
            .Field("m_employPage_leftDays", &ActivityEventManagerView::m_employPage_leftDays)
            .Field("m_employPage_Info", &ActivityEventManagerView::m_employPage_Info)
            .Field("m_employPageGrid", &ActivityEventManagerView::m_employPageGrid)
            .Field("m_notActivityTitle", &ActivityEventManagerView::m_notActivityTitle);
    }
    {
        // Close in name to the buying cell below, but a separate class with a separate key and
        // field set.
        auto b = factory.Register<ActivityEventManagerSlot>("ActivityEventManagerSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_pic", &ActivityEventManagerSlot::m_pic)
            .Field("m_lblTitle", &ActivityEventManagerSlot::m_lblTitle)
            .Field("m_consumeIcon", &ActivityEventManagerSlot::m_consumeIcon)
            .Field("m_consumeCount", &ActivityEventManagerSlot::m_consumeCount)
            .Field("m_lblCanManage", &ActivityEventManagerSlot::m_lblCanManage)
            .Field("m_rewardGrid", &ActivityEventManagerSlot::m_rewardGrid)
            .Field("m_objFull", &ActivityEventManagerSlot::m_objFull);
    }
    {
        // The cost is bound in two groups, item and money, each with its label and its own object.
        auto b = factory.Register<ActivityEventBuyManagerSlot>("ActivityEventBuyManagerSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_icon", &ActivityEventBuyManagerSlot::m_icon)
            .Field("m_name", &ActivityEventBuyManagerSlot::m_name)
            .Field("m_lblCostItem", &ActivityEventBuyManagerSlot::m_lblCostItem)
            .Field("m_CostItem", &ActivityEventBuyManagerSlot::m_CostItem)
            .Field("m_CostMoneyIcon", &ActivityEventBuyManagerSlot::m_CostMoneyIcon)
            .Field("m_lblCostMoney", &ActivityEventBuyManagerSlot::m_lblCostMoney)
            .Field("m_CostMoney", &ActivityEventBuyManagerSlot::m_CostMoney);
    }
    {
        // The third entry of tazo_ActivityView::kPages, so the string is shared with the frame's
        // tab handling.
        auto b = factory.Register<ActivityFindResView>("ActivityFindResView");
        CodeShare::TableFormFields(b);
        b.Field("mActFindResGrid", &ActivityFindResView::mActFindResGrid).Field("m_noneActivityObj", &ActivityFindResView::m_noneActivityObj);
    }
    {
        // The cell of the retrieval page; the item grid inside it is bound as a field, like the
        // icon and the labels.
        auto b = factory.Register<ActivityFindResSlot>("ActivityFindResSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("mNameLabel", &ActivityFindResSlot::mNameLabel)
            .Field("mIcon", &ActivityFindResSlot::mIcon)
            .Field("mlblFindRes", &ActivityFindResSlot::mlblFindRes)
            .Field("mMoneyIcon", &ActivityFindResSlot::mMoneyIcon)
            .Field("mMoneyNum", &ActivityFindResSlot::mMoneyNum)
            .Field("mItemGrid", &ActivityFindResSlot::mItemGrid);
    }
}

} // namespace

// Has to run before a template that uses these names is built, since the factory knows a class
// only once it is registered.
void Register() {
    // The reference matters: plain auto would ask for a copy, and entries made in a copy would not
    // reach the shared factory.
    auto& factory = plaf::ComponentFactory::Instance();
    {
        // The map window is a tabbed form of its own and is not among the pages of the hall frame.
        auto b = factory.Register<ActivityMapView>("ActivityMapView");
        CodeShare::TableFormFields(b);
        b.Field("copyGrid", &ActivityMapView::copyGrid)
            .Field("levelGrid", &ActivityMapView::levelGrid)
            .Field("timeGrid", &ActivityMapView::timeGrid)
            .Field("m_rewardGrid", &ActivityMapView::m_rewardGrid)
            .Field("m_right", &ActivityMapView::m_right)
            .Field("timeObj", &ActivityMapView::timeObj)
            .Field("levelObj", &ActivityMapView::levelObj);
    }
    {
        // The three cells that follow show the map window's copies, levels and times, and are
        // separate classes because their fields differ.
        auto b = factory.Register<CopyNameSlot>("CopyNameSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_name", &CopyNameSlot::m_name)
            .Field("m_entrance", &CopyNameSlot::m_entrance)
            .Field("m_activityBg", &CopyNameSlot::m_activityBg);
    }
    {
        auto b = factory.Register<CopyLevelSlot>("CopyLevelSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_count", &CopyLevelSlot::m_count).Field("m_level", &CopyLevelSlot::m_level);
    }
    {
        auto b = factory.Register<CopyTimeSlot>("CopyTimeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_time", &CopyTimeSlot::m_time).Field("m_hour", &CopyTimeSlot::m_hour);
    }
    // The helpers receive the same factory, so their classes end up beside those registered above;
    // the keys in this file are all distinct.
    RegisterCalendar(factory);
    RegisterHall(factory);
    RegisterButlerAndRetrieval(factory);
}

} // namespace ActivityHallClasses
