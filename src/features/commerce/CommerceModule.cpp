/*
 * Connects the VIP, welfare and operating-activity code to hook slots that the hero, main screen,
 * unit icons and session expose. Install registers the window classes and fills the slots.
 * Uninstall empties them again, resets the static welfare state and clears the groups from
 * SlotGroups.
 */
#include "features/commerce/CommerceModule.h"

#include <memory>

#include "features/commerce/operating/OperatingClasses.h"
#include "features/commerce/operating/OperatingStateHooks.h"
#include "features/commerce/vip/OrderFlow.h"
#include "features/commerce/vip/VipManager.h"
#include "features/commerce/vip/VipWindows.h"
#include "features/commerce/vip/yurk_VipTableForm.h"
#include "features/commerce/welfare/WelfareClasses.h"
#include "features/commerce/welfare/wupa_BenefitView.h"
#include "features/commerce/welfare/wupa_WelfareDataModel.h"
#include "hud/mainview/MainViewHooks.h"
#include "net/GameSessionHooks.h"
#include "platform/HookSlot.h"
#include "ui/ports/WelfareVipPort.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/UnitIconHooks.h"

namespace CommerceModule {

namespace {
// Keeps track of the slots filled in Install, so Uninstall needs no second list; a slot assigned
// without gFills would be missed by ClearAll.
plaf::HookFills gFills;
}

void Install() {
    VipWindows::Register();
    HeroHooks& hero = HeroHooks::Get();
    gFills.Fill(hero.MakeVipManager, [] { return std::make_shared<VipManager>(); });
    gFills.Fill(hero.ClearVipManager, [](VipManager& manager) { manager.Clear(); });
    gFills.Fill(hero.ParseWelfareData,
                [](const HeroWelfareBlock& block) { wupa_WelfareDataModel::getInstance().Load(block); });
    gFills.Fill(MainViewHooks::Get().VipCardUnbought, [](uint32_t key, bool buyCard) {
        // The manager is looked up at each call instead of being captured, because it belongs to
        // the hero; while there is none the answer is false.
        const auto& vip = Hero::Instance().m_VipManager;
        return vip && vip->IsCardUnclaimed(key, buyCard);
    });
    gFills.Fill(UnitIconHooks::Get().VipManagerLevel, [](const VipManager& vip) { return vip.m_vipLevel; });
    gFills.Fill(GameSessionHooks::Get().PurchasePayment, &OrderFlow::PaymentOf);
    gFills.Fill(WelfareVipPort::Get().IsShowREDDOTBuyVip, &yurk_VipTableForm::IsShowREDDOTBuyVip);
    // --- welfare: the model, the welfare window and hall, the wheel and the gift code ---
    WelfareClasses::Register();
    gFills.Fill(WelfareVipPort::Get().BenefitRDEbufInit, &wupa_BenefitView::RDEbufInit);
    // The operating activities' hubs, pages and cells.
    OperatingClasses::Register();
}

void Uninstall() {
    gFills.ClearAll();
    wupa_WelfareDataModel::getInstance().ResetForTests();
    // This flag is static and would otherwise keep its value into the next Install.
    wupa_BenefitView::rde_signinTableNotInit = true;
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&OperatingStateHooks::Get()}; }

} // namespace CommerceModule
