/*
 * Fills an activity page from static tables, the hero's level and the liveness state held by
 * ActivityMgr. Selecting a tab stores a group and a type and marks the page dirty; OnReset then
 * rebuilds the visible list, the liveness bar and the reward boxes from that stored state.
 * Refreshed activity data and hero level changes take the same route while the page is shown.
 * OnOpen requests the data, rebuilds the tabs and hides the side panels, which button messages
 * fill on demand. Reward boxes and liveness_gift rows are matched by position, so their order has
 * to agree.
 */
#include "features/activities/views/ActivityHallPage.h"

#include <algorithm>
#include <any>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/ResourceRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/ActivityCalendarCells.h"
#include "features/activities/views/ActivityHallCells.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

plaf::Ref<wupa_ActivityView> wupa_ActivityView::mInstance;

namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so signed and
// unsigned 32-bit values are both accepted and any other type ends as nullopt.
std::optional<int32_t> FlagOf(const std::any& value) {
    if (const auto* i = std::any_cast<int32_t>(&value)) return *i;
    if (const auto* u = std::any_cast<uint32_t>(&value)) return static_cast<int32_t>(*u);
    return std::nullopt;
}

// The grid receives the address of the list, so callers pass member lists and not locals. The
// scroll reset comes after binding, which puts a newly bound list at its start.
void BindTop(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) {
        g->DataProvider(&list);
        g->ResetScrollViewPosition();
    }
}

// An id without a row gives an empty name, so callers can assign the result without a null check.
std::string TextureName(uint32_t id) {
    const ResourceTexture* row = DBMgr::Instance().tblResourceTexture->GetEntry(id);
    return row ? row->strFile : std::string();
}

// Claims are recorded by their point threshold and not by box index, so the same needpoint has to
// be used for the claim request and for this lookup.
bool LivenessClaimed(uint32_t needpoint) {
    const auto& claimed = ActivityMgr::Instance().m_livenessReceives;
    return std::find(claimed.begin(), claimed.end(), needpoint) != claimed.end();
}

// Position k in the sorted gift table belongs to reward box k. Null past the last row lets callers
// cope with more boxes than gifts.
const liveness_gift* GiftAt(size_t k) {
    const auto& rows = DBMgr::Instance().tblLivenessGift->GetSortTable();
    return k < rows.size() ? &rows.At(k) : nullptr;
}

} // namespace

void wupa_ActivityView::Awake() {
    m_bReceiveHeroAttrChange = true;
    TableForm::Awake();
    mInstance = plaf::Ref<wupa_ActivityView>(this);
    mLivenessRewards.clear();
    if (plaf::GameObject* parent = mRewardItems.Get()) {
        // Boxes are found by name, spReward0 to spReward4, and the search ends at the first gap to
        // keep list index and gift row aligned. With spReward2 missing, boxes 0 and 1 are kept and
        // 3 and 4 are not looked up.
        for (size_t k = 0; k < C_LIVENESS_REWARD_NUM; ++k) {
            plaf::GameObject* box = parent->FindChild("spReward" + std::to_string(k));
            if (!box) break;
            if (plaf::GameObject* sfx = box->FindChild("sfx")) sfx->SetActive(false);
            mLivenessRewards.emplace_back(box);
        }
    }
    // Gives the boxes a state as soon as they are collected; OnReset repeats this with the
    // liveness current at that time.
    UpdateLivenessRewardsStatus(true);
    if (CodeShare::UIItemGrid* grid = mActTypeGrid.Get()) {
        // The handler captures a Ref and resolves it at each call, so it does nothing once Get
        // yields null.
        grid->_OnSelect = [self = plaf::Ref<wupa_ActivityView>(this)](CodeShare::UIItemSlot* slot) {
            if (wupa_ActivityView* view = self.Get()) view->ActivityTypeSelected(slot);
        };
    }
}

void wupa_ActivityView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // A missing or differently typed argument leaves mCurActivityType as it was. The value is a
    // set of bits which SetTopTypeGrid later turns into a tab index, so it has to be stored before
    // that runs.
    if (!p || !p->mArg0.has_value()) return;
    if (auto flag = FlagOf(p->mArg0)) mCurActivityType = *flag;
}

