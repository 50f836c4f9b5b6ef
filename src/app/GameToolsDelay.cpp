// GameTools' delayed runs: resumable tasks of the root object.
#include "app/AppGame.h"
#include "app/GameTools.h"
#include "app/WaitFunc.h"
#include "platform/Log.h"

namespace {
constexpr float kRunAtOnceSeconds = 0.001f;

// The action is taken by value because the coroutine frame must keep it across the waits, after
// the caller has returned.
plaf::Task DelayRoutine(std::function<void()> action, float delaySeconds, uint32_t repeat) {
    for (uint32_t i = 0; i < repeat; ++i) {
        co_await plaf::WaitSeconds{delaySeconds};
        action();
    }
}

plaf::Task EndOfFrameRoutine(std::function<void()> action, uint32_t repeat) {
    for (uint32_t i = 0; i < repeat; ++i) {
        co_await WaitFunc::waitForEndFrame;
        action();
    }
}

void StartOnRoot(plaf::Task task) {
    // Without a root object no task is started; the caller gets no error, only a logged warning.
    if (AppGame* root = AppGame::Instance())
        root->StartTask(std::move(task));
    else
        plaf::Log::Warning("GameTools: no root object for a delayed run");
}
} // namespace

void GameTools::DelayToInvokeDo(std::function<void()> action, float delaySeconds, uint32_t repeat) {
    if (!action || repeat == 0) return;
    if (delaySeconds <= kRunAtOnceSeconds) {
        // These runs happen inside the call, one after another, and need no root object.
        for (uint32_t i = 0; i < repeat; ++i) action();
        return;
    }
    StartOnRoot(DelayRoutine(std::move(action), delaySeconds, repeat));
}

void GameTools::DelayToInvokeDo(std::function<void(const std::vector<std::any>&)> action, float delaySeconds,
                                uint32_t repeat, std::vector<std::any> param) {
    // Checked before wrapping: the lambda below is never empty, so the other overload could not
    // notice an empty action.
    if (!action) return;
    // The closure owns the action and its parameters, so each repeat reads the same list.
    DelayToInvokeDo([action = std::move(action), param = std::move(param)] { action(param); }, delaySeconds,
                    repeat);
}

void GameTools::WaitOneFarmeDo(std::function<void()> action, uint32_t repeat) {
    if (!action || repeat == 0) return;
    StartOnRoot(EndOfFrameRoutine(std::move(action), repeat));
}
