/*
 * Tells the component factory which C++ class and members stand behind the names of the quest
 * windows, pages, cells and banners. Register is the entry point and passes the one factory
 * instance through four groups. Within a group, a class gets its own builder, a helper adds the
 * fields of its base, and the class's own fields follow. The compiler checks the member pointers
 * but not the strings, so a misspelt name still builds.
 */
#include "features/quests/QuestWindowClasses.h"

#include "features/quests/ActiveTaskView.h"
#include "features/quests/DailyTaskView.h"
#include "features/quests/QuestBookCells.h"
#include "features/quests/QuestExtraCells.h"
#include "features/quests/QuestTaskPages.h"
#include "features/quests/RoleTaskForm.h"
#include "features/quests/RoleTaskWindow.h"
#include "features/quests/RoleTaskWindowItemSlot.h"
#include "features/quests/TaskFinishPanels.h"
#include "features/quests/UItableQuestTypeSlot.h"
#include "features/quests/yurk_QuestLimitTimeView.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemSlotTable.h"

namespace QuestWindowClasses {

namespace {

// The fields the list pages share.
template <class W> void PageFields(plaf::ComponentFactory::Builder<W>& b) {
    // The helper takes the builder by reference, so these entries land on the caller's builder and
    // the caller can go on adding fields. QuestTaskPage has a pure virtual AppendTasks and cannot
    // be created itself, so its five fields are registered through the concrete pages that call
    // this.
    CodeShare::TableFormFields(b);
    b.Field("taskGrid", &W::taskGrid)
        .Field("taskName", &W::taskName)
        .Field("taskTarget", &W::taskTarget)
        .Field("taskDes", &W::taskDes)
        .Field("awardGrid", &W::awardGrid);
}

void RegisterTracker(plaf::ComponentFactory& factory) {
    {
        using W = RoleTaskWindow;
        // The block scope lets the next class reuse the names W and b, and keeps a field from
        // being added to the wrong class's builder.
        auto b = factory.Register<W>("RoleTaskWindow");
        CodeShare::TableFormFields(b);
        b.Field("mQuestTrackList", &W::mQuestTrackList)
            .Field("task", &W::task)
            .Field("team", &W::team)
            .Field("m_toggle", &W::m_toggle)
            .Field("m_teamToggle", &W::m_teamToggle);
    }
    {
        using W = RoleTaskWindowItemSlot;
        auto b = factory.Register<W>("RoleTaskWindowItemSlot");
        // The base helper has to fit the class: TableFormFields for windows, ItemSlotFields for
        // list cells. With the wrong one, the fields the class inherits would not be registered
        // under it.
        CodeShare::ItemSlotFields(b);
        b.Field("mTitle", &W::mTitle)
            .Field("mContent", &W::mContent)
            .Field("m_awardInfo", &W::m_awardInfo)
            .Field("bg", &W::bg)
            .Field("mStatus", &W::mStatus);
    }
}

void RegisterBook(plaf::ComponentFactory& factory) {
    {
        using W = RoleTaskForm;
        auto b = factory.Register<W>("RoleTaskForm");
        CodeShare::TableFormFields(b);
        b.Field("taskTypeGrid", &W::taskTypeGrid)
            .Field("mainLineToggle", &W::mainLineToggle)
            .Field("branchLineToggle", &W::branchLineToggle)
            .Field("dailyToggle", &W::dailyToggle)
            .Field("activeToggle", &W::activeToggle);
    }
    {
        auto b = factory.Register<RoleTaskTypeSlot>("RoleTaskTypeSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("typeName", &RoleTaskTypeSlot::typeName);
    }
    {
        auto b = factory.Register<RoleTaskItemSlot>("RoleTaskItemSlot");
        CodeShare::ItemSlotFields(b);
        // The strings repeat the member names exactly, prefixes and odd spellings included, as in
        // m_name here or dailBtn and gird further down. If a member is renamed, decide separately
        // whether its string may change too, because whatever looks the field up does so by the
        // string.
        b.Field("m_name", &RoleTaskItemSlot::m_name);
    }
    {
        auto b = factory.Register<UItableQuestTypeSlot>("UItableQuestTypeSlot");
        // This class takes the table-grid helper, unlike the other cells of the book, which use
        // ItemSlotFields.
        CodeShare::TableItemGridFields(b);
        b.Field("nLblName", &UItableQuestTypeSlot::nLblName).Field("nSprBg", &UItableQuestTypeSlot::nSprBg);
    }
    {
        auto b = factory.Register<MainLineTaskView>("MainLineTaskView");
        // MainLineTaskView declares no fields beyond the shared ones, so PageFields completes it.
        PageFields(b);
    }
    {
        auto b = factory.Register<BranchLineTaskView>("BranchLineTaskView");
        PageFields(b);
        // BranchLineTaskView::OnOpen shows this object when its list is empty. The quest class the
        // page lists, m_targetQuestType, is not registered, so it stays at BranchLine until code
        // sets it.
        b.Field("m_noQuestHint", &BranchLineTaskView::m_noQuestHint);
    }
    {
        auto b = factory.Register<DailyTaskView>("DailyTaskView");
        PageFields(b);
        b.Field("dailBtn", &DailyTaskView::dailBtn);
    }
    {
        using W = ActiveTaskView;
        auto b = factory.Register<W>("ActiveTaskView");
        CodeShare::TableFormFields(b);
        // The grids are named here instead of through PageFields, which would also register the
        // name, target and description labels.
        b.Field("taskGrid", &W::taskGrid)
            .Field("awardGrid", &W::awardGrid)
            .Field("dragWidget", &W::dragWidget)
            .Field("slider", &W::slider)
            .Field("allActiveValue", &W::allActiveValue);
    }
    {
        using W = ActiveTaskItemSlot;
        auto b = factory.Register<W>("ActiveTaskItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("taskTarget", &W::taskTarget)
            .Field("activeValue", &W::activeValue)
            .Field("progressRate", &W::progressRate)
            .Field("state", &W::state)
            .Field("bgSpr", &W::bgSpr)
            .Field("goBtn", &W::goBtn);
    }
    {
        using W = ActiveTaskAwardItemSlot;
        auto b = factory.Register<W>("ActiveTaskAwardItemSlot");
        CodeShare::ItemSlotFields(b);
        // ActiveTaskItemSlot registers an activeValue too; the two do not mix, because each goes
        // to its own class's builder.
        b.Field("activeValue", &W::activeValue).Field("awardIcon", &W::awardIcon);
    }
}

// The quest and reward cells for lists that other windows fill.
void RegisterExtraCells(plaf::ComponentFactory& factory) {
    {
        using W = wupa_TaskRewardItemSlot;
        auto b = factory.Register<W>("wupa_TaskRewardItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_reward_icon", &W::m_reward_icon)
            .Field("m_reward_quality", &W::m_reward_quality)
            .Field("m_reward_name", &W::m_reward_name)
            .Field("m_reward_num", &W::m_reward_num);
    }
    {
        using W = yurk_TaskRewardSlot;
        auto b = factory.Register<W>("yurk_TaskRewardSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &W::icon).Field("Quality", &W::Quality).Field("num", &W::num).Field("_phase", &W::_phase).Field("gird", &W::gird);
    }
    {
        using W = wupa_TasksListItemSlot;
        auto b = factory.Register<W>("wupa_TasksListItemSlot");
        CodeShare::ItemSlotFields(b);
        // The wupa_CurrentTasksItemSlot entry below shares three of these names but has
        // m_task_status where this one has id, so a change to one list does not carry over to the
        // other.
        b.Field("m_task_name", &W::m_task_name).Field("m_task_info", &W::m_task_info).Field("m_spr_icon", &W::m_spr_icon).Field("id", &W::id);
    }
    {
        using W = wupa_CurrentTasksItemSlot;
        auto b = factory.Register<W>("wupa_CurrentTasksItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_task_name", &W::m_task_name)
            .Field("m_task_info", &W::m_task_info)
            .Field("m_task_status", &W::m_task_status)
            .Field("m_spr_icon", &W::m_spr_icon);
    }
}

void RegisterBanners(plaf::ComponentFactory& factory) {
    {
        using W = yurk_QuestLimitTimeView;
        auto b = factory.Register<W>("yurk_QuestLimitTimeView");
        // A banner takes AnimationFormFields, except TaskFinishWindow below, which is registered
        // with the table-form fields and adds none of its own.
        CodeShare::AnimationFormFields(b);
        b.Field("lblDesc1", &W::lblDesc1).Field("lblDesc2", &W::lblDesc2);
    }
    {
        auto b = factory.Register<TaskFinishPanel>("TaskFinishPanel");
        CodeShare::AnimationFormFields(b);
        b.Field("text", &TaskFinishPanel::text).Field("y", &TaskFinishPanel::y);
    }
    {
        auto b = factory.Register<TaskFinishWindow>("TaskFinishWindow");
        CodeShare::TableFormFields(b);
    }
}

} // namespace

void Register() {
    // The classes are known to the factory under these names once this has run, so it must come
    // before the first lookup of a quest window or cell. No group reads what another registered,
    // so their order is free; a new group has to be called here to take effect.
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterTracker(factory);
    RegisterBook(factory);
    RegisterExtraCells(factory);
    RegisterBanners(factory);
}

} // namespace QuestWindowClasses