void wupa_ActivityView::OnOpen() {
    TableForm::OnOpen();
    ActivityMgr::Instance().GetActivityData();
    SetTopTypeGrid();
    // Passes the group and type already stored, so the effect here is the Dirty request: the lists
    // are rebuilt on opening even if the tab has not changed.
    SetCurActivityType(m_curGroup, m_curActType);
    plaf::SetActive(m_Calendar, false);
    plaf::SetActive(m_objOpenDay, false);
    plaf::SetActive(m_rewardBoxObj, false);
    plaf::SetActive(m_NoneActivity, false);
}

void wupa_ActivityView::OnReset() {
    TableForm::OnReset();
    PrepareData();
    UpdateProgress();
    UpdateLivenessRewardsStatus(false);
}

bool wupa_ActivityView::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

void wupa_ActivityView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Events are ignored while the page is hidden, since OnOpen asks for the data and marks the
    // page dirty itself.
    if (IsShown() && args.Type == MPETypes::RefreshActivityData) Dirty(true);
}

void wupa_ActivityView::myOnAttrDataChanged(uint32_t attrId) {
    // The hero's level decides which activities PrepareData lists, so a change of that attribute
    // calls for a rebuild.
    if (IsShown() && attrId == kLevelAttr) Dirty(false);
}

void wupa_ActivityView::SetCurActivityType(uint32_t group, uint32_t type) {
    m_curGroup = group;
    m_curActType = type;
    Dirty(false);
}

void wupa_ActivityView::ActivityTypeSelected(CodeShare::UIItemSlot* slot) {
    if (!slot || !IsShown()) return;
    auto tab = slot->GetItemData<ActTypeUIData>();
    if (!tab) return;
    // The type is the slot index plus one: slot 0 gives type 1 and slot 1 gives type 2, the values
    // PrepareData compares with activity_prototype.type. For tabs with a nonzero group the number
    // is stored too, but the list is filtered by group alone.
    SetCurActivityType(tab->iGroup, static_cast<uint32_t>(slot->nIndex + 1));
}

bool wupa_ActivityView::IsCanJoinActivity(uint32_t activityID) {
    const activity_prototype* row = DBMgr::Instance().tblActivityPrototype->GetEntry(activityID);
    // An activity without a prototype row counts as joinable. The limit is inclusive: a hero at
    // exactly level_limit may join.
    return !row || Hero::Instance().GetLevel() >= static_cast<int32_t>(row->level_limit);
}

bool wupa_ActivityView::CheckRedDot() { return false; }

void wupa_ActivityView::SetTopTypeGrid() {
    CodeShare::UIItemGrid* grid = mActTypeGrid.Get();
    if (!grid) return;
    int select = 0;
    // A requested type wins over the tab selected before. The highest set bit among bits 0 to 30
    // picks the tab after it: value 6 has bits 1 and 2, so high is 2 and the tab index is 3.
    if (mCurActivityType != 0) {
        int high = 0;
        for (int bit = 0; bit < 31; ++bit)
            if (mCurActivityType & (1 << bit)) high = bit;
        select = high + 1;
    } else if (!mTypes.empty() && grid->SelectIndex() >= 0) {
        // A filled mTypes means the tabs were built earlier, so the grid's current selection is
        // kept when the page opens again. This must be read before the list is cleared below.
        select = grid->SelectIndex();
    }
    mTypes.clear();
    // The first two tabs carry group 0, which makes PrepareData show activities by type; their
    // order has to match types 1 and 2.
    mTypes.push_back(std::make_shared<ActTypeUIData>(0, DataManager::GetText4UI(kDailyTabText)));
    mTypes.push_back(std::make_shared<ActTypeUIData>(0, DataManager::GetText4UI(kLimitedTabText)));
    const auto& ineed = DBMgr::Instance().tblActivityIneed->GetSortTable();
    for (size_t i = 0; i < ineed.size(); ++i) {
        const activity_ineed& row = ineed.At(i);
        std::string name = DataManager::GetActivityINeedType(row.id);
        // A row with an empty name adds no tab, so a tab's position can differ from its row's
        // position in the table. The group travels in the tab record for that reason.
        if (!name.empty()) mTypes.push_back(std::make_shared<ActTypeUIData>(row.group, std::move(name)));
    }
    grid->SelectIndex(select);
    grid->DataProvider(&mTypes);
    // A high flag bit can point beyond the tabs that were built: value 1024 gives index 11. The
    // slot is selected only if it exists.
    if (select >= 0 && static_cast<size_t>(select) < mTypes.size()) grid->SelectItemSlot(select);
}

