// The message manager's shortcuts into other windows: combat tips, revive count-downs and
// the store's buy window.
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/MessageManagerHooks.h"
#include "ui/UIMainLayer.h"

namespace {

// The window of that kind in the main stack, or the one opened by name; null when neither.
CodeShare::Form* FindOrPush(CodeShare::FormType type, const std::string& name) {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return nullptr;
    if (CodeShare::Form* found = main->GetFormFromStack(type)) return found;
    return main->PushForm(name, nullptr);
}

} // namespace

void MessageManager::PopBattleTip(UnitController& uc, BattleTipType type, const std::string& des, bool isCritial) {
    CodeShare::Form* form = FindOrPush(CodeShare::FormType::FORM_TYPE_WUPA_BATTLE_TIP_FORM, "BattleTipForm");
    if (!form) return;
    ht = plaf::Ref<CodeShare::Form>(form);
    RunHook(MessageManagerHooks::Get().AddBattleTips, *form, uc, type, des, isCritial);
}

void MessageManager::PopReliveCD(const plaf::Vector3& vpos, int32_t cd, bool isworld, const std::string& txt) {
    CodeShare::Form* form = FindOrPush(CodeShare::FormType::FORM_TYPE_WUPA_RELIVE_CD, "ReliveCDView");
    if (!form) return;
    RunHook(MessageManagerHooks::Get().AddReliveTip, *form, vpos, cd, isworld, txt);
}

void MessageManager::PushBuyForm(std::any arg) {
    CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
    if (!main) return;
    main->PushForm("tazo_StoreBuyForm", std::make_shared<CodeShare::FormParamter>(std::move(arg)));
}
