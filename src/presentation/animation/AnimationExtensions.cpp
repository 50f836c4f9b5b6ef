/*
 * Coroutines that step a clip once per frame and then hand control to a callback. Play either lets
 * the player advance the clip itself or, like ReverseNonTimeScale, adds up real-time differences
 * and sets the pose by hand. The player may vanish during any wait, so its reference is tested
 * again before it is next used.
 */
#include "presentation/animation/AnimationExtensions.h"

#include "platform/LegacyAnimation.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {

// The clip's length, 0 when the player or the clip is gone.
float ClipLength(const plaf::Ref<plaf::Animation>& player, const std::string& name) {
    const plaf::AnimationClip* clip = player ? player.Get()->GetClip(name) : nullptr;
    return clip ? clip->length : 0;
}

// Poses the clip at a normalised time and leaves the player stopped.
void PoseStopped(plaf::Animation& player, const std::string& clip, float normalizedTime) {
    // The clip must be playing for its time to be set and sampled; the stop afterwards keeps the
    // player from moving the pose on before the next step.
    player.Play(clip);
    player.SetNormalizedTime(clip, normalizedTime);
    player.Sample();
    player.Stop();
}

void Complete(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

} // namespace

// The parameters are taken by value because the coroutine outlives the call, and references to a
// caller's temporaries would dangle after the first wait.
plaf::Task AnimationExtensions::Play(plaf::Ref<plaf::Animation> player, std::string clipName, bool useTimeScale,
                                     std::function<void()> onComplete) {
    if (!player) co_return;
    if (useTimeScale) {
        player.Get()->Play(clipName);
        while (player && player.Get()->IsPlaying(clipName)) co_await plaf::EndOfFrame{};
        Complete(onComplete);
        co_return;
    }
    const float length = ClipLength(player, clipName);
    const bool loops = player.Get()->ClipWrapMode(clipName) == plaf::WrapMode::Loop;
    player.Get()->Play(clipName);
    double last = plaf::Time::RealtimeSinceStartup();
    double progress = 0;
    for (;;) {
        if (!player) co_return;
        const double now = plaf::Time::RealtimeSinceStartup();
        progress += now - last;
        last = now;
        // A missing clip has length 0, so unless it loops it ends on the first pass and still
        // completes. A loop restarts at exactly 0, dropping any overshoot: 2.1 s into a 2 s clip
        // becomes 0, not 0.1.
        if (progress >= length) {
            if (!loops) break;
            progress = 0;
        }
        player.Get()->SetNormalizedTime(clipName, length > 0 ? static_cast<float>(progress / length) : 0);
        player.Get()->Sample();
        co_await plaf::EndOfFrame{};
    }
    player.Get()->Stop();
    Complete(onComplete);
}

plaf::Task AnimationExtensions::ReverseNonTimeScale(plaf::Ref<plaf::Animation> player, std::string clip,
                                                    std::function<void()> onComplete) {
    if (!player) co_return;
    player.Get()->defaultClip = clip;
    plaf::Log::Info(clip);
    const float length = ClipLength(player, clip);
    double last = plaf::Time::RealtimeSinceStartup();
    double progress = 0;
    for (;;) {
        const double now = plaf::Time::RealtimeSinceStartup();
        progress += now - last;
        last = now;
        if (progress >= length) break;
        // Real time is mirrored: 0.5 s into a 2 s clip gives 1 - 0.25 = 0.75. The length cannot be
        // 0 here, since the check above has then already left the loop.
        PoseStopped(*player.Get(), clip, static_cast<float>(1 - progress / length));
        co_await plaf::EndOfFrame{};
        if (!player) co_return;
    }
    // The loop leaves before posing the start, so the exact first frame is set here.
    PoseStopped(*player.Get(), clip, 0);
    co_await plaf::NextFrame{};
    Complete(onComplete);
}
