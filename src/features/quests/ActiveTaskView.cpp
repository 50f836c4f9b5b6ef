/*
 * Fills a quest list and a reward box list from the quest storage, the prototype table and the
 * activity slots, then hands both to their grids. Opening the page asks for fresh data; the
 * refresh event then rebuilds the two lists, and each cell works out its own look in OnReset.
 * Cells tell the quest states apart by the hero's level and by whether the log has a record behind
 * it, so the way a log enters the list decides how it is drawn. Clicks come back from the grids
 * through callbacks set in Awake.
 */
#include "features/quests/ActiveTaskView.h"

#include <algorithm>
#include <string>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/ChequeType.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestActivityPort.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "features/quests/RoleTaskWindow.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kLockedText = 5909;
constexpr uint32_t kDoneText = 8022;
// Height the drag area gets for each quest line.
constexpr int kLineHeight = 50;

// A log that carries only the prototype row of the type; null without a row.
std::shared_ptr<QuestLog> PrototypeOnly(uint32_t questTypeID) {
    const QuestPrototype* row = DBMgr::Instance().tblQuestPrototype->GetEntry(questTypeID);
    if (!row) return nullptr;
    // Bound to no record (key 0): a quest not accepted, with its type id and prototype.
    return std::make_shared<QuestLog>(0, questTypeID, row);
}

void Colour(const plaf::Ref<plaf::Label>& label, CommonColorType type) { ColorTools::SetLabelColorByColorType(label.Get(), type); }

std::string Progress(int64_t done, uint64_t needed) {
    return StringBuilderManager::Format("{0}/{1}", done, needed);
}

} // namespace

void ActiveTaskView::Awake() {
    TableForm::Awake();
    const plaf::Ref<ActiveTaskView> self(this);
    // The callback holds a Ref instead of `this` and resolves it at each click, so a click that
    // comes when the page is gone does nothing.
    if (CodeShare::UIItemGrid* grid = taskGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (ActiveTaskView* page = self.Get()) page->OnSelectItem(cell);
        };
    if (CodeShare::UIItemGrid* grid = awardGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* cell) {
            if (ActiveTaskView* page = self.Get()) page->OnSelectAwardItem(cell);
        };
}

void ActiveTaskView::OnOpen() {
    TableForm::OnOpen();
    RunHook(QuestActivityPort::Get().GetActivityData);
}

void ActiveTaskView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::RefreshActivityData) return;
    GetItemData();
    GetAwardData();
}

void ActiveTaskView::GetItemData() {
    QuestActivityPort& activity = QuestActivityPort::Get();
    plaf::SetText(allActiveValue, std::to_string(AskHook(activity.activeValue, 0u)));
    taskList.clear();
    // The aliasing pointer has no owner: it points at the storage's log without keeping it alive,
    // so an entry is good only while the storage holds that log.
    if (const QuestStorage* storage = Hero::Instance().GetQuestStorage())
        for (const auto& log : storage->GetAllQuestLog())
            if (log->GetQuestClass() == QuestClass::Active)
                taskList.push_back(CodeShare::UIItemDataPtr(std::shared_ptr<void>(), log.get()));
    // Quests finished today come from the activity data as type ids and get a log without a
    // record, which makes their cells show as done. A type without a prototype row is left out.
    for (uint32_t type : AskHook(activity.m_finishedDailyActive, std::vector<uint32_t>{}))
        if (auto log = PrototypeOnly(type)) taskList.push_back(log);
    const int64_t level = Hero::Instance().Level();
    // Quests above the hero's level are found by walking the whole prototype table. At level 30 a
    // row that needs 35 is added and one that needs 30 is not.
    for (const auto& [key, row] : DBMgr::Instance().tblQuestPrototype->GetHashTable())
        if (static_cast<QuestClass>(row.questClass) == QuestClass::Active && static_cast<int64_t>(row.questReqMinLv) > level)
            if (auto log = PrototypeOnly(row.questTypeID)) taskList.push_back(log);
    if (CodeShare::UIItemGrid* grid = taskGrid.Get()) grid->DataProvider(&taskList);
    // Eight quests give a drag height of 8 * 50 = 400. An empty list leaves the former size.
    if (plaf::Widget* drag = dragWidget.Get(); drag && !taskList.empty()) {
        drag->width = 1150;
        drag->height = kLineHeight * static_cast<int>(taskList.size());
    }
}

