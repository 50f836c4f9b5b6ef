#include "ui/lists/ListClasses.h"

#include "platform/ComponentFactory.h"
#include "ui/FormTabItemSlot.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemSlotTable.h"
#include "ui/lists/UIItemTable.h"
#include "ui/lists/UITableItemGrid.h"

namespace CodeShare {

void RegisterListClasses(plaf::ComponentFactory& f) {
    {
        auto b = f.Register<UIItemSlotTable>("UIItemSlotTable");
        TableFields(b);
        b.Field("m_template", &UIItemSlotTable::m_template)
            .Field("_InitPos", &UIItemSlotTable::_InitPos)
            .Field("bChangeChildName", &UIItemSlotTable::bChangeChildName)
            .Field("mAutoSelect", &UIItemSlotTable::mAutoSelect);
    }
    {
        auto b = f.Register<UIItemTable>("UIItemTable");
        TableFields(b);
        b.Field("m_template", &UIItemTable::m_template)
            .Field("m_bOnlyOpenSingleGrid", &UIItemTable::m_bOnlyOpenSingleGrid)
            .Field("bChangeChildName", &UIItemTable::bChangeChildName)
            .Field("bNeedDragBoxCollider", &UIItemTable::bNeedDragBoxCollider)
            .Field("isChildItemGird", &UIItemTable::isChildItemGird);
    }
    f.Register<UITableItemGrid>("UITableItemGrid")
        .Field("m_Grid", &UITableItemGrid::m_Grid)
        .Field("m_bg", &UITableItemGrid::m_bg)
        .Field("m_InActiveObjs", &UITableItemGrid::m_InActiveObjs)
        .Field("m_ActiveObjs", &UITableItemGrid::m_ActiveObjs);
    {
        auto b = f.Register<FormTabBaseItemSlot>("FormTabBaseItemSlot");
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
}

} // namespace CodeShare
