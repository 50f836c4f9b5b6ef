/*
 * Runs the quest book by turning a choice in the class list or on a tab toggle into a request for
 * one of its pages. Awake adds the pages and connects the callbacks, SetupArg may replace the
 * default class, and OnOpen rebuilds the list and selects the row of that class, so an argument
 * has to arrive before OnOpen to count. List and toggles both end in RequestPage.
 */
#include "features/quests/RoleTaskForm.h"

#include <any>
#include <memory>
#include <utility>

#include "features/quests/QuestActivityPort.h"
#include "features/quests/QuestBookCells.h"
#include "features/quests/QuestTaskPages.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"

namespace {

// The class an opening argument names: a boxed QuestClass or its number.
std::optional<QuestClass> ClassOf(const std::any& value) {
    // any_cast matches the stored type exactly and converts nothing, so a number boxed as int is
    // not found by the uint32_t test and each form needs its own. Any other content gives no
    // value, and SetupArg then keeps the default.
    if (const auto* c = std::any_cast<QuestClass>(&value)) return *c;
    if (const auto* n = std::any_cast<uint32_t>(&value)) return static_cast<QuestClass>(*n);
    if (const auto* i = std::any_cast<int>(&value)) return static_cast<QuestClass>(*i);
    return std::nullopt;
}

} // namespace

void RoleTaskForm::Awake() {
    TableForm::Awake();
    for (const char* page : {kMainLineTaskView, kBranchLineTaskView, kActiveTaskView, kDailyTaskView}) AddChild(page, true);
    if (CodeShare::UIItemGrid* grid = taskTypeGrid.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
        // Set after SelectIndex(0), so that call itself cannot reach OnSelectItem. The callback
        // holds a Ref instead of a bare this and does nothing once the form is gone.
        grid->_OnSelect = [ref = plaf::Ref<RoleTaskForm>(this)](CodeShare::UIItemSlot* cell) {
            if (RoleTaskForm* form = ref.Get()) form->OnSelectItem(cell);
        };
    }
    // Pairs each toggle with its handler so that one loop connects them; a toggle the template
    // lacks is skipped.
    const std::pair<plaf::Ref<plaf::Toggle>*, void (RoleTaskForm::*)(bool)> tabs[] = {
        {&mainLineToggle, &RoleTaskForm::OnClickOpenMainLineTaskView},
        {&branchLineToggle, &RoleTaskForm::OnClickOpenBranchLineTaskView},
        {&dailyToggle, &RoleTaskForm::OnClickOpenDailyTaskView},
        {&activeToggle, &RoleTaskForm::OnClickOpenActiveTaskView}};
    for (const auto& [toggle, handler] : tabs)
        if (plaf::Toggle* t = toggle->Get())
            t->onChange.push_back([ref = plaf::Ref<RoleTaskForm>(this), handler](bool on) {
                if (RoleTaskForm* form = ref.Get()) (form->*handler)(on);
            });
}

void RoleTaskForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p || !p->mArg0.has_value()) return;
    if (auto questClass = ClassOf(p->mArg0)) m_defaultQuestType = *questClass;
}

void RoleTaskForm::OnOpen() {
    TableForm::OnOpen();
    RunHook(QuestActivityPort::Get().GetActivityData);
    taskTypeList.clear();
    taskTypeList.push_back(std::make_shared<TaskTypeData>(QuestClass::MainLine));
    taskTypeList.push_back(std::make_shared<TaskTypeData>(QuestClass::BranchLine));
    // Stays 0 when the default class has no row. BranchLine gives 1, while Daily or Family match
    // neither entry and select the main-line row.
    int index = 0;
    for (size_t i = 0; i < taskTypeList.size(); ++i)
        if (static_cast<const TaskTypeData&>(*taskTypeList[i]).questClass == m_defaultQuestType) index = static_cast<int>(i);
    if (CodeShare::UIItemGrid* grid = taskTypeGrid.Get()) {
        grid->SelectIndex(index);
        // The grid receives the address of the member list, which is why the list is refilled in
        // place and must outlive the grid's use of it.
        grid->DataProvider(&taskTypeList);
    }
}

void RoleTaskForm::OnClose() {
    TableForm::OnClose();
    // Keeps a class named for this opening from carrying over to a later one that comes without an
    // argument.
    m_defaultQuestType = QuestClass::MainLine;
}

void RoleTaskForm::RequestPage(const char* page) {
    CodeShare::TableForm* view = GetTable(page);
    // The last argument is true only if the page is still the current table but its view is
    // closed. For a page that is not current, or has no view, it is false.
    SetNextTable(page, false, view && view->IsClosed() && CurrentTable() == page);
}

void RoleTaskForm::OpenIfOn(bool on, const char* page) {
    // A toggle also reports being switched off; only the tab that comes on may ask for a page.
    if (on) RequestPage(page);
}

void RoleTaskForm::OnSelectItem(CodeShare::UIItemSlot* cell) {
    auto record = cell ? cell->GetItemData<TaskTypeData>() : nullptr;
    if (!record) return;
    // Branch line and family share one page, so its target class is set before the request and is
    // already right if the page opens at once.
    auto setBranchTarget = [this](QuestClass target) {
        if (auto* branch = dynamic_cast<BranchLineTaskView*>(GetTable(kBranchLineTaskView))) branch->m_targetQuestType = target;
    };
    switch (record->questClass) {
    case QuestClass::MainLine: RequestPage(kMainLineTaskView); break;
    case QuestClass::BranchLine:
        setBranchTarget(QuestClass::BranchLine);
        RequestPage(kBranchLineTaskView);
        break;
    case QuestClass::Daily: RequestPage(kDailyTaskView); break;
    case QuestClass::Active: RequestPage(kActiveTaskView); break;
    case QuestClass::Family:
        setBranchTarget(QuestClass::Family);
        RequestPage(kBranchLineTaskView);
        break;
    default: break;
    }
}

bool RoleTaskForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickOpenActivetyMapView") OnClickOpenActivetyMapView();
    else return false;
    return true;
}
