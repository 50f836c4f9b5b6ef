/*
 * Registers three window classes with the component factory and links the field names used by
 * their templates to C++ members. The two exchange windows get the same set of fields through one
 * shared helper, while the score panel has its own short list. Register has to run before the
 * factory is asked for one of these windows by name.
 */
#include "features/trade/exchange/ExchangeClasses.h"

#include "features/trade/exchange/DuleViewTaskWindow.h"
#include "features/trade/exchange/RoleDuelForm.h"
#include "features/trade/exchange/RoleTradeForm.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/LocatableController.h"

namespace {

// The template fields both windows share.
template <class T> void ExchangeFields(plaf::ComponentFactory::Builder<T>& b) {
    // The fields of the TableForm base go in through the same builder, so one call covers both the
    // inherited and the shared members.
    CodeShare::TableFormFields(b);
    using F = RoleExchangeForm;
    // The member pointers belong to RoleExchangeForm, which both windows derive from, so one list
    // serves either T. A member renamed here must keep its string, since the string is the name
    // the factory is given.
    b.Field("otherName", &F::otherName)
        .Field("otherWarAlliance", &F::otherWarAlliance)
        .Field("otherLv", &F::otherLv)
        .Field("otherMoney", &F::otherMoney)
        .Field("otherItemGrid", &F::otherItemGrid)
        .Field("otherConfirmTipsObj", &F::otherConfirmTipsObj)
        .Field("myMoney", &F::myMoney)
        .Field("myItemGrid", &F::myItemGrid)
        .Field("myConfirmTipsObj", &F::myConfirmTipsObj)
        .Field("confirmBtn", &F::confirmBtn)
        .Field("cancelBtn", &F::cancelBtn)
        .Field("bagItemGrid", &F::bagItemGrid)
        .Field("selectItemGrid", &F::selectItemGrid)
        .Field("selectItemCountPanel", &F::selectItemCountPanel)
        .Field("selectItemName", &F::selectItemName)
        .Field("itemCountInput", &F::itemCountInput)
        .Field("selectMoneyCountPanel", &F::selectMoneyCountPanel)
        .Field("moneyInput", &F::moneyInput);
}

} // namespace

void ExchangeClasses::Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<RoleTradeForm>("RoleTradeForm");
        ExchangeFields(b);
    }
    {
        auto b = factory.Register<RoleDuelForm>("RoleDuelForm");
        ExchangeFields(b);
    }
    {
        auto b = factory.Register<DuleViewTaskWindow>("DuleViewTaskWindow");
        // This panel derives from Form and not TableForm, hence the smaller base set.
        CodeShare::FormFields(b);
        using D = DuleViewTaskWindow;
        b.Field("MyName", &D::MyName)
            .Field("OtherName", &D::OtherName)
            .Field("MyScore", &D::MyScore)
            .Field("OtherScore", &D::OtherScore)
            .Field("task", &D::task)
            .Field("team", &D::team)
            .Field("m_toggle", &D::m_toggle);
    }
}
