#include "features/commerce/CommerceModule.h"

#include <memory>

#include "features/commerce/VipManager.h"
#include "features/commerce/wupa_WelfareDataModel.h"
#include "platform/HookSlot.h"
#include "world/HeroHooks.h"

namespace CommerceModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    HeroHooks& hero = HeroHooks::Get();
    gFills.Fill(hero.MakeVipManager, [] { return std::make_shared<VipManager>(); });
    gFills.Fill(hero.ClearVipManager, [](VipManager& manager) { manager.Clear(); });
    gFills.Fill(hero.ParseWelfareData,
                [](const HeroWelfareBlock& block) { wupa_WelfareDataModel::getInstance().Load(block); });
}

void Uninstall() {
    gFills.ClearAll();
    wupa_WelfareDataModel::getInstance().Clear();
    wupa_WelfareDataModel::getInstance().callback = nullptr;
}

} // namespace CommerceModule