void wupa_ActivityView::PrepareData() {
    if (!mActivityGrid.Get()) return;
    plaf::SetActive(m_objCommonActivity, m_curGroup == 0);
    plaf::SetActive(m_objINeedActivity, m_curGroup != 0);
    if (m_curGroup == 0) {
        // Group 0 lists the activities of the current type whose level_limit the hero has reached.
        // The records keep pointers to table rows, so those rows must outlive the list.
        mActivityData.clear();
        const int32_t level = Hero::Instance().GetLevel();
        for (const auto& [id, row] : DBMgr::Instance().tblActivityPrototype->GetHashTable())
            if (row.type == m_curActType && static_cast<int32_t>(row.level_limit) <= level)
                mActivityData.push_back(std::make_shared<wupa_ActivityItemData>(&row));
        // Hash table iteration gives no useful order, so sortindex, ascending, sets the display
        // order. The downcasts hold because the list was just filled with this one record type.
        std::stable_sort(mActivityData.begin(), mActivityData.end(), [](const auto& a, const auto& b) {
            return static_cast<const wupa_ActivityItemData&>(*a).activityInfo->sortindex <
                   static_cast<const wupa_ActivityItemData&>(*b).activityInfo->sortindex;
        });
        BindTop(mActivityGrid, mActivityData);
        plaf::SetActive(m_NoneActivity, mActivityData.empty());
        return;
    }
    mINeedData.clear();
    const auto& ineed = DBMgr::Instance().tblActivityIneed->GetSortTable();
    for (size_t i = 0; i < ineed.size(); ++i)
        if (ineed.At(i).group == m_curGroup) mINeedData.push_back(std::make_shared<ActivityINeedItemData>(&ineed.At(i)));
    // Higher star counts come first, and the stable sort keeps table order among equal ones.
    std::stable_sort(mINeedData.begin(), mINeedData.end(), [](const auto& a, const auto& b) {
        return static_cast<const ActivityINeedItemData&>(*a).m_ineedAct->star_count >
               static_cast<const ActivityINeedItemData&>(*b).m_ineedAct->star_count;
    });
    BindTop(mINeedActivityGrid, mINeedData);
    plaf::SetActive(m_NoneActivity, mINeedData.empty());
}

void wupa_ActivityView::UpdateProgress() {
    const uint32_t liveness = ActivityMgr::Instance().activeValue();
    // A liveness of 100 is a full bar: 45 gives 0.45. The division is done in float, and a value
    // above 100 is passed on unclamped, while the label shows the raw number.
    if (plaf::ProgressBar* bar = mLivenessProgress.Get()) bar->SetValue(static_cast<float>(liveness) / 100.0f);
    plaf::SetText(mLblLiveness, std::to_string(liveness));
}

void wupa_ActivityView::UpdateLivenessRewardsStatus(bool) {
    const uint32_t liveness = ActivityMgr::Instance().activeValue();
    for (size_t k = 0; k < mLivenessRewards.size(); ++k) {
        plaf::GameObject* box = mLivenessRewards[k].Get();
        const liveness_gift* gift = GiftAt(k);
        // Stops at the first box without a gift row; boxes after it keep their previous look.
        if (!box || !gift) break;
        plaf::GameObject* bgObject = box->FindChild("bg");
        auto* bg = bgObject ? bgObject->GetComponent<plaf::Sprite>() : nullptr;
        plaf::GameObject* highlight = bgObject && bgObject->ChildCount() > 0 ? bgObject->Child(0) : nullptr;
        // Boxes are reused between updates, so the highlight is cleared first. It comes back just
        // for a reached, unclaimed gift, and a box that has since been claimed loses it here.
        if (highlight) highlight->SetActive(false);
        if (liveness >= gift->needpoint) {
            const bool claimed = LivenessClaimed(gift->needpoint);
            // A reached gift shows the open picture once claimed and the closed one before that;
            // below the threshold the shared locked texture is used instead.
            if (bg) bg->spriteName = TextureName(claimed ? gift->box_picture_open : gift->box_picture);
            if (highlight && !claimed) highlight->SetActive(true);
        } else if (bg) {
            bg->spriteName = TextureName(kLockedTexture);
        }
        if (plaf::GameObject* label = box->FindChild("lblLiveness"))
            if (auto* text = label->GetComponent<plaf::Label>()) text->SetText(std::to_string(gift->needpoint));
    }
}

