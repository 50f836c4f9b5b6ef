/*
 * Registers the skill book's window and slot classes with the component factory, each under a
 * name, and binds their members to field names. For a class handled here, a block registers it,
 * adds the shared fields of its kind through a CodeShare helper and then its own fields as pairs
 * of a string and a member pointer. Two further groups of classes are registered by their own
 * Register functions, called from here.
 */
#include "combat/skillbook/SkillBookWindows.h"

#include "combat/input/SkillGroupSlot.h"
#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SpellUpgradeWindows.h"
#include "combat/skillbook/SpellTipsEffectTable.h"
#include "combat/skillbook/skillTips.h"
#include "combat/skillbook/yurk_SkillTips.h"
#include "combat/skillbook/SchoolSkillClasses.h"
#include "combat/skillbook/SpecialSkillForm.h"
#include "combat/skillbook/SpecialSkillSlot.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "resources/SfxUILoader.h"
#include "ui/UiClassFields.h"

namespace SkillBookWindows {

// The strings and the members are tied just by these pairs. Renaming a member breaks the build
// until its pointer is changed, but a changed or mistyped string still compiles, so leave the
// strings alone when renaming in C++. The member pointers also need the members to be accessible
// from here.
void Register() {
    // Taken by reference so that the registrations land in the shared factory and not in a copy.
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<JiNengWindow>("JiNengWindow");
        // This window is a table form, so the shared table form fields go in before its own. The
        // helper follows the class's kind: table form, table item grid or item slot.
        CodeShare::TableFormFields(b);
        // SpecialSkillForm hides b_Address and shows s_Address when it opens inside this window,
        // so the switch relies on both references.
        b.Field("bacisSkillTog", &JiNengWindow::bacisSkillTog)
            .Field("specialSkillTog", &JiNengWindow::specialSkillTog)
            .Field("b_Address", &JiNengWindow::b_Address)
            .Field("s_Address", &JiNengWindow::s_Address);
    }
    {
        auto b = factory.Register<wupa_SkillView>("wupa_SkillView");
        CodeShare::TableFormFields(b);
        // Many names here match those of SpecialSkillForm below, but the pointers belong to
        // another class: a field added to one is not added to the other.
        b.Field("mGrid", &wupa_SkillView::mGrid)
            .Field("mDesSkillSlot", &wupa_SkillView::mDesSkillSlot)
            .Field("mEquipView", &wupa_SkillView::mEquipView)
            .Field("mlblDes0", &wupa_SkillView::mlblDes0)
            .Field("mlblDes1", &wupa_SkillView::mlblDes1)
            .Field("StudyBtn", &wupa_SkillView::StudyBtn)
            .Field("mEquipDetailsView", &wupa_SkillView::mEquipDetailsView)
            .Field("mTenGo", &wupa_SkillView::mTenGo)
            .Field("mFiveGo", &wupa_SkillView::mFiveGo)
            .Field("mTenGrid", &wupa_SkillView::mTenGrid)
            .Field("mlblName", &wupa_SkillView::mlblName)
            .Field("mlblDes3", &wupa_SkillView::mlblDes3)
            .Field("btn_Set", &wupa_SkillView::btn_Set)
            .Field("btn_PeiDai", &wupa_SkillView::btn_PeiDai);
    }
    // This group keeps its own registrations, so its field lists are changed there and not in this
    // function.
    SpellUpgradeWindows::Register();
    {
        auto b = factory.Register<yurk_SkillTips>("yurk_SkillTips");
        CodeShare::TableFormFields(b);
        // The strings follow the members' spelling to the letter, m_Upgarde included; correcting a
        // string would change the name the field is known by.
        b.Field("m_baseData", &yurk_SkillTips::m_baseData)
            .Field("m_MaxLevel", &yurk_SkillTips::m_MaxLevel)
            .Field("m_Upgarde", &yurk_SkillTips::m_Upgarde)
            .Field("m_UpgardeInfo", &yurk_SkillTips::m_UpgardeInfo)
            .Field("m_bottom", &yurk_SkillTips::m_bottom)
            .Field("m_table", &yurk_SkillTips::m_table)
            .Field("m_Icon", &yurk_SkillTips::m_Icon)
            .Field("m_name", &yurk_SkillTips::m_name)
            .Field("m_Level", &yurk_SkillTips::m_Level)
            .Field("m_skillType", &yurk_SkillTips::m_skillType)
            .Field("m_unLockLv", &yurk_SkillTips::m_unLockLv)
            .Field("m_EqmLimitation", &yurk_SkillTips::m_EqmLimitation)
            .Field("m_Preview", &yurk_SkillTips::m_Preview)
            .Field("m_CastingDistance", &yurk_SkillTips::m_CastingDistance)
            .Field("m_CoolDown", &yurk_SkillTips::m_CoolDown)
            .Field("m_CostMp", &yurk_SkillTips::m_CostMp)
            .Field("m_costBuffObj", &yurk_SkillTips::m_costBuffObj)
            .Field("m_costBuff", &yurk_SkillTips::m_costBuff)
            .Field("m_SkillElement", &yurk_SkillTips::m_SkillElement)
            .Field("m_subSkillObj", &yurk_SkillTips::m_subSkillObj)
            .Field("m_SubSkillDes", &yurk_SkillTips::m_SubSkillDes)
            .Field("m_SkillAttGrid", &yurk_SkillTips::m_SkillAttGrid)
            .Field("m_SubSkillTable", &yurk_SkillTips::m_SubSkillTable)
            .Field("m_SkillDes", &yurk_SkillTips::m_SkillDes)
            .Field("m_Bg", &yurk_SkillTips::m_Bg)
            .Field("m_attrTable", &yurk_SkillTips::m_attrTable)
            .Field("m_widget", &yurk_SkillTips::m_widget)
            .Field("m_scrollView", &yurk_SkillTips::m_scrollView)
            .Field("ShowTipsLevelUP", &yurk_SkillTips::ShowTipsLevelUP)
            .Field("sfx_levelup", &yurk_SkillTips::sfx_levelup);
    }
    {
        auto b = factory.Register<zov_SpellTipsEffectTableSlot>("zov_SpellTipsEffectTableSlot");
        // A row that holds a grid of its own takes the table item grid fields, while the next
        // class, a single slot, takes the item slot fields.
        CodeShare::TableItemGridFields(b);
        b.Field("m_SubSkillName", &zov_SpellTipsEffectTableSlot::m_SubSkillName)
            .Field("m_SubSkillLevel", &zov_SpellTipsEffectTableSlot::m_SubSkillLevel)
            .Field("m_SlotTable", &zov_SpellTipsEffectTableSlot::m_SlotTable);
    }
    {
        auto b = factory.Register<zov_SpellTipsEffectSlot>("zov_SpellTipsEffectSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_type", &zov_SpellTipsEffectSlot::m_type).Field("m_value", &zov_SpellTipsEffectSlot::m_value);
    }
    {
        auto b = factory.Register<skillTips>("skillTips");
        CodeShare::TableFormFields(b);
        b.Field("m_NameLbl", &skillTips::m_NameLbl)
            .Field("m_Need", &skillTips::m_Need)
            .Field("m_Use", &skillTips::m_Use)
            .Field("m_Level", &skillTips::m_Level)
            .Field("m_Dec", &skillTips::m_Dec)
            .Field("btnGrid", &skillTips::btnGrid)
            .Field("sellBtn", &skillTips::sellBtn)
            .Field("useBtn", &skillTips::useBtn)
            .Field("m_discardBtn", &skillTips::m_discardBtn)
            .Field("callBackBtn", &skillTips::callBackBtn)
            .Field("m_tradeBackBtn", &skillTips::m_tradeBackBtn)
            .Field("m_tradePutBtn", &skillTips::m_tradePutBtn)
            .Field("m_tradeOutBtn", &skillTips::m_tradeOutBtn)
            .Field("Info", &skillTips::Info);
    }
    SchoolSkillClasses::Register();
    {
        auto b = factory.Register<SpecialSkillForm>("SpecialSkillForm");
        CodeShare::TableFormFields(b);
        // ShowEquipMode shows either mEquipView or mEquipDetailsView, and the children of mTenGrid
        // give the cell number of a click. The selected spell's name goes to both mlblName and
        // skillName, its description to both mlblDes1 and mlblDes3. The form skips a grid or icon
        // whose reference is empty, so a lost binding shows up as a missing part and not as an
        // error.
        b.Field("mEquipView", &SpecialSkillForm::mEquipView)
            .Field("mEquipDetailsView", &SpecialSkillForm::mEquipDetailsView)
            .Field("mTenGo", &SpecialSkillForm::mTenGo)
            .Field("mFiveGo", &SpecialSkillForm::mFiveGo)
            .Field("mFiveGrid", &SpecialSkillForm::mFiveGrid)
            .Field("mTenGrid", &SpecialSkillForm::mTenGrid)
            .Field("mGrid", &SpecialSkillForm::mGrid)
            .Field("mDesSkillSlot", &SpecialSkillForm::mDesSkillSlot)
            .Field("mlblName", &SpecialSkillForm::mlblName)
            .Field("mlblDes3", &SpecialSkillForm::mlblDes3)
            .Field("skillName", &SpecialSkillForm::skillName)
            .Field("mlblDes0", &SpecialSkillForm::mlblDes0)
            .Field("mlblDes1", &SpecialSkillForm::mlblDes1)
            .Field("skillIcon", &SpecialSkillForm::skillIcon)
            .Field("btn_Set", &SpecialSkillForm::btn_Set)
            .Field("btn_PeiDai", &SpecialSkillForm::btn_PeiDai);
    }
    {
        auto b = factory.Register<SpecialSkillSlot>("SpecialSkillSlot");
        CodeShare::ItemSlotFields(b);
        // The form turns on selected for the cell whose details are shown. It switches selectedLab
        // and m_unSelected opposite to each other to mark the cell of the chosen eagle action.
        b.Field("parent", &SpecialSkillSlot::parent)
            .Field("selected", &SpecialSkillSlot::selected)
            .Field("selectedLab", &SpecialSkillSlot::selectedLab)
            .Field("m_unSelected", &SpecialSkillSlot::m_unSelected)
            .Field("skillName", &SpecialSkillSlot::skillName)
            .Field("skillIcon", &SpecialSkillSlot::skillIcon);
    }
}

} // namespace SkillBookWindows
