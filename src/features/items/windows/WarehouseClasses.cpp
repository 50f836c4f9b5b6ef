/*
 * Describes two windows and one cell to the component factory: the name each class is registered
 * under, and the names its fields are bound by. The three blocks have the same shape: register the
 * class, add the fields of its base through a shared helper, then add its own.
 */
#include "features/items/windows/WarehouseClasses.h"

#include "features/items/windows/CangKuWindow.h"
#include "features/items/windows/EXBagForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIItemCountInput.h"

namespace WarehouseClasses {

// Call this before a template that names one of these classes is built, since the factory knows
// them by the strings given here. The braces keep each builder b local to its class.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<CangKuWindow>("CangKuWindow");
        CodeShare::TableFormFields(b);
        // The string is the name a field is bound by and the member pointer is its target. The
        // compiler checks only the pointer, so renaming a member does not rename its string.
        b.Field("m_CangKuGrid", &CangKuWindow::m_CangKuGrid)
            .Field("m_CangKuSelectGrid", &CangKuWindow::m_CangKuSelectGrid)
            .Field("m_BagGrid", &CangKuWindow::m_BagGrid)
            .Field("m_BagSelectGrid", &CangKuWindow::m_BagSelectGrid)
            .Field("m_SelectGoldView", &CangKuWindow::m_SelectGoldView)
            .Field("m_BindGold", &CangKuWindow::m_BindGold)
            .Field("m_NormalGold", &CangKuWindow::m_NormalGold)
            .Field("m_GoldInput", &CangKuWindow::m_GoldInput)
            .Field("m_GoldCountInput", &CangKuWindow::m_GoldCountInput)
            .Field("m_CangKuBtn", &CangKuWindow::m_CangKuBtn)
            .Field("m_BagBtn", &CangKuWindow::m_BagBtn)
            .Field("m_kzBtn", &CangKuWindow::m_kzBtn)
            .Field("m_CangKuBindGold", &CangKuWindow::m_CangKuBindGold)
            .Field("m_CangKuNormalGold", &CangKuWindow::m_CangKuNormalGold)
            .Field("checkInfoBg", &CangKuWindow::checkInfoBg)
            .Field("breakBg", &CangKuWindow::breakBg)
            .Field("accessBg", &CangKuWindow::accessBg);
    }
    {
        auto b = factory.Register<EXBagForm>("EXBagForm");
        CodeShare::TableFormFields(b);
        b.Field("m_EXBagGird", &EXBagForm::m_EXBagGird)
            .Field("m_EXBagBtnGird", &EXBagForm::m_EXBagBtnGird)
            .Field("m_BagGrid", &EXBagForm::m_BagGrid)
            .Field("selectItemGrid", &EXBagForm::selectItemGrid)
            .Field("m_BagBindGold", &EXBagForm::m_BagBindGold)
            .Field("m_BagNormalGold", &EXBagForm::m_BagNormalGold);
    }
    {
        auto b = factory.Register<EXBagBtnItemSlot>("EXBagBtnItemSlot");
        // This class is a cell and not a window, so it takes the item slot's shared fields in
        // place of the table form's.
        CodeShare::ItemSlotFields(b);
        b.Field("m_BtnName", &EXBagBtnItemSlot::m_BtnName);
    }
}

} // namespace WarehouseClasses
