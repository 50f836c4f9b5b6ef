// Tweens: a value animated from `from` to `to` over `duration` seconds of real time.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plaf {

class Tweener : public Component {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    float duration = 1;
    Style style = Style::Once;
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
    virtual void Apply(float factor) = 0;
    // Plays once forward from the start over `seconds`; 0 or less applies the end at once.
    void PlayOnceFromStart(float seconds);

private:
    float mFactor = 0;
    bool mForward = true;
};

class TweenScale : public Tweener {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

protected:
    void Apply(float factor) override;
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
    void Apply(float factor) override;
};

} // namespace plaf
