// Tweens: a value animated from `from` to `to` over `duration` seconds of real time, along
// a curve (linear, ease-in, ease-out or ease-in-out).
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace plaf {

class Tweener : public Component {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    float duration = 1;
    // Factor on the real time step; it may change while the tween runs.
    float speed = 1;
    Style style = Style::Once;
    Method method = Method::Linear;
    std::vector<std::function<void()>> onFinished;

    // Plays toward `to` (forward) or toward `from` (reverse) from the current point.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, applied at once.
    void ResetToBeginning();
    // Jumps to `factor` (0..1) without playing.
    void Sample(float factor);
    float Factor() const { return mFactor; }
    bool IsForward() const { return mForward; }

protected:
    void OnFrame() override;
    // Applies the curve's value for `factor`.
    virtual void Apply(float value) = 0;
    // Plays once forward from the start over `seconds`; 0 or less applies the end at once.
    void PlayOnceFromStart(float seconds);

    // Takes or adds the tween T on `object`, lets `setup` set its ends, and plays it once
    // from the start over `duration`.
    template <class T, class Setup> static T* BeginOn(GameObject* object, float duration, const Setup& setup) {
        if (!object) return nullptr;
        T* tween = object->GetComponent<T>();
        if (!tween) tween = object->AddComponent<T>();
        setup(*tween);
        tween->PlayOnceFromStart(duration);
        return tween;
    }

private:
    void ApplyFactor();
    float mFactor = 0;
    bool mForward = true;
};

class TweenScale : public Tweener {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    // Scales the object from its current local scale to `scale` in `duration` seconds.
    static TweenScale* Begin(GameObject* object, float duration, const Vector3& scale);

protected:
    void Apply(float value) override;
};

// Moves its object's local position in a straight line.
class TweenPosition : public Tweener {
public:
    Vector3 from{};
    Vector3 to{};

    // Moves the object from its current local position to `pos` in `duration` seconds; a
    // duration of 0 or less puts it there at once.
    static TweenPosition* Begin(GameObject* object, float duration, const Vector3& pos);
    // Whether the tween has reached its end (or is not running).
    bool IsFinished() const { return !Enabled(); }

protected:
    void Apply(float factor) override;
};

// Animates the alpha of the widget or the panel on its object.
class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    // Fades the object from its current alpha to `alpha` in `duration` seconds.
    static TweenAlpha* Begin(GameObject* object, float duration, float alpha);
    static float CurrentAlpha(GameObject& object);

protected:
    void Apply(float value) override;
};

// Animates one size of the widget on its object: its width (TweenWidth) or its height
// (TweenHeight).
class TweenSize : public Tweener {
public:
    int from = 100;
    int to = 100;

protected:
    enum class Axis { Width, Height };
    explicit TweenSize(Axis axis) : mAxis(axis) {}
    void Apply(float value) override;
    // Sizes the widget from its current size to `size` in `duration` seconds.
    template <class T> static T* BeginSize(GameObject* object, float duration, int size) {
        return BeginOn<T>(object, duration, [&](T& t) { t.Start(size); });
    }

private:
    void Start(int size);
    Axis mAxis;
};

class TweenWidth : public TweenSize {
public:
    TweenWidth() : TweenSize(Axis::Width) {}
    static TweenWidth* Begin(GameObject* object, float duration, int width) { return BeginSize<TweenWidth>(object, duration, width); }
};

class TweenHeight : public TweenSize {
public:
    TweenHeight() : TweenSize(Axis::Height) {}
    static TweenHeight* Begin(GameObject* object, float duration, int height) { return BeginSize<TweenHeight>(object, duration, height); }
};

// A plain value, read by its owner (`value`, 0 before the first tween; exactly `to` at the end).
class TweenValue : public Tweener {
public:
    float from = 1;
    float to = 1;
    float value = 0;

    // Tweens the object's value from its current value to `target` in `duration` seconds.
    static TweenValue* Begin(GameObject* object, float duration, float target);

protected:
    void Apply(float v) override { value = v >= 1 ? to : from + (to - from) * v; }
};

// Animates the local rotation between two sets of Euler angles (degrees).
class TweenRotation : public Tweener {
public:
    Vector3 from{};
    Vector3 to{};

    // Turns the object from its current local rotation to `rotation` in `duration` seconds.
    static TweenRotation* Begin(GameObject* object, float duration, const Quaternion& rotation);
    // Turns it between two sets of angles as given (90 to 270 about z turns through 180).
    static TweenRotation* Begin(GameObject* object, float duration, const Vector3& fromEuler, const Vector3& toEuler);

protected:
    void Apply(float value) override;
};

} // namespace plaf
