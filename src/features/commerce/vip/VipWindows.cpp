#include "features/commerce/vip/VipWindows.h"

#include <cstdint>
#include <memory>

#include "features/commerce/vip/PurchaseView.h"
#include "features/commerce/vip/zov_RechargeNewView.h"
#include "features/commerce/vip/zov_RechargeView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"

namespace VipWindows {

namespace {
constexpr uint32_t kRechargeTab = 1003;
}

void OpenVipWindow() { CodeShare::PushMainForm("Zov_VipTableForm", nullptr); }

void OpenPurchaseView() { CodeShare::PushMainForm("PurchaseView", nullptr); }

void OpenRechargeTab() {
    auto arg = std::make_shared<CodeShare::FormParamter>();
    arg->mArg0 = kRechargeTab;
    CodeShare::PushMainForm("zov_GiftBagSetMealForm", arg);
}

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<PurchaseView>("PurchaseView");
        CodeShare::AnimationFormFields(b);
        b.Field("m_curMoneyIcon", &PurchaseView::m_curMoneyIcon)
            .Field("m_curMoneyLbl", &PurchaseView::m_curMoneyLbl)
            .Field("m_grid", &PurchaseView::m_grid);
    }
    {
        auto b = factory.Register<PurchaseSlot>("PurchaseSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_getGoldIcon", &PurchaseSlot::m_getGoldIcon)
            .Field("m_getGoldLbl", &PurchaseSlot::m_getGoldLbl)
            .Field("m_icon", &PurchaseSlot::m_icon)
            .Field("m_price", &PurchaseSlot::m_price);
    }
    {
        auto b = factory.Register<zov_RechargeNewView>("zov_RechargeNewView");
        CodeShare::FormFields(b);
        b.Field("m_ShopDataGrid", &zov_RechargeNewView::m_ShopDataGrid)
            .Field("m_vipLv", &zov_RechargeNewView::m_vipLv)
            .Field("m_VipExpSlider", &zov_RechargeNewView::m_VipExpSlider)
            .Field("m_RechargeNum", &zov_RechargeNewView::m_RechargeNum)
            .Field("privilegeSpr", &zov_RechargeNewView::privilegeSpr);
    }
    {
        auto b = factory.Register<zov_RechargeNewItemSlot>("zov_RechargeNewItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("lblMoney", &zov_RechargeNewItemSlot::lblMoney)
            .Field("lblPrice", &zov_RechargeNewItemSlot::lblPrice)
            .Field("giveObj", &zov_RechargeNewItemSlot::giveObj)
            .Field("giveMoney", &zov_RechargeNewItemSlot::giveMoney)
            .Field("mark", &zov_RechargeNewItemSlot::mark);
    }
    {
        auto b = factory.Register<zov_RechargeView>("zov_RechargeView");
        CodeShare::FormFields(b);
        b.Field("m_ShopDataGrid", &zov_RechargeView::m_ShopDataGrid)
            .Field("m_VipLvSpr", &zov_RechargeView::m_VipLvSpr)
            .Field("m_VipExpProgress", &zov_RechargeView::m_VipExpProgress)
            .Field("m_RechargeNum", &zov_RechargeView::m_RechargeNum);
    }
}

} // namespace VipWindows
