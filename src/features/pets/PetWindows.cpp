/*
 * Tells the component factory which class belongs to each template name and which member each
 * named field fills. Register goes through the cells and windows one after another, and two
 * helpers add the fields that related classes have in common. The names are plain strings the
 * compiler cannot check against the templates, so renaming a member leaves its string as it is,
 * while a changed string must match the template.
 */
#include "features/pets/PetWindows.h"

#include "features/pets/PetBagForm.h"
#include "features/pets/PetConverter.h"
#include "features/pets/PetGrowForms.h"
#include "features/pets/PetItemDataSlot.h"
#include "features/pets/PetTips.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UINormal3DModel.h"

namespace PetWindows {

namespace {

// The member pointers are PetItemDataSlot's whatever Cell is, so this works only for that class
// and classes derived from it. A field added here reaches both pet cells, after the fields common
// to item slots.
template <class Cell> void PetCellFields(plaf::ComponentFactory::Builder<Cell>& b) {
    CodeShare::ItemSlotFields(b);
    b.Field("mIcon", &PetItemDataSlot::mIcon)
        .Field("mQuality", &PetItemDataSlot::mQuality)
        .Field("mIsEquip", &PetItemDataSlot::mIsEquip)
        .Field("mDeleteItem", &PetItemDataSlot::mDeleteItem)
        .Field("petLv", &PetItemDataSlot::petLv);
}

// Does the same for the forms built on PetGrowForm, level-up and evolution. A member that only one
// of them has belongs in that form's own block in Register.
template <class Window> void GrowFormFields(plaf::ComponentFactory::Builder<Window>& b) {
    CodeShare::TableFormFields(b);
    b.Field("m_PetSlot", &PetGrowForm::m_PetSlot)
        .Field("m_BagItemGrid", &PetGrowForm::m_BagItemGrid)
        .Field("m_CostItemGrid", &PetGrowForm::m_CostItemGrid)
        .Field("m_Gold", &PetGrowForm::m_Gold)
        .Field("m_BindGold", &PetGrowForm::m_BindGold)
        .Field("m_HelpText", &PetGrowForm::m_HelpText)
        .Field("m_NeedView", &PetGrowForm::m_NeedView)
        .Field("maxPage", &PetGrowForm::maxPage);
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<PetItemDataSlot>("PetItemDataSlot");
        PetCellFields(b);
    }
    {
        // The converter's cell is a pet cell with a toggle added.
        auto b = factory.Register<PetConverterSlot>("PetConverterSlot");
        PetCellFields(b);
        b.Field("m_toggle", &PetConverterSlot::m_toggle);
    }
    {
        auto b = factory.Register<PetBagForm>("PetBagForm");
        CodeShare::TableFormFields(b);
        b.Field("m_EquipPet", &PetBagForm::m_EquipPet)
            .Field("m_HelpPet", &PetBagForm::m_HelpPet)
            .Field("m_PetBagGrid", &PetBagForm::m_PetBagGrid);
    }
    {
        // These are the widget references PetTips declares. Its drawing code tests them before
        // use, so a field left unbound shows nothing and raises no error. The spelling of
        // itemDurailityLbl is the same in member and string.
        auto b = factory.Register<PetTips>("PetTips");
        CodeShare::TableFormFields(b);
        b.Field("itemNameLbl", &PetTips::itemNameLbl)
            .Field("itemLevelLbl", &PetTips::itemLevelLbl)
            .Field("itemTypeLbl", &PetTips::itemTypeLbl)
            .Field("itemBaseLbl", &PetTips::itemBaseLbl)
            .Field("itemTimeLbl", &PetTips::itemTimeLbl)
            .Field("itemDurailityLbl", &PetTips::itemDurailityLbl)
            .Field("tisi", &PetTips::tisi)
            .Field("mainAttLbl", &PetTips::mainAttLbl)
            .Field("itemModel", &PetTips::itemModel)
            .Field("table", &PetTips::table)
            .Field("attTable", &PetTips::attTable)
            .Field("scrollView", &PetTips::scrollView)
            .Field("equipBtn", &PetTips::equipBtn)
            .Field("helpBtn", &PetTips::helpBtn)
            .Field("unloadBtn", &PetTips::unloadBtn)
            .Field("evoBtn", &PetTips::evoBtn)
            .Field("upBtn", &PetTips::upBtn)
            .Field("btnGrid", &PetTips::btnGrid);
    }
    {
        auto b = factory.Register<PetUpGradeForm>("PetUpGradeForm");
        GrowFormFields(b);
        b.Field("show", &PetUpGradeForm::show).Field("des", &PetUpGradeForm::des);
    }
    {
        auto b = factory.Register<PetEvolutionForm>("PetEvolutionForm");
        GrowFormFields(b);
        b.Field("m_Detail", &PetEvolutionForm::m_Detail)
            .Field("m_NeedMoney", &PetEvolutionForm::m_NeedMoney)
            .Field("m_SucRate", &PetEvolutionForm::m_SucRate);
    }
    {
        // Takes the plain form fields, unlike the windows above, which start from the table
        // form's.
        auto b = factory.Register<PetConverter>("PetConverter");
        CodeShare::FormFields(b);
        b.Field("m_petGrid", &PetConverter::m_petGrid)
            .Field("m_expProgress", &PetConverter::m_expProgress)
            .Field("m_nextProgress", &PetConverter::m_nextProgress)
            .Field("m_expInfo", &PetConverter::m_expInfo);
    }
}

} // namespace PetWindows
