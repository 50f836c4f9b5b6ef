/*
 * Registers the three compose windows and the success-rate cell with the component factory, tying
 * each field's name to a class member. The item and wing windows take their common widgets from
 * one template over ComposeFormBase and then add their own. The book window and the cell bind all
 * their fields directly, after the helper for their kind of base. Register has to run before a
 * template that names one of these classes is built.
 */
#include "features/growth/compose/ComposeWindows.h"

#include "features/growth/compose/ComposeForm.h"
#include "features/growth/compose/ComposeWingForm.h"
#include "features/growth/compose/SucRateItemSlot.h"
#include "features/growth/compose/qir_BookSyntheticWindow.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "platform/ComponentFactory.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace ComposeWindows {

namespace {

// The widgets the item and wing compose windows both bind.
template <class T> void SharedComposeFields(plaf::ComponentFactory::Builder<T>& b) {
    using B = ComposeFormBase;
    // The table form's own fields come first; the windows below then need no separate call for
    // them.
    CodeShare::TableFormFields(b);
    // The member pointers belong to ComposeFormBase, so T must derive from it. The strings are the
    // names that templates bind by, so renaming a member must leave its string alone.
    b.Field("m_SelectItemGrid", &B::m_SelectItemGrid)
        .Field("m_NeedItemGrid", &B::m_NeedItemGrid)
        .Field("m_NeedMoney", &B::m_NeedMoney)
        .Field("m_BagItemGrid", &B::m_BagItemGrid)
        .Field("m_SucRate", &B::m_SucRate)
        .Field("ruleDes", &B::ruleDes)
        .Field("consumeTemp", &B::consumeTemp)
        .Field("compoundLab", &B::compoundLab)
        .Field("m_BtnsItemGrid", &B::m_BtnsItemGrid);
}

} // namespace

// Each block has its own builder `b`, typed for the class it registers.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<ComposeForm>("ComposeForm");
        SharedComposeFields(b);
        b.Field("show", &ComposeForm::show)
            .Field("NeedLab", &ComposeForm::NeedLab)
            .Field("NeedMoney", &ComposeForm::NeedMoney)
            .Field("IconMoney", &ComposeForm::IconMoney);
    }
    {
        auto b = factory.Register<ComposeWingForm>("ComposeWingForm");
        SharedComposeFields(b);
        b.Field("m_NeedSpecialItemGrid", &ComposeWingForm::m_NeedSpecialItemGrid)
            .Field("m_SucItemGrid", &ComposeWingForm::m_SucItemGrid)
            .Field("m_SucRateItemView", &ComposeWingForm::m_SucRateItemView)
            .Field("m_SucRateInItemView", &ComposeWingForm::m_SucRateInItemView)
            .Field("m_SucRateBtnSprite", &ComposeWingForm::m_SucRateBtnSprite)
            .Field("needText", &ComposeWingForm::needText)
            .Field("m_Gold", &ComposeWingForm::m_Gold)
            .Field("m_BindGold", &ComposeWingForm::m_BindGold)
            .Field("isShow", &ComposeWingForm::isShow);
    }
    {
        auto b = factory.Register<qir_BookSyntheticWindow>("qir_BookSyntheticWindow");
        // This window does not use SharedComposeFields, so widgets with the same role are listed
        // again here from its own members. Names may differ in case: "ConsumeTemp" here,
        // "consumeTemp" in the shared list.
        CodeShare::TableFormFields(b);
        b.Field("bagItemGrid", &qir_BookSyntheticWindow::bagItemGrid)
            .Field("needItemGrid", &qir_BookSyntheticWindow::needItemGrid)
            .Field("m_NeedMoney", &qir_BookSyntheticWindow::m_NeedMoney)
            .Field("chanel", &qir_BookSyntheticWindow::chanel)
            .Field("ConsumeTemp", &qir_BookSyntheticWindow::ConsumeTemp)
            .Field("ruleDes", &qir_BookSyntheticWindow::ruleDes)
            .Field("compoundLab", &qir_BookSyntheticWindow::compoundLab)
            .Field("m_BtnsItemGrid", &qir_BookSyntheticWindow::m_BtnsItemGrid);
    }
    {
        auto b = factory.Register<SucRateItemSlot>("SucRateItemSlot");
        // A cell, not a window, so it starts from the item slot fields instead of the table
        // form's.
        CodeShare::ItemSlotFields(b);
        b.Field("mIcon", &SucRateItemSlot::mIcon)
            .Field("mQuality", &SucRateItemSlot::mQuality)
            .Field("nameLbl", &SucRateItemSlot::nameLbl)
            .Field("numLbl", &SucRateItemSlot::numLbl)
            .Field("mAdd", &SucRateItemSlot::mAdd)
            .Field("mCut", &SucRateItemSlot::mCut);
    }
}

} // namespace ComposeWindows
