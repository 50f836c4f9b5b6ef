#include "features/trade/TradeModule.h"

#include <memory>

#include "features/trade/TradeForms.h"
#include "features/trade/auction/AuctionForms.h"
#include "features/trade/exchange/ExchangeClasses.h"
#include "features/trade/store/StoreForms.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/HookSlot.h"
#include "world/HeroHooks.h"

namespace TradeModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    TradeForms::Register();
    ExchangeClasses::Register();
    StoreForms::Register();
    AuctionForms::Register();
    gFills.Fill(HeroHooks::Get().MakeStoreMgr, [](Hero&) { return std::make_shared<zov_StoreMgr>(); });
}

void Uninstall() { gFills.ClearAll(); }

} // namespace TradeModule
