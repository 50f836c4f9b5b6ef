#include "platform/ui/Tween.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"

namespace plaf {

namespace {
// The object's tween of that kind, added when it has none.
template <class T> T* TweenOn(GameObject& object) {
    T* tween = object.GetComponent<T>();
    return tween ? tween : object.AddComponent<T>();
}
} // namespace

void Tweener::Play(bool forward) {
    mForward = forward;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    mFactor = mForward ? 0.0f : 1.0f;
    Apply(mFactor);
}

void Tweener::PlayOnceFromStart(float seconds) {
    duration = seconds;
    style = Style::Once;
    Play(true);
    ResetToBeginning();
    if (seconds <= 0) {
        Sample(1);
        SetEnabled(false);
    }
}

void Tweener::Sample(float factor) {
    mFactor = std::clamp(factor, 0.0f, 1.0f);
    Apply(mFactor);
}

void Tweener::OnFrame() {
    float step = duration > 0 ? Time::UnscaledDeltaTime() / duration : 1.0f;
    mFactor += mForward ? step : -step;
    bool finished = false;
    if (style == Style::Loop) {
        if (mFactor > 1) mFactor -= 1;
        if (mFactor < 0) mFactor += 1;
    } else if (style == Style::PingPong) {
        if (mFactor > 1) {
            mFactor = 2 - mFactor;
            mForward = false;
        } else if (mFactor < 0) {
            mFactor = -mFactor;
            mForward = true;
        }
    } else if (mForward ? mFactor >= 1 : mFactor <= 0) {
        mFactor = std::clamp(mFactor, 0.0f, 1.0f);
        finished = true;
    }
    Apply(mFactor);
    if (finished) {
        SetEnabled(false);
        auto callbacks = onFinished;
        for (auto& fn : callbacks) UiTools::SafeCall("tween finished", fn);
    }
}

void TweenScale::Apply(float f) { GetTransform().SetLocalScale(from + (to - from) * f); }

void TweenPosition::Apply(float f) { GetTransform().SetLocalPosition(from + (to - from) * f); }

TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vector3& pos) {
    if (!object) return nullptr;
    auto* tween = TweenOn<TweenPosition>(*object);
    tween->from = object->GetTransform().LocalPosition();
    tween->to = pos;
    tween->PlayOnceFromStart(duration);
    return tween;
}

float TweenAlpha::CurrentAlpha(GameObject& object) {
    if (auto* w = object.GetComponent<Widget>()) return w->Alpha();
    if (auto* p = object.GetComponent<Panel>()) return p->alpha;
    return 1;
}

void TweenAlpha::Apply(float f) {
    float a = from + (to - from) * f;
    if (auto* w = GetGameObject()->GetComponent<Widget>()) w->SetAlpha(a);
    else if (auto* p = GetGameObject()->GetComponent<Panel>()) p->alpha = a;
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
    if (!object) return nullptr;
    auto* tween = TweenOn<TweenAlpha>(*object);
    tween->from = CurrentAlpha(*object);
    tween->to = alpha;
    tween->PlayOnceFromStart(duration);
    return tween;
}

} // namespace plaf
