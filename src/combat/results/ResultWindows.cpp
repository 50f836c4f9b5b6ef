#include "combat/results/ResultWindows.h"

#include "combat/results/BattleTipForm.h"
#include "combat/results/ReliveCDView.h"
#include "platform/ComponentFactory.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UiClassFields.h"
#include "world/HealthHooks.h"

namespace ResultWindows {

void Install(plaf::HookFills& fills) {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<BattleTipForm>("BattleTipForm");
        CodeShare::FormFields(b);
    }
    {
        auto b = factory.Register<ReliveCDView>("ReliveCDView");
        CodeShare::FormFields(b);
    }
    MessageManagerHooks& hooks = MessageManagerHooks::Get();
    fills.Fill(hooks.AddBattleTips, [](CodeShare::Form& form, UnitController& uc, BattleTipType type,
                                       const std::string& des, bool isCritial) {
        if (auto* tips = dynamic_cast<BattleTipForm*>(&form)) tips->AddTips(BattleTipForm::BattleTipsInfo(uc, type, des, isCritial));
    });
    fills.Fill(hooks.AddReliveTip, [](CodeShare::Form& form, const plaf::Vector3& pos, int32_t cd, bool isworld,
                                      const std::string& txt) {
        if (auto* view = dynamic_cast<ReliveCDView*>(&form)) view->AddTip(pos, cd, isworld, 0, txt);
    });
    fills.Fill(HealthHooks::Get().PopBattleTip,
               [](UnitController& uc, BattleTipType type, const std::string& des, bool isCritial) {
                   MessageManager::Instance().PopBattleTip(uc, type, des, isCritial);
               });
}

} // namespace ResultWindows
