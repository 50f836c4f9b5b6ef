// Clip playing for windows with enter and exit animations: a clip played with the game's
// time scale or by real time, and a clip run backwards by real time. Each is a resumable
// task that its caller starts on one of its components; it ends with that component.
#pragma once

#include <functional>
#include <string>

#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class Animation;
}

class AnimationExtensions {
public:
    // Plays `clipName` and calls `onComplete` once it has ended. With `useTimeScale` the
    // clip plays in game time; without it its time follows real time, a looping clip
    // starting over at its end (so it never completes).
    static plaf::Task Play(plaf::Ref<plaf::Animation> player, std::string clipName, bool useTimeScale,
                           std::function<void()> onComplete);
    // Makes `clip` the default clip and runs it from its end to its start by real time, the
    // player stopped between steps; `onComplete` one frame after the start is reached.
    static plaf::Task ReverseNonTimeScale(plaf::Ref<plaf::Animation> player, std::string clip,
                                          std::function<void()> onComplete);
};
