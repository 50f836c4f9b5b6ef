/*
 * Lists the retrieval offers for activities with missed runs, and lets each cell request its own
 * retrieval. Opening the view asks ActivityMgr for data and selects the Perfect kind; a reset then
 * rebuilds the list from the offer table and the activity records. Switching the kind or receiving
 * RefreshActivityData only marks the form dirty. The confirm handlers work separately on the
 * shared count, unit price and total fields, where the total has to be recomputed after each
 * change of the count.
 */
#include "features/activities/views/ActivityFindResPage.h"

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "data/rows/ActivityHallRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/ActivityHallFrame.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageBox.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

struct Missed {
    uint32_t difficulty = 0;
    uint32_t count = 0;
};

// An activity without a record yields zeros, which callers read as nothing missed, so they need no
// null test.
Missed RetrievalMissedRuns(uint32_t activity) {
    const ActivityMgr::Activity* record = ActivityMgr::Instance().GetActivity(activity);
    return record ? Missed{record->difficultyVal, record->missCount} : Missed{};
}

// The callback receives the table's own row, not a copy, which is why SetActivityFindRes may keep
// its address. Lines come in the table's iteration order.
template <class Rows, class F> void ForEachRetrievalLine(const Rows& rows, F&& f) {
    for (const auto& [id, line] : rows) f(line);
}

} // namespace

// A null line leaves both pointers null, and the slot's OnReset then draws nothing.
FindResData::FindResData(const activity_find_resource* line) : findResource(line) {
    if (line) activityInfo = DBMgr::Instance().tblActivityPrototype->GetEntry(line->Activityid);
}

void ActivityFindResView::OnOpen() {
    TableForm::OnOpen();
    ActivityMgr::Instance().GetActivityData();
    // Each opening starts with this kind, whichever one was chosen before.
    curType = static_cast<uint32_t>(FindResType::Perfect);
}

void ActivityFindResView::OnReset() {
    TableForm::OnReset();
    SetFindResType();
}

void ActivityFindResView::SetFindResType() {
    SetActivityFindRes();
    // This object depends on missed runs over the whole table, not on the chosen kind or the
    // difficulty that filter the list.
    plaf::SetActive(m_noneActivityObj, !IsHaveActivityFind());
}

void ActivityFindResView::SetActivityFindRes() {
    CodeShare::UIItemGrid* grid = mActFindResGrid.Get();
    if (!grid) return;
    mLines.clear();
    ForEachRetrievalLine(DBMgr::Instance().tblActivityFindResource->GetHashTable(), [this](const activity_find_resource& line) {
        const Missed missed = RetrievalMissedRuns(line.Activityid);
        // A line needs the chosen kind, a missed run and the recorded difficulty. With difficulty
        // 3 and 2 missed runs, the line for difficulty 3 is kept and the one for 4 is dropped.
        if (line.Type == curType && missed.count != 0 && missed.difficulty == line.Difficultval)
            mLines.push_back(std::make_shared<FindResData>(&line));
    });
    // The grid gets the address of the member list, so bind it again after the rebuild to present
    // the new records.
    grid->DataProvider(&mLines);
}

bool ActivityFindResView::IsHaveActivityFind() {
    bool found = false;
    ForEachRetrievalLine(DBMgr::Instance().tblActivityFindResource->GetHashTable(), [&found](const activity_find_resource& line) {
        if (RetrievalMissedRuns(line.Activityid).count != 0) found = true;
    });
    return found;
}

void ActivityFindResView::OnMPEventHandler(const MPEventArgs& args) {
    // A hidden page ignores the event, so it does not rebuild a list that nobody sees.
    if (GetGameObject()->ActiveInHierarchy() && args.Type == MPETypes::RefreshActivityData) Dirty(false);
}

void ActivityFindResView::OnClickOpenNormalView() {
    curType = static_cast<uint32_t>(FindResType::Normal);
    Dirty(false);
}

void ActivityFindResView::OnClickOpenNPerfectView() {
    curType = static_cast<uint32_t>(FindResType::Perfect);
    Dirty(false);
}

void ActivityFindResView::OnClickFindResBindSilver() { SetFindResType(); }

void ActivityFindResView::OnClickFindResAuctionMoney() {
    mFindResType = CurrencyType::BindGold;
    SetFindResType();
}

void ActivityFindResView::OnInputChange() { SetFnidNumInfo(); }

// The total is derived and does not follow its factors by itself: a unit price of 250 and a count
// of 4 give 1000 only after this call.
void ActivityFindResView::SetFnidNumInfo() { mFindResConsMoney = mFindResMoney * mFindResActFindNum; }

void ActivityFindResView::OnFindResConfirmPlus() {
    // The count stops at the maximum here and at 1 in the minus handler. With a maximum of 5, a
    // further plus at 5 changes nothing, total included.
    if (mFindResActFindNum >= mFindResActMaxNum) return;
    ++mFindResActFindNum;
    SetFnidNumInfo();
}

void ActivityFindResView::OnFindResConfirmMinus() {
    if (mFindResActFindNum <= 1) return;
    --mFindResActFindNum;
    SetFnidNumInfo();
}

