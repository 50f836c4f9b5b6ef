#include "combat/skillbook/SkillBookWindows.h"

#include "combat/skillbook/JiNengWindow.h"
#include "combat/skillbook/SpecialSkillForm.h"
#include "combat/skillbook/SpecialSkillSlot.h"
#include "combat/skillbook/wupa_SkillView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace SkillBookWindows {

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<JiNengWindow>("JiNengWindow");
        CodeShare::TableFormFields(b);
        b.Field("bacisSkillTog", &JiNengWindow::bacisSkillTog)
            .Field("specialSkillTog", &JiNengWindow::specialSkillTog)
            .Field("b_Address", &JiNengWindow::b_Address)
            .Field("s_Address", &JiNengWindow::s_Address);
    }
    {
        auto b = factory.Register<wupa_SkillView>("wupa_SkillView");
        CodeShare::TableFormFields(b);
        b.Field("mEquipView", &wupa_SkillView::mEquipView)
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
    {
        auto b = factory.Register<SpecialSkillForm>("SpecialSkillForm");
        CodeShare::TableFormFields(b);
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
        b.Field("parent", &SpecialSkillSlot::parent)
            .Field("selected", &SpecialSkillSlot::selected)
            .Field("selectedLab", &SpecialSkillSlot::selectedLab)
            .Field("m_unSelected", &SpecialSkillSlot::m_unSelected)
            .Field("skillName", &SpecialSkillSlot::skillName)
            .Field("skillIcon", &SpecialSkillSlot::skillIcon);
    }
}

} // namespace SkillBookWindows
