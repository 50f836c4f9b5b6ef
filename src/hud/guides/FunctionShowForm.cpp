/*
 * Starts a function show from its window arguments and, for an unlock, keeps comparing real time
 * with a stored closing time. The derived show passes its entry routine to BeginShow.
 */
#include "hud/guides/FunctionShowForm.h"

#include "hud/guides/FunctionShowArgs.h"
#include "platform/Time.h"

namespace {

float RealNow() { return static_cast<float>(plaf::Time::UnscaledNow()); }

} // namespace

void FunctionShowForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    FunctionShowArgs::Read(p, _nFunctionFlag, _mShowType);
}

void FunctionShowForm::BeginShow(plaf::Task entry) {
    StopTask("BeginShowInfo");
    StartTask("BeginShowInfo", std::move(entry));
    // Also drops a RefreshAutoCloseTime left from an earlier unlock, which could otherwise close a
    // plain show.
    CancelInvoke();
    if (_mShowType == E_SHOW_TYPE::E_UNLOCK) {
        // An unlock begun at 100 s gets the stamp 110.
        _nAutoCloseTimeStamp = RealNow() + kAutoCloseSeconds;
        InvokeRepeating("RefreshAutoCloseTime", 0, 0.5f, [this] { RefreshAutoCloseTime(); });
    }
}

bool FunctionShowForm::AutoCloseTimePassed() const { return RealNow() >= _nAutoCloseTimeStamp; }

void FunctionShowForm::RefreshAutoCloseTime() {
    if (AutoCloseTimePassed()) OnClickClose();
}

bool FunctionShowForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
