// The recharge, card and VIP windows: their classes registered with the component factory,
// and the openers the windows share.
#pragma once

namespace VipWindows {
void Register();
// "Zov_VipTableForm".
void OpenVipWindow();
// "PurchaseView".
void OpenPurchaseView();
// The operating hub "zov_GiftBagSetMealForm" on its recharge tab (u32 1003).
void OpenRechargeTab();
} // namespace VipWindows
