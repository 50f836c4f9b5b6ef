/*
 * Registers the achievement window, its four cell types and the reached popup with the component
 * factory. Each block binds a class name, lets a shared helper add the fields of the base class,
 * then maps further field names to the class's own members. The names are plain strings, so a
 * mismatch with a template is not something the compiler can catch.
 */
#include "features/activities/views/AchievementCells.h"
#include "features/activities/views/AchievementTipsView.h"
#include "features/activities/views/AchievementView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/lists/UIItemTable.h"

namespace AchievementClasses {

// The bound members are references to labels, sprites, grids and other objects. Working state such
// as currGroupData, specifiDataList or the popup's m_id is left out, because the code fills it
// while running.
void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        using V = wupa_AchievementView;
        auto b = factory.Register<V>("wupa_AchievementView");
        // The helper has to match the base class: TableFormFields for the window and the popup,
        // TableItemGridFields for the category row, ItemSlotFields for the cells derived from
        // UIItemSlot.
        CodeShare::TableFormFields(b);
        b.Field("m_TableList", &V::m_TableList)
            .Field("OverView", &V::OverView)
            .Field("OverViewSelect", &V::OverViewSelect)
            .Field("OverViewUnSelect", &V::OverViewUnSelect)
            .Field("OverViewSelectTitle", &V::OverViewSelectTitle)
            .Field("OverViewUnSelectTitle", &V::OverViewUnSelectTitle)
            .Field("DetailView", &V::DetailView)
            .Field("DetailTopLabel", &V::DetailTopLabel)
            .Field("DetailTopNum", &V::DetailTopNum)
            .Field("m_DetailViewUIItemGrid", &V::m_DetailViewUIItemGrid)
            .Field("m_OV_RankNum", &V::m_OV_RankNum)
            .Field("m_OV_AchievementNum", &V::m_OV_AchievementNum)
            .Field("m_OV_XiaYiNum", &V::m_OV_XiaYiNum)
            .Field("m_OverViewUIItemGrid", &V::m_OverViewUIItemGrid);
    }
    {
        using S = zov_AchievementGroupItemSlot;
        auto b = factory.Register<S>("zov_AchievementGroupItemSlot");
        // This row is itself a grid of sub-group cells, so it takes the grid helper and not
        // ItemSlotFields.
        CodeShare::TableItemGridFields(b);
        b.Field("m_lblNameSelect", &S::m_lblNameSelect).Field("m_lblNameUnSelect", &S::m_lblNameUnSelect).Field("redDot", &S::redDot);
    }
    {
        using S = zov_AchievementSubGroupItemSlot;
        auto b = factory.Register<S>("zov_AchievementSubGroupItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("nameLbl", &S::nameLbl).Field("sfx", &S::sfx).Field("redDot", &S::redDot);
    }
    {
        using S = zov_AchievementItemSlot;
        auto b = factory.Register<S>("zov_AchievementItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("activeIcon", &S::activeIcon)
            .Field("unactiveIcon", &S::unactiveIcon)
            .Field("nameLbl", &S::nameLbl)
            .Field("desLbl", &S::desLbl)
            .Field("rewardGrid", &S::rewardGrid)
            .Field("slider", &S::slider)
            .Field("getBtnObj", &S::getBtnObj)
            .Field("gotIcon", &S::gotIcon)
            .Field("progress", &S::progress)
            .Field("progressNumLbl", &S::progressNumLbl)
            .Field("incompleteLbl", &S::incompleteLbl)
            .Field("sliderL", &S::sliderL);
    }
    {
        using S = zov_AchievementOverlViewSlot;
        auto b = factory.Register<S>("zov_AchievementOverlViewSlot");
        CodeShare::ItemSlotFields(b);
        // Field strings repeat the member spelling exactly, odd ones included. Renaming a member
        // here does not rename the string.
        b.Field("gounpName", &S::gounpName).Field("iconSprite", &S::iconSprite).Field("progress", &S::progress);
    }
    {
        auto b = factory.Register<zov_AchievementTipsView>("zov_AchievementTipsView");
        CodeShare::TableFormFields(b);
        b.Field("nameLbl", &zov_AchievementTipsView::nameLbl).Field("vauleLbl", &zov_AchievementTipsView::vauleLbl);
    }
}

} // namespace AchievementClasses
