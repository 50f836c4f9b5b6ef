// What the window framework uses of the recharge, VIP, welfare and events subsystem.
#pragma once

#include <cstdint>
#include <functional>

struct WelfareVipPort {
    // wupa_BenefitView::RDEbufInit: the welfare hall's sign-in tables are classified again.
    std::function<void()> BenefitRDEbufInit;
    // yurk_VipTableForm::IsShowREDDOTBuyVip(lv); default false.
    std::function<bool(uint32_t lv)> IsShowREDDOTBuyVip;

    static WelfareVipPort& Get();
    static void Reset();
};
