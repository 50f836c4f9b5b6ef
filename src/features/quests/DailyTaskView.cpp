/*
 * Adds the go button and the paid fast finish to the shared quest list page. Selecting a quest
 * asks the server how many fast finishes are used, and that count later picks the price from the
 * list loaded in Awake. The finish itself takes two steps, a question box and then a request, and
 * the task data is fetched again once the server confirms. Replies and box callbacks reach the
 * page through a Ref, since they can arrive after it is gone.
 */
#include "features/quests/DailyTaskView.h"

#include <algorithm>
#include <vector>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestRequests.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kQuestionText = 10487;
constexpr uint32_t kLimitText = 10488;
constexpr uint32_t kConfirmText = 802;  // Common_Confirm
constexpr size_t kHintChild = 3;

} // namespace

void DailyTaskView::Awake() {
    QuestTaskPage::Awake();
    ringTaskCost = DataManager::GetGlobalValue(global_value_Id::RingTaskCost);
}

void DailyTaskView::OnOpen() {
    QuestTaskPage::OnOpen();
    SetLabelActive();
}

void DailyTaskView::OnDetailCleared() { plaf::SetActive(dailBtn, false); }

void DailyTaskView::OnSelectTask(CodeShare::UIItemSlot* cell) {
    QuestTaskPage::OnSelectTask(cell);
    // Read after the base class has handled the click; without a current quest the button stays as
    // it was and no count is asked for.
    if (!currQuest) return;
    GetDailyFinshCount();
    plaf::SetActive(dailBtn, true);
}

void DailyTaskView::SetLabelActive() {
    plaf::GameObject* hint = GetGameObject()->Child(kHintChild);
    const CodeShare::UIItemGrid* grid = taskGrid.Get();
    if (hint && grid) hint->SetActive(grid->GetGameObject()->ChildCount() < 2);
}

void DailyTaskView::GetDailyFinshCount() {
    QuestRequests::SendQueryCostFinishDailyQuestCount(
        [ref = plaf::Ref<DailyTaskView>(this)](NetBuffer& reply, int32_t err, bool) {
            DailyTaskView* page = ref.Get();
            // On an error the last known count stays in use.
            if (!page || err != 0) return;
            // The size is checked before the read, so a short reply changes nothing but the log.
            if (reply.ReadableSize() < static_cast<int>(sizeof(int32_t))) {
                plaf::Log::Error("Daily fast-finish count: short reply");
                return;
            }
            page->dailyFinshCount = reply.Read<int32_t>();
        });
}

void DailyTaskView::OnClickDailGo() {
    if (!currQuest) return;
    Hero::Instance().GoToQuester(currQuest->GetQuestTypeID(), false);
    // Inside the book the topmost window is the book, which the go closes.
    const CodeShare::FormType kind = GetParentTable() ? CodeShare::FormType::FORM_TYPE_ROLE_TASK : GetFormType();
    CodeShare::Form::SafeClose(kind, true, false);
}

void DailyTaskView::OnClickDailFinish() {
    // The list holds one price for each fast finish of the day, so its length is also the limit. A
    // missing global value gives an empty list and ends in the limit message.
    const std::vector<uint32_t> prices = ringTaskCost ? ringTaskCost->u32Vals.ToVector() : std::vector<uint32_t>{};
    // A negative count from the server counts as none used.
    const auto used = static_cast<size_t>(std::max<int32_t>(dailyFinshCount, 0));
    if (used >= prices.size()) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kLimitText, {}), true);
        return;
    }
    // With prices 10, 20, 30 and one finish used, the question names 20 and ends in (1/3).
    // ringTaskCost is not null here, because a null one gave no prices and returned above.
    const std::string question =
        DataManager::GetText4UI(kQuestionText, {prices[used], DataManager::GetChequeTypeName(ringTaskCost->value)}) +
        StringBuilderManager::Format("\n[59E159]({0}/{1})[-]", static_cast<uint32_t>(used),
                                     static_cast<uint32_t>(prices.size()));
    MessageManager::Instance().PopMsgBoxTop(question, DataManager::GetText4UI(kConfirmText, {}),
                                            [ref = plaf::Ref<DailyTaskView>(this)](MessageBox*) {
                                                if (DailyTaskView* page = ref.Get()) page->ConfirmFastFinish();
                                            },
                                            nullptr, true);
}

void DailyTaskView::ConfirmFastFinish() {
    QuestRequests::SendCostFinishDailyQuest([ref = plaf::Ref<DailyTaskView>(this)](NetBuffer& reply, int32_t err, bool) {
        DailyTaskView* page = ref.Get();
        // The reply is a 32-bit result, where 0 goes on, followed by one byte, where 1 means the
        // list must be fetched again. Each read has its own size check.
        if (!page || err != 0 || reply.ReadableSize() < static_cast<int>(sizeof(uint32_t))) return;
        if (reply.Read<uint32_t>() != 0 || reply.ReadableSize() < 1) return;
        if (reply.Read<uint8_t>() == 1) page->GetTaskData();
    });
}

bool DailyTaskView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickDailGo") OnClickDailGo();
    else if (message == "OnClickDailFinish") OnClickDailFinish();
    else return QuestTaskPage::ReceiveUiMessage(message, sender);
    // True tells the caller the message was handled here.
    return true;
}
