/*
 * Advances a linear progress factor between 0 and 1 on each frame, shapes it with the chosen curve
 * and hands the result to the subclass, which blends its two ends. The Begin functions set those
 * ends and then restart the tween from its beginning, reusing a tween of that type already on the
 * object.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"

namespace plaf {

void Tweener::Play(bool forward) {
    mForward = forward;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    // The start of a reverse run is factor 1, so the direction must be set before this is called.
    mFactor = mForward ? 0.0f : 1.0f;
    ApplyFactor();
}

void Tweener::PlayOnceFromStart(float seconds) {
    duration = seconds;
    style = Style::Once;
    Play(true);
    ResetToBeginning();
    // With no time to play, the end is applied here and the tween stops without calling
    // onFinished.
    if (seconds <= 0) {
        Sample(1);
        SetEnabled(false);
    }
}

void Tweener::Sample(float factor) {
    mFactor = std::clamp(factor, 0.0f, 1.0f);
    ApplyFactor();
}

void Tweener::ApplyFactor() {
    // The curve works on a copy, so mFactor stays linear and the next step is not shaped twice. At
    // 0.5, ease-in gives 0.25, ease-out 0.75 and ease-in-out 0.5.
    float f = mFactor;
    if (method == Method::EaseIn) f = f * f;
    else if (method == Method::EaseOut) f = 1 - (1 - f) * (1 - f);
    else if (method == Method::EaseInOut) f = f * f * (3 - 2 * f);
    Apply(f);
}

void Tweener::OnFrame() {
    // A duration of 2 at speed 1 and a frame of 0.1 s gives a step of 0.05; a duration of 0
    // crosses the whole range in one frame.
    float step = duration > 0 ? Time::UnscaledDeltaTime() * speed / duration : 1.0f;
    mFactor += mForward ? step : -step;
    bool finished = false;
    if (style == Style::Loop) {
        // The overshoot is carried into the next round: 1.2 goes on from 0.2.
        if (mFactor > 1) mFactor -= 1;
        if (mFactor < 0) mFactor += 1;
    } else if (style == Style::PingPong) {
        if (mFactor > 1) {
            // The overshoot is reflected: 1.1 becomes 0.9, now moving back.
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
    ApplyFactor();
    if (finished) {
        // Disabled before the callbacks run, so that a callback which restarts this tween leaves
        // it enabled. The list is copied because a callback may change onFinished.
        SetEnabled(false);
        auto callbacks = onFinished;
        for (auto& fn : callbacks) UiTools::SafeCall("tween finished", fn);
    }
}

void TweenScale::Apply(float f) { GetTransform().SetLocalScale(from + (to - from) * f); }

TweenScale* TweenScale::Begin(GameObject* object, float duration, const Vector3& scale) {
    return BeginOn<TweenScale>(object, duration, [&](TweenScale& t) {
        // The start must be read here, before BeginOn restarts the tween, since the restart
        // applies `from` at once.
        t.from = object->GetTransform().LocalScale();
        t.to = scale;
    });
}

void TweenPosition::Apply(float f) { GetTransform().SetLocalPosition(from + (to - from) * f); }

TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vector3& pos) {
    return BeginOn<TweenPosition>(object, duration, [&](TweenPosition& t) {
        t.from = object->GetTransform().LocalPosition();
        t.to = pos;
    });
}

float TweenAlpha::CurrentAlpha(GameObject& object) {
    // The widget takes precedence over the panel, as in Apply, so the alpha read is the one later
    // written.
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
    return BeginOn<TweenAlpha>(object, duration, [&](TweenAlpha& t) {
        t.from = CurrentAlpha(*object);
        t.to = alpha;
    });
}

void TweenSize::Apply(float f) {
    auto* w = GetGameObject()->GetComponent<Widget>();
    if (!w) return;
    // Rounds the change to whole units: from 100 to 105 at 0.5 gives 103. At the end `to` is used
    // directly.
    const int size = f >= 1 ? to : from + static_cast<int>(std::lround((to - from) * f));
    (mAxis == Axis::Width ? w->width : w->height) = size;
}

void TweenSize::Start(int size) {
    const Widget* w = GetGameObject()->GetComponent<Widget>();
    from = w ? (mAxis == Axis::Width ? w->width : w->height) : size;
    to = size;
}

TweenValue* TweenValue::Begin(GameObject* object, float duration, float target) {
    return BeginOn<TweenValue>(object, duration, [&](TweenValue& t) {
        // Starting from the present value lets a new target take over in mid-tween without a jump.
        t.from = t.value;
        t.to = target;
    });
}

// The angles are blended one by one, not along the shortest turn: 350 to 10 passes through 180.
void TweenRotation::Apply(float f) { GetTransform().SetLocalRotation(Euler(from + (to - from) * f)); }

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Quaternion& rotation) {
    return BeginOn<TweenRotation>(object, duration, [&](TweenRotation& t) {
        t.from = EulerAngles(object->GetTransform().LocalRotation());
        t.to = EulerAngles(rotation);
    });
}

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Vector3& fromEuler, const Vector3& toEuler) {
    return BeginOn<TweenRotation>(object, duration, [&](TweenRotation& t) {
        t.from = fromEuler;
        t.to = toEuler;
    });
}

} // namespace plaf