void ActiveTaskView::GetAwardData() {
    const std::vector<uint32_t> claimed = AskHook(QuestActivityPort::Get().m_livenessReceives, std::vector<uint32_t>{});
    std::vector<std::shared_ptr<LivenessGiftData>> boxes;
    for (const auto& [key, row] : DBMgr::Instance().tblLivenessGift->GetSortTable()) {
        auto box = std::make_shared<LivenessGiftData>(row);
        // Claims are reported as thresholds, so a box counts as claimed when its own needpoint is
        // among them.
        box->isGetAward = std::find(claimed.begin(), claimed.end(), row.needpoint) != claimed.end();
        boxes.push_back(std::move(box));
    }
    // Highest threshold first, since the front box sets the full length of the bar below. Boxes
    // with equal thresholds keep their table order.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const auto& a, const auto& b) { return a->BaseData().needpoint > b->BaseData().needpoint; });
    awardList.assign(boxes.begin(), boxes.end());
    if (CodeShare::UIItemGrid* grid = awardGrid.Get()) grid->DataProvider(&awardList);
    // The front threshold is the divisor, so an empty list or a threshold of 0 leaves the bar as
    // it was. A total of 60 under a top box of 100 sets it to 0.6.
    if (boxes.empty() || boxes.front()->BaseData().needpoint == 0) return;
    if (plaf::Slider* bar = slider.Get())
        bar->SetValue(static_cast<float>(static_cast<double>(AskHook(QuestActivityPort::Get().activeValue, 0u)) /
                                         static_cast<double>(boxes.front()->BaseData().needpoint)));
}

void ActiveTaskView::OnSelectItem(CodeShare::UIItemSlot* cell) {
    auto quest = cell ? cell->GetItemData<QuestLog>() : nullptr;
    if (!quest) return;
    selectData = quest;
    // The selection is kept either way, but the book closes only when StartQuest reports true.
    if (!RoleTaskWindow::StartQuest(*quest)) return;
    CodeShare::Form::SafeClose(CodeShare::FormType::FORM_TYPE_ROLE_TASK, true, false);
}

void ActiveTaskView::OnSelectAwardItem(CodeShare::UIItemSlot* cell) {
    auto box = cell ? cell->GetItemData<LivenessGiftData>() : nullptr;
    if (!box) return;
    selectAwardData = box;
    // A claimed box can still be selected, but sends no second claim.
    if (!box->isGetAward) RunHook(QuestActivityPort::Get().ReceiveLivenessPrize, box->BaseData().needpoint);
}

void ActiveTaskItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<QuestLog>();
    m_pQuestProto = data ? data->GetQuestProto() : nullptr;
    if (!data || !m_pQuestProto) return;
    // A null m_questProp marks a log without a record. Past the level check below, it separates a
    // finished quest from a running one.
    m_questProp = data->IsFake() ? nullptr : &data->GetQuestProp();
    const QuestPrototype& proto = *m_pQuestProto;
    // A cell may have shown another quest before, so the label and button go back to their
    // defaults before a branch changes them.
    plaf::SetActive(state, true);
    plaf::SetActive(goBtn, false);
    plaf::SetText(taskTarget, DataManager::GetQuestName(proto.questTypeID));
    for (const QuestChequeReward& cheque : proto.questRewardCheques)
        if (cheque.chequeType == static_cast<uint32_t>(ChequeType::Liveness)) {
            plaf::SetText(activeValue, std::to_string(cheque.chequeValue));
            break;
        }
    const uint64_t needed = proto.questConditions.empty() ? 0 : proto.questConditions[0].conditionNum;
    plaf::Sprite* background = bgSpr.Get();
    // Locked and finished logs both lack a record, so the level has to be tested first, or locked
    // quests would show as done.
    if (Hero::Instance().Level() < static_cast<int64_t>(proto.questReqMinLv)) {
        plaf::SetText(state, DataManager::GetText4UI(kLockedText, {proto.questReqMinLv}));
        if (background) background->spriteName = "select_bg_red";
        for (const auto* label : {&taskTarget, &activeValue, &progressRate}) Colour(*label, CommonColorType::Text_White);
        Colour(state, CommonColorType::Text_Red);
        plaf::SetText(progressRate, Progress(0, needed));
    } else if (m_questProp) {
        plaf::SetActive(state, false);
        plaf::SetActive(goBtn, true);
        if (background) background->spriteName = "txtSelectBg";
        for (const auto* label : {&taskTarget, &activeValue, &progressRate}) Colour(*label, CommonColorType::Text_Blue);
        plaf::SetText(progressRate, Progress(data->ConditionProgress(0), needed));
    } else {
        plaf::SetText(state, DataManager::GetText4UI(kDoneText, {}));
        if (background) background->spriteName = "txtBg";
        for (const auto* label : {&taskTarget, &activeValue, &progressRate, &state}) Colour(*label, CommonColorType::Text_Grey);
        // There is no record to read a count from, so the needed count stands on both sides, as in
        // 5/5.
        plaf::SetText(progressRate, Progress(static_cast<int64_t>(needed), needed));
    }
}

void ActiveTaskAwardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    data = GetItemData<LivenessGiftData>();
    if (!data) return;
    const liveness_gift& row = data->BaseData();
    plaf::SetText(activeValue, std::to_string(row.needpoint));
    if (plaf::Sprite* icon = awardIcon.Get()) {
        DataManager::GetIconPath(data->isGetAward ? row.box_picture_open : row.box_picture, icon, true);
        icon->MakePixelPerfect();
    }
}
