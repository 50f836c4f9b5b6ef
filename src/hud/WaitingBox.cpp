/*
 * Runs one wait at a time on a named call. SetupArg or ResetWaitingShowData fills the fields, then
 * StartWait runs the waiting action and sets the call that leads to WaitingTimeout. SetupArg has
 * to come before OnOpen, because StartWait reads what it stored.
 */
#include "hud/WaitingBox.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {
constexpr const char* kTimeoutCall = "WaitingTimeout";

template <class T> T ArgOr(const std::any& value, T fallback) {
    if (const T* v = CodeShare::ArgAs<T>(value)) return *v;
    return fallback;
}
} // namespace

void WaitingBox::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Only a null parameter object keeps the previous values; one with empty arguments resets each
    // field to the fallback given below.
    if (!p) return;
    SetTips(ArgOr<std::string>(p->mArg0, ""));
    m_waitTime = ArgOr<float>(p->mArg1, 0.0f);
    m_onWaitingDo = ArgOr<Action>(p->mArg2, nullptr);
    m_onTimeOut = ArgOr<Action>(p->mArg3, nullptr);
    m_onCloseCallBack = ArgOr<OnCloseCallBack>(p->mArg4, nullptr);
    m_needCloseOnTimeOut = ArgOr<bool>(p->mArg5, false);
}

void WaitingBox::OnOpen() {
    TableForm::OnOpen();
    StartWait();
}

void WaitingBox::OnClose() {
    // The box is pooled, so a call left pending could time out its next use.
    CancelInvoke(kTimeoutCall);
    TableForm::OnClose();
}

void WaitingBox::SetTips(const std::string& tips) {
    plaf::Label* label = tipsLabel.Get();
    if (!label) return;
    if (tips.empty()) {
        label->GetGameObject()->SetActive(false);
        return;
    }
    label->SetText(tips);
    label->GetGameObject()->SetActive(true);
}

void WaitingBox::ResetWaitingShowData(const std::string& showText, float waitTime, Action waitingDo, Action onTimeOut,
                                      OnCloseCallBack onClose, bool needCloseOnTimeOut) {
    SetTips(showText);
    m_waitTime = waitTime;
    m_onWaitingDo = std::move(waitingDo);
    m_onTimeOut = std::move(onTimeOut);
    m_onCloseCallBack = std::move(onClose);
    m_needCloseOnTimeOut = needCloseOnTimeOut;
    // The old wait's call goes first, or it could end the new wait early.
    CancelInvoke(kTimeoutCall);
    StartWait();
}

void WaitingBox::WaitingTimeout() {
    // This method is public, so it may run ahead of its timer; cancelling keeps the pending call
    // from running the time-out a second time.
    CancelInvoke(kTimeoutCall);
    if (m_needCloseOnTimeOut) IsMustClose(true);
    // A copy: the action may reopen a box and so refill this pooled one.
    Action onTimeOut = m_onTimeOut;
    if (onTimeOut) onTimeOut(this);
}

void WaitingBox::OnFrame() {
    TableForm::OnFrame();
    if (plaf::Sprite* spr = loadingSpr.Get()) {
        plaf::Transform& t = spr->GetGameObject()->GetTransform();
        // Unscaled time keeps the sign turning while game time stands still. A frame of 0.02 s
        // turns it by -300 * 0.02 = -6 degrees.
        t.SetLocalRotation(plaf::Multiply(t.LocalRotation(),
                                          plaf::Euler({0, 0, kSpinSpeed * plaf::Time::UnscaledDeltaTime()})));
    }
}

void WaitingBox::StartWait() {
    // A copy, because the action receives this box and may refill the field while it is still
    // running.
    Action waitingDo = m_onWaitingDo;
    if (waitingDo) waitingDo(this);
    Invoke(kTimeoutCall, m_waitTime, [this] { WaitingTimeout(); });
}
