#include "features/trade/TradeModule.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "features/trade/auction/AuctionForms.h"
#include "features/trade/exchange/ExchangeClasses.h"
#include "features/trade/playershop/PlayerShopClasses.h"
#include "features/trade/store/StoreForms.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "features/trade/TradeHooks.h"
#include "features/trade/TradeTableDataMgr.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "net/GameSessionHooks.h"
#include "platform/HookSlot.h"
#include "ui/Form.h"
#include "ui/FormType.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"
#include "world/HeroHooks.h"

namespace TradeModule {

namespace {
plaf::HookFills gFills;

// The server's answer to the hero's trade request: a refusal closes the waiting box and any
// trade window; an accepted request keeps its player as the pending partner.
void AnswerTradeApply(ObjGUID target, int32_t result) {
    if (result == 0) {
        TradeTableDataMgr::Instance().target = target;
        return;
    }
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    for (auto type : {CodeShare::FormType::FORM_TYPE_MEESAGEBOX, CodeShare::FormType::FORM_TYPE_ROLE_TRADE})
        if (CodeShare::Form* form = main->GetFormFromStack(type)) form->SafeClose();
}
// "tap-stall UID [SECONDS]": a tap on the offline shop stall of the owner UID (waited for up to
// SECONDS, default 10) as a tap that hit its figure. The headless world draws no figures to aim
// a screen tap at.
void TapStall(const CodeShare::UiScript::CommandCall& call) {
    if (call.args.empty() || call.args.size() > 2) throw std::runtime_error("usage: tap-stall UID [SECONDS]");
    const double uid = CodeShare::UiScript::Number(call.args[0]);
    if (uid < 0 || uid > 4294967295.0) throw std::runtime_error("not an owner id: " + call.args[0]);
    const double end = call.now() + (call.args.size() == 2 ? CodeShare::UiScript::Number(call.args[1]) : 10.0);
    while (!PlayerShopManager::Instance().ClickStall(static_cast<uint32_t>(uid))) {
        if (call.now() >= end) throw std::runtime_error("no stall of owner " + call.args[0]);
        call.frame();
    }
    call.frame();
}
} // namespace

void Install() {
    ExchangeClasses::Register();
    PlayerShopClasses::Register();
    StoreForms::Register();
    AuctionForms::Register();
    gFills.Fill(GameSessionHooks::Get().AnswerTradeApply, AnswerTradeApply);
    gFills.Fill(HeroHooks::Get().MakeStoreMgr, [](Hero&) { return std::make_shared<zov_StoreMgr>(); });
    CodeShare::WindowDump::SetSection("offline shops", [] { return PlayerShopManager::Instance().DumpLines(); });
    CodeShare::UiScript::RegisterCommand("tap-stall", &TapStall);
}

void Uninstall() {
    gFills.ClearAll();
    CodeShare::WindowDump::SetSection("offline shops", nullptr);
    CodeShare::UiScript::UnregisterCommand("tap-stall");
    for (plaf::HookGroup* group : SlotGroups()) group->Clear();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&TradeHooks::Get()}; }

} // namespace TradeModule