// Only a shortage is reported; with enough money nothing is sent (no batch request exists).
void ActivityFindResView::OnFindResConfirmOk() {
    if (Hero::Instance().GetMoney(mFindResType) >= static_cast<int64_t>(mFindResConsMoney)) return;
    // Other currencies end with a short notice. Only a BindGold shortage goes on to the question
    // below, because Diamond may cover the rest.
    if (mFindResType != CurrencyType::BindGold) {
        PromptBoxMgr::PopPromtpBubblingBox(
            StringBuilderManager::Format(DataManager::GetTextById(kShortText), DataManager::GetCurrencyTypeName(mFindResType)), false);
        return;
    }
    // The box may outlive the page, so the callback holds a Ref instead of this and does nothing
    // once the view is gone.
    Response ok = [ref = plaf::Ref<ActivityFindResView>(this)](MessageBox*) {
        if (ActivityFindResView* view = ref.Get()) view->CheckGoldEnough();
    };
    MessageManager::Instance().PopMsgBox(StringBuilderManager::Format(DataManager::GetTextById(kGoldBoxText), mFindResConsMoney),
                                         DataManager::GetCommandName(CommandName::eOK), ok,
                                         DataManager::GetCommandName(CommandName::eCancel), nullptr, nullptr, nullptr, true, true);
}

void ActivityFindResView::CheckGoldEnough() {
    const Hero& hero = Hero::Instance();
    // The two balances count together: 30 Diamond and 50 BindGold cover a total of 80, while 81
    // brings up the notice.
    if (hero.GetMoney(CurrencyType::Diamond) + hero.GetMoney(mFindResType) < static_cast<int64_t>(mFindResConsMoney))
        PromptBoxMgr::PopPromtpBubblingBoxById(kNotEnoughText, false);
}

// Names must match exactly. An unknown message returns false, which tells the sender's side that
// it was not handled here.
bool ActivityFindResView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenNormalView") OnClickOpenNormalView();
    else if (message == "OnClickOpenNPerfectView") OnClickOpenNPerfectView();
    else if (message == "OnClickFindResBindSilver") OnClickFindResBindSilver();
    else if (message == "OnClickFindResAuctionMoney") OnClickFindResAuctionMoney();
    else if (message == "OnFindResConfirmPlus") OnFindResConfirmPlus();
    else if (message == "OnFindResConfirmMinus") OnFindResConfirmMinus();
    else if (message == "OnFindResConfirmOk") OnFindResConfirmOk();
    else return false;
    return true;
}

void ActivityFindResSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<FindResData>();
    // The rest of the method dereferences both rows, so a record lacking either one leaves the
    // cell as it was.
    if (!mItemData || !mItemData->findResource || !mItemData->activityInfo) return;
    const activity_prototype& activity = *mItemData->activityInfo;
    const activity_find_resource& line = *mItemData->findResource;
    plaf::SetText(mNameLabel, DataManager::GetActivityName(activity.id));
    if (plaf::Sprite* icon = mIcon.Get()) DataManager::GetIconPath(activity.picture, icon, true);
    // The missed count is read from ActivityMgr at each reset rather than stored in the record, so
    // a redraw shows the current number.
    plaf::SetText(mlblFindRes, DataManager::GetText4UI(kMissedText, {RetrievalMissedRuns(activity.id).count}));
    if (plaf::Sprite* money = mMoneyIcon.Get()) DataManager::GetIconPath(DataManager::GetChequeIconName(line.COST_Money), money, true);
    if (plaf::Label* price = mMoneyNum.Get()) {
        price->SetText(std::to_string(line.COST_money_num));
        // The colour tells whether the hero can pay this price now; it is worked out at reset and
        // does not follow later changes of money.
        ColorTools::SetLabelColorGreenOrRed(price, Hero::Instance().GetIsMoneyEnough(line.COST_Money, line.COST_money_num));
    }
    RestGrid();
}

// The price line's rewards are not shown: the list stays empty.
void ActivityFindResSlot::RestGrid() {
    mRewards.clear();
    if (CodeShare::UIItemGrid* grid = mItemGrid.Get()) grid->DataProvider(&mRewards);
}

void ActivityFindResSlot::OnClickGet() {
    if (!mItemData || !mItemData->findResource) return;
    // Activity and kind come from the line itself, not from the view's current choice. The id's
    // number is passed on unchanged as a VipServiceType.
    ActivityMgr::Instance().FindResource(static_cast<VipServiceType>(mItemData->findResource->Activityid),
                                         static_cast<FindResType>(mItemData->findResource->Type));
}

void ActivityFindResSlot::OnClickItem() {
    // The base handling of a click runs first; the tips then open for the activity behind the
    // line.
    UIItemSlot::OnClickItem();
    if (mItemData) tazo_ActivityView::ShowTips(mItemData->activityInfo);
}

bool ActivityFindResSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message != "OnClickGet") return UIItemSlot::ReceiveUiMessage(message, sender);
    OnClickGet();
    return true;
}
