/*
 * Shows either the start view or the reward view of the offline hang-up, chosen by the flag
 * SetupArg reads before OnOpen uses it. The reward view unpacks a second parameter object nested
 * in the first one and turns its values into label texts. Confirming closes the window in both
 * views, but asks the manager to start the hang-up only from the start view. Button messages
 * arrive by name through ReceiveUiMessage.
 */
#include "control/hangup/OffLineOnHookView.h"

#include <any>
#include <memory>

#include "app/StringBuilderManager.h"
#include "control/hangup/OffLineOnHookMgr.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "ui/UIMainLayer.h"

namespace {

using plaf::SetActive;
using plaf::SetText;

constexpr int32_t kAutoCombatTab = 1;  // SettingForm's auto-fight tab

// The stored type must match T exactly: an int held where a bool is asked for yields the fallback,
// not a converted value.
template <class T> T ArgOr(const std::any& arg, T fallback) {
    const T* value = std::any_cast<T>(&arg);
    return value ? *value : fallback;
}

} // namespace

void OffLineOnHookView::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    f_Parmater = p;
    IsAwardInterface = p ? ArgOr<bool>(p->mArg0, false) : false;
}

void OffLineOnHookView::OnOpen() {
    Form::OnOpen();
    SetActive(falseViewObj, false);
    SetActive(trueViewObj, false);
    if (IsAwardInterface) {
        SetText(titleLab, DataManager::GetText4UI(kRewardTitle));
        SetActive(trueViewObj, true);
        RefreshTrueObj();
    } else {
        SetText(titleLab, DataManager::GetText4UI(kStartTitle));
        SetActive(falseViewObj, true);
        SetText(hintLab, DataManager::GetText4UI(kHintText, {FormatArg(OffLineOnHookMgr::Instance().onHookMapName)}));
    }
}

std::string OffLineOnHookView::RewardListText(const std::vector<uint32_t>& flatPairs) {
    std::string text;
    // Stopping at i + 1 drops an unpaired last id. For {5, 2, 6, 0, 7} the result is item 5's name
    // followed by "x2": 6 has count 0 and 7 has no count.
    for (size_t i = 0; i + 1 < flatPairs.size(); i += 2) {
        const uint32_t count = flatPairs[i + 1];
        if (count == 0) continue;
        if (!text.empty()) text += ",";
        text += DataManager::GetItemName(flatPairs[i]) + "x" + std::to_string(count);
    }
    return text.empty() ? DataManager::GetText4UI(kNoItemText) : text;
}

void OffLineOnHookView::RefreshTrueObj() {
    // Two things can be absent: the argument may hold another type, which gives a null pointer, or
    // it may hold an empty parameter pointer. Both end in blank labels.
    const auto* gains = f_Parmater ? std::any_cast<CodeShare::FormParamterPtr>(&f_Parmater->mArg1) : nullptr;
    if (!gains || !*gains) {
        plaf::Log::Error("没有奖励");
        for (const auto* label : {&timeLab, &coinLab, &hpBottleLab, &mpBottleLab}) SetText(*label, "");
        return;
    }
    const CodeShare::FormParamter& g = **gains;
    const uint64_t seconds = ArgOr<uint64_t>(g.mArg0, 0);
    // Integer division drops the rest: 7500 seconds give 2 hours and 5 minutes.
    SetText(timeLab, DataManager::GetText4UI(kTimeText, {FormatArg(seconds / 3600 % 24), FormatArg(seconds / 60 % 60)}));
    SetText(coinLab, DataManager::GetText4UI(kCoinText, {FormatArg(ArgOr<uint64_t>(g.mArg3, 0))}));
    SetText(hpBottleLab, DataManager::GetText4UI(
                             kHpBottleText, {FormatArg(RewardListText(ArgOr<std::vector<uint32_t>>(g.mArg4, {})))}));
    SetText(mpBottleLab, DataManager::GetText4UI(
                             kMpBottleText, {FormatArg(RewardListText(ArgOr<std::vector<uint32_t>>(g.mArg5, {})))}));
}

void OffLineOnHookView::OnClickYes() {
    // Read before SafeClose, so no member is needed after the window has closed.
    const bool start = !IsAwardInterface;
    SafeClose();
    if (start) OffLineOnHookMgr::Instance().SendStartOnHook();
}

void OffLineOnHookView::OnClickClose() { SafeClose(); }

void OffLineOnHookView::OnClickOpenSetting() {
    if (auto* main = CodeShare::UIMainLayer::Instance())
        main->PushForm("SettingForm", std::make_shared<CodeShare::FormParamter>(kAutoCombatTab));
}

bool OffLineOnHookView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickYes") OnClickYes();
    else if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickOpenSetting") OnClickOpenSetting();
    else return false;
    return true;
}
