/*
 * Wraps a one-frame wait in a holder that hands its task to a component on the first start and
 * refuses later ones with 0.
 */
#include "world/HeroGenerator.h"

#include "platform/Log.h"

namespace {

plaf::Task WaitOneFrame() { co_await plaf::NextFrame{}; }

} // namespace

plaf::TaskId HeroGenerator::WaitingTask::Start(plaf::Component& owner) {
    if (!mTask) {
        plaf::Log::Error(kRestartError);
        return 0;
    }
    plaf::Task task = std::move(*mTask);
    // Moving out of the optional's value leaves the optional engaged, so without this reset a
    // second start would pass the test above.
    mTask.reset();
    return owner.StartTask(std::move(task));
}

HeroGenerator::WaitingTask HeroGenerator::WaitingCreateHero() { return WaitingTask(WaitOneFrame()); }
