/*
 * Runs the tabbed hall window and the reward notice that closes itself. The hall keeps a static
 * reference to the current instance, through which cells open the tips panel without knowing their
 * window. Awake adds the pages, OnOpen shows the remembered one and claims the static reference,
 * and OnClose or OnDestroyed gives it up. The notice stores a closing time when it opens and
 * compares it with the real-time clock on a repeating call until it is past.
 */
#include "features/activities/views/ActivityHallFrame.h"

#include <any>
#include <cmath>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/SystemRows.h"
#include "features/activities/views/ActivityTips.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

plaf::Ref<tazo_ActivityView> tazo_ActivityView::mInstance;

// Cells call this without checking for a hall; with none open the request is dropped.
void tazo_ActivityView::ShowTips(const activity_prototype* activity) {
    if (tazo_ActivityView* hall = Instance()) hall->OpenTipsView(activity);
}

void tazo_ActivityView::Awake() {
    m_bReceiveHeroAttrChange = true;
    TableForm::Awake();
    // The pages must exist as children before OnOpen selects one of them.
    for (const char* page : kPages) AddChild(page, false);
    const GlobalValue* level = DBMgr::Instance().tblGlobalValue->GetEntry(kInstanceLevelValue);
    // A missing table entry or too low a level leaves the reference unset here; OnOpen sets it
    // regardless of level.
    if (level && Hero::Instance().GetLevel() >= static_cast<int64_t>(level->value)) mInstance = plaf::Ref<tazo_ActivityView>(this);
}

void tazo_ActivityView::OnDestroyed() {
    // Cleared only by its holder, so an old hall that goes away late does not erase the reference
    // to a newer one.
    if (mInstance.Get() == this) mInstance = {};
    TableForm::OnDestroyed();
}

void tazo_ActivityView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected argument leaves the member as it was.
    if (const auto* page = std::any_cast<CodeShare::FUNC_FORM_ARG>(&p->mArg0)) mOpenView = *page;
}

void tazo_ActivityView::OnOpen() {
    if (CodeShare::UIItemGrid* grid = m_gridTab.Get()) grid->SelectIndex(0);
    TableForm::OnOpen();
    SetNextTable(mOpenPage, true, true);
    OnSelected(nullptr);
    mInstance = plaf::Ref<tazo_ActivityView>(this);
    // The panel may still be showing from an earlier opening.
    CloseTipsView();
}

void tazo_ActivityView::OnClose() {
    TableForm::OnClose();
    if (mInstance.Get() == this) mInstance = {};
}

void tazo_ActivityView::OnSelected(CodeShare::UIItemSlot*) { plaf::SetText(title, GetTitleByCurPage()); }

// The pages have no titles of their own.
std::string tazo_ActivityView::GetTitleByCurPage() const { return std::string(); }

// Closes this hall, not whatever window of the same kind is above it: on top it closes at once,
// below another window it closes now and its stack drops it when it comes to the top.
void tazo_ActivityView::OnClickClose() { CloseSelf(true); }

void tazo_ActivityView::OpenTipsView(const activity_prototype* activity) {
    if (!activity) return;
    if (wupa_ActivityTips* panel = tips.Get()) {
        panel->GetGameObject()->SetActive(true);
        panel->ResetData(activity, false);
    }
}

void tazo_ActivityView::CloseTipsView() {
    if (wupa_ActivityTips* panel = tips.Get()) panel->GetGameObject()->SetActive(false);
}

void tazo_ActivityView::OnClickOpenPage(const std::string& page) {
    // An unknown page name is ignored before anything changes, so mOpenPage always names a page
    // that was found, or the default.
    if (!GetTable(page)) return;
    mOpenPage = page;
    SetNextTable(page, true, false);
    OnSelected(nullptr);
}

bool tazo_ActivityView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "CloseTipsView") CloseTipsView();
    else if (message == "OnClickOpenPage" && sender) OnClickOpenPage(sender->Name());
    else return false;
    return true;
}

void tazo_ActivityRewardNoticeView::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    if (!p) return;
    if (const auto* map = std::any_cast<uint32_t>(&p->mArg0)) nMapId = *map;
}

void tazo_ActivityRewardNoticeView::OnOpen() {
    AnimationForm::OnOpen();
    // Drops a repeat left from an earlier opening, so that two do not run side by side.
    CancelInvoke();
    nAutoCloseTimeStamp = plaf::Time::RealtimeSinceStartup() + kShowSeconds;
    // The first repeat comes only after kRefreshSeconds, so the label is filled once directly.
    RefreshAutoCloseTime();
    InvokeRepeating("RefreshAutoCloseTime", kRefreshSeconds, kRefreshSeconds, [this] { RefreshAutoCloseTime(); });
}

void tazo_ActivityRewardNoticeView::RefreshAutoCloseTime() {
    const double now = plaf::Time::RealtimeSinceStartup();
    if (nAutoCloseTimeStamp < now) {
        OnClickClose();
        return;
    }
    // The cast drops the fraction: opened at 100, the closing time is 105.4 and the label starts
    // at 5, shows 4 at 100.5 and 0 at 105.0; the check at 105.5 closes the notice.
    const auto left = static_cast<int64_t>(nAutoCloseTimeStamp - now);
    plaf::SetText(lblCloseTime, StringBuilderManager::Format(DataManager::GetTextById(kCloseTimeText), left));
}

void tazo_ActivityRewardNoticeView::OnClickClose() { IsMustClose(true); }

void tazo_ActivityRewardNoticeView::OnClose() {
    // The repeated call captures this, so it is stopped before the form closes.
    CancelInvoke();
    AnimationForm::OnClose();
}

bool tazo_ActivityRewardNoticeView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
