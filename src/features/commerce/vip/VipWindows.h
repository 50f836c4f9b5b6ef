// The recharge, card and VIP windows: their classes registered with the component factory,
// and the openers the windows share.
#pragma once

#include <functional>
#include <string>

namespace VipWindows {
void Register();
// "Zov_VipTableForm".
void OpenVipWindow();
// "PurchaseView".
void OpenPurchaseView();
// The operating hub "zov_GiftBagSetMealForm" on its recharge tab (u32 1003).
void OpenRechargeTab();
// The two-button box with `text`: Confirm (802) runs `onConfirm`, Cancel (800) closes it.
void Confirm(const std::string& text, std::function<void()> onConfirm);
} // namespace VipWindows
