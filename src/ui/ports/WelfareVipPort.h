// What the window framework uses of the recharge, VIP, welfare and events subsystem.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

struct WelfareVipPort : plaf::HookGroupOf<WelfareVipPort> {
    WelfareVipPort() : HookGroupOf("WelfareVipPort") {}

    // wupa_BenefitView::RDEbufInit: the welfare hall's sign-in tables are classified again.
    HOOK_SLOT(BenefitRDEbufInit, void());
    // yurk_VipTableForm::IsShowREDDOTBuyVip(lv); default false.
    HOOK_SLOT(IsShowREDDOTBuyVip, bool(uint32_t lv));
};
HOOK_GROUP_EXTERN(WelfareVipPort);