void wupa_ActivityView::OnClickRewardItem(plaf::GameObject* button) {
    if (!button) return;
    size_t k = 0;
    while (k < mLivenessRewards.size() && mLivenessRewards[k].Get() != button) ++k;
    const liveness_gift* gift = k < mLivenessRewards.size() ? GiftAt(k) : nullptr;
    if (!gift) return;
    ActivityMgr& mgr = ActivityMgr::Instance();
    const bool reached = mgr.activeValue() >= gift->needpoint;
    // A reached, unclaimed gift is claimed straight away without opening the panel. The code below
    // therefore deals with gifts that are already claimed or not yet reached.
    if (!LivenessClaimed(gift->needpoint) && reached) {
        mgr.ReceiveLivenessPrize(gift->needpoint);
        return;
    }
    plaf::GameObject* panel = m_rewardBoxObj.Get();
    if (!panel) return;
    // Moves the panel under or over the clicked box by copying its world x; the panel's own height
    // stays.
    plaf::Vector3 at = panel->GetTransform().Position();
    at.x = button->GetTransform().Position().x;
    panel->GetTransform().SetPosition(at);
    const plaf::Vector3 local = panel->GetTransform().LocalPosition();
    // Setting a world position can change the local depth if a parent is transformed, so local z
    // is put back to 0.
    panel->GetTransform().SetLocalPosition({local.x, local.y, 0});
    const std::string text = DataManager::GetTextById(kRewardText);
    // Reached at this point means claimed, and the number is wrapped in a colour tag: 60 becomes
    // [59e159]60[-]. An unreached threshold stays a plain 60. The result is then inserted into the
    // panel's text template.
    const std::string amount = reached ? StringBuilderManager::Format("[59e159]{0}[-]", gift->needpoint) : std::to_string(gift->needpoint);
    plaf::SetText(m_rewardBoxDes, StringBuilderManager::Format(text, amount));
    mRewardBoxData.clear();
    if (CodeShare::UIItemGrid* grid = m_rewardBoxGrid.Get()) grid->DataProvider(&mRewardBoxData);
    panel->SetActive(true);
}

void wupa_ActivityView::OnClickOpenOpenDayPage() {
    mOpenDayData.clear();
    const auto& rows = DBMgr::Instance().tblActivityStartShow->GetSortTable();
    // Takes all rows of the table without a level or date filter, rebuilt at each click.
    for (size_t i = 0; i < rows.size(); ++i) mOpenDayData.push_back(std::make_shared<ActivityOpenTimeData>(&rows.At(i)));
    BindTop(m_OpenDayGrid, mOpenDayData);
    plaf::SetActive(m_objOpenDay, true);
}

void wupa_ActivityView::OnClickCloseDayPage() { plaf::SetActive(m_objOpenDay, false); }

void wupa_ActivityView::OnClickOpenCalendar() {
    mCalendarData.clear();
    const auto& rows = DBMgr::Instance().tblEveryweekMustdo->GetSortTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto line = std::make_shared<ActivityCaledarData>(&rows.At(i));
        // Calendar lines that report no activity are left out, so grid rows do not correspond one
        // to one to table rows.
        if (line->HasActivity()) mCalendarData.push_back(std::move(line));
    }
    if (CodeShare::UIItemGrid* grid = m_CalendarGrid.Get()) grid->DataProvider(&mCalendarData);
    plaf::SetActive(m_Calendar, true);
}

void wupa_ActivityView::OnClickCloseCalendar() { plaf::SetActive(m_Calendar, false); }

void wupa_ActivityView::OnClickCloseRewardBoxTips() { plaf::SetActive(m_rewardBoxObj, false); }

// Routes button messages by exact name, so the strings must match those the buttons send. The
// sender matters for reward boxes alone, since they share one message. False tells the caller that
// the message was not handled here.
bool wupa_ActivityView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickRewardItem") OnClickRewardItem(sender);
    else if (message == "OnClickOpenOpenDayPage") OnClickOpenOpenDayPage();
    else if (message == "OnClickCloseDayPage") OnClickCloseDayPage();
    else if (message == "OnClickOpenCalendar") OnClickOpenCalendar();
    else if (message == "OnClickCloseCalendar") OnClickCloseCalendar();
    else if (message == "OnClickCloseRewardBoxTips") OnClickCloseRewardBoxTips();
    else return false;
    return true;
}
