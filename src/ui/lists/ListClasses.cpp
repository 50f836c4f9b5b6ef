/*
 * Tells the component factory which list, scroll and cell classes exist and under which names
 * their members can be reached. RegisterListClasses handles one class after another: Register
 * yields a builder, shared helpers add the field sets that several classes have in common, and
 * chained Field calls add the class's own members. Each field name is spelled exactly like the
 * member it points to. No state is kept here; everything goes into the factory passed in.
 */
#include "ui/lists/ListClasses.h"

#include "platform/ComponentFactory.h"
#include "platform/ui/UiRegistrationFields.h"
#include "ui/FormTabItemSlot.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UICircleScroll.h"
#include "ui/lists/UIItemQuestSlot.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/lists/UIItemTable.h"
#include "ui/lists/UINormalRewardItemSlot.h"
#include "ui/lists/UITableItemGrid.h"
#include "ui/lists/wupa_DragScrollView.h"

namespace CodeShare {

// The braces end each builder's scope so that the name b can be used again. A builder gets a name
// only where a shared helper has to take it as an argument.
void RegisterListClasses(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<UIItemSlotTable>("UIItemSlotTable");
        plaf::TableFields(b);
        b.Field("m_template", &UIItemSlotTable::m_template)
            .Field("_InitPos", &UIItemSlotTable::_InitPos)
            .Field("bChangeChildName", &UIItemSlotTable::bChangeChildName)
            .Field("mAutoSelect", &UIItemSlotTable::mAutoSelect);
    }
    {
        auto b = f.Register<UIItemTable>("UIItemTable");
        plaf::TableFields(b);
        // Text and member pointer are separate arguments and the compiler checks only the pointer,
        // so renaming a member such as isChildItemGird means deciding about its text as well.
        b.Field("m_template", &UIItemTable::m_template)
            .Field("m_bOnlyOpenSingleGrid", &UIItemTable::m_bOnlyOpenSingleGrid)
            .Field("bChangeChildName", &UIItemTable::bChangeChildName)
            .Field("bNeedDragBoxCollider", &UIItemTable::bNeedDragBoxCollider)
            .Field("isChildItemGird", &UIItemTable::isChildItemGird);
    }
    {
        auto b = f.Register<UITableItemGrid>("UITableItemGrid");
        TableItemGridFields(b);
    }
    {
        auto b = f.Register<FormTabBaseItemSlot>("FormTabBaseItemSlot");
        // The shared slot fields are all this class registers; the tab cells below start from the
        // same set and add to it.
        ItemSlotFields(b);
    }
    {
        auto b = f.Register<FormTabItemSlot>("FormTabItemSlot");
        ItemSlotFields(b);
        b.Field("sprIcon", &FormTabItemSlot::sprIcon)
            .Field("lblTitle", &FormTabItemSlot::lblTitle)
            .Field("lblTitleS", &FormTabItemSlot::lblTitleS)
            .Field("gbLock", &FormTabItemSlot::gbLock)
            .Field("gbRedDot", &FormTabItemSlot::gbRedDot);
    }
    {
        auto b = f.Register<FormTabSimpleItemSlot>("FormTabSimpleItemSlot");
        ItemSlotFields(b);
        // The same fields as FormTabItemSlot except sprIcon.
        b.Field("lblTitle", &FormTabSimpleItemSlot::lblTitle)
            .Field("lblTitleS", &FormTabSimpleItemSlot::lblTitleS)
            .Field("gbLock", &FormTabSimpleItemSlot::gbLock)
            .Field("gbRedDot", &FormTabSimpleItemSlot::gbRedDot);
    }
    {
        auto b = f.Register<wupa_TabItemSlot>("wupa_TabItemSlot");
        ItemSlotFields(b);
        b.Field("m_label", &wupa_TabItemSlot::m_label).Field("m_labelOff", &wupa_TabItemSlot::m_labelOff);
    }
    // Only the setup values are registered. m_bAwake, m_slots, m_cursor and m_data are left out
    // because BuildBlock and DataProvider produce them at run time.
    f.Register<UICircleScroll>("UICircleScroll")
        .Field("m_template", &UICircleScroll::m_template)
        .Field("m_row", &UICircleScroll::m_row)
        .Field("m_col", &UICircleScroll::m_col)
        .Field("m_row_space", &UICircleScroll::m_row_space)
        .Field("m_col_space", &UICircleScroll::m_col_space)
        .Field("m_speed", &UICircleScroll::m_speed)
        .Field("m_direction", &UICircleScroll::m_direction);
    f.Register<wupa_DragScrollView>("wupa_DragScrollView").Field("scrollView", &wupa_DragScrollView::scrollView);
    {
        auto b = f.Register<MyScrollView>("MyScrollView");
        plaf::ScrollViewFields(b);
    }
    {
        auto b = f.Register<wupa_MainMenuSlot>("wupa_MainMenuSlot");
        ItemSlotFields(b);
    }
    {
        auto b = f.Register<UIItemQuestSlot>("UIItemQuestSlot");
        ItemSlotFields(b);
        // data, Qdata and m_originPos stay unregistered: the cell fills them itself in OnReset and
        // Awake.
        b.Field("m_name", &UIItemQuestSlot::m_name)
            .Field("m_questType", &UIItemQuestSlot::m_questType)
            .Field("m_questStatus", &UIItemQuestSlot::m_questStatus)
            .Field("m_selectBg", &UIItemQuestSlot::m_selectBg);
    }
    {
        auto b = f.Register<UINormalRewardItemSlot>("UINormalRewardItemSlot");
        ItemSlotFields(b);
        b.Field("m_reward_icon", &UINormalRewardItemSlot::m_reward_icon)
            .Field("m_reward_quality", &UINormalRewardItemSlot::m_reward_quality)
            .Field("m_reward_name", &UINormalRewardItemSlot::m_reward_name)
            .Field("m_reward_num", &UINormalRewardItemSlot::m_reward_num);
    }
    {
        auto b = f.Register<wupa_CategoryItemSlot>("wupa_CategoryItemSlot");
        ItemSlotFields(b);
        b.Field("m_label", &wupa_CategoryItemSlot::m_label);
    }
}

} // namespace CodeShare
