#include "features/trade/TradeForms.h"

#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

void TradeForms::Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<RoleTradeForm>("RoleTradeForm");
        CodeShare::FormFields(b);
    }
    {
        auto b = factory.Register<RoleDuelForm>("RoleDuelForm");
        CodeShare::FormFields(b);
    }
}
