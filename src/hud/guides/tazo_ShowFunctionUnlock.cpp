#include "hud/guides/tazo_ShowFunctionUnlock.h"

#include <any>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Tween.h"
#include "ui/FormParamter.h"

namespace {

float RealNow() { return static_cast<float>(plaf::Time::UnscaledNow()); }

// An argument given as any integer kind.
template <class T> bool TakeInt(const std::any& value, T& out) {
    if (const auto* v = std::any_cast<uint32_t>(&value)) out = static_cast<T>(*v);
    else if (const auto* v = std::any_cast<int32_t>(&value)) out = static_cast<T>(*v);
    else if (const auto* v = std::any_cast<int>(&value)) out = static_cast<T>(*v);
    else return false;
    return true;
}

} // namespace

void tazo_ShowFunctionUnlock::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    if (!p) return;
    TakeInt(p->mArg0, _nFunctionFlag);
    if (const auto* type = std::any_cast<E_SHOW_TYPE>(&p->mArg1)) {
        _mShowType = *type;
    } else if (int32_t value = 0; TakeInt(p->mArg1, value)) {
        _mShowType = static_cast<E_SHOW_TYPE>(value);
    }
}

void tazo_ShowFunctionUnlock::OnOpen() {
    if (plaf::GameObject* info = gbInfoRoot1.Get()) info->SetActive(false);
    if (plaf::GameObject* info = gbInfoRoot2.Get()) info->SetActive(false);
    AnimationForm::OnOpen();
    StopTask("BeginShowInfo");
    StartTask("BeginShowInfo", BeginShowInfo());
    CancelInvoke();
    if (_mShowType == E_SHOW_TYPE::E_UNLOCK) {
        _nAutoCloseTimeStamp = RealNow() + kAutoCloseSeconds;
        InvokeRepeating("RefreshAutoCloseTime", 0, 0.5f, [this] { RefreshAutoCloseTime(); });
    }
}

void tazo_ShowFunctionUnlock::OnClose() {
    CancelInvoke();
    AnimationForm::OnClose();
}

plaf::Task tazo_ShowFunctionUnlock::BeginShowInfo() {
    if (plaf::Panel* content = pContent.Get()) content->alpha = 0.01f;
    while (!mStartAnim) {
        if (plaf::GameObject* holder = gbStartSfx.Get()) {
            if (auto* anim = holder->GetComponentInChildren<plaf::Animation>(true)) {
                mStartAnim = plaf::Ref<plaf::Animation>(anim);
                break;
            }
        }
        co_await plaf::WaitSeconds(0.1f);
    }
    if (plaf::GameObject* idle = gbIdleSfx.Get()) idle->SetActive(false);
    mStartAnim->Play("start");
    co_await plaf::WaitSeconds(2.15f);
    if (plaf::Animation* anim = mStartAnim.Get()) anim->Play("idle");
    if (plaf::GameObject* idle = gbIdleSfx.Get()) idle->SetActive(true);
    if (plaf::Panel* content = pContent.Get()) plaf::TweenAlpha::Begin(content->GetGameObject(), 0.5f, 1);
}

void tazo_ShowFunctionUnlock::RefreshAutoCloseTime() {
    if (RealNow() >= _nAutoCloseTimeStamp) OnClickClose();
}

void tazo_ShowFunctionUnlock::OnClickClose() {
    const plaf::Panel* content = pContent.Get();
    if ((content && content->alpha > 0.8f) || RealNow() >= _nAutoCloseTimeStamp) IsMustClose(true);
}

bool tazo_ShowFunctionUnlock::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
