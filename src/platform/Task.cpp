#include "platform/Task.h"

#include "platform/FrameDriver.h"
#include "platform/Time.h"

namespace plaf {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = other.mHandle;
        other.mHandle = {};
    }
    return *this;
}

Task::~Task() {
    if (mHandle) mHandle.destroy();
}

namespace {
// The wait, with the frame and times as the driver sees them; without a driver a task never
// resumes anyway.
void TaskRecord(Task::Handle h, TaskWaitKind kind, double until = 0, std::function<bool()> condition = {}) {
    auto& wait = h.promise().wait;
    wait.kind = kind;
    wait.frame = Time::FrameCount();
    wait.until = until;
    wait.condition = std::move(condition);
}
} // namespace

void NextFrame::await_suspend(Task::Handle h) const { TaskRecord(h, TaskWaitKind::NextFrame); }

void EndOfFrame::await_suspend(Task::Handle h) const {
    TaskRecord(h, TaskWaitKind::EndOfFrame);
    auto* driver = FrameDriver::Instance();
    // Outside a frame, or already in this frame's end step: the end of the next frame.
    if (!driver || !driver->InFrame() || driver->InEndOfFrame()) h.promise().wait.frame += 1;
}

void WaitForFixedFrame::await_suspend(Task::Handle h) const { TaskRecord(h, TaskWaitKind::FixedStep); }

void WaitSeconds::await_suspend(Task::Handle h) const {
    auto* driver = FrameDriver::Instance();
    TaskRecord(h, TaskWaitKind::ScaledSeconds, (driver ? driver->Time() : 0) + seconds);
}

void WaitRealSeconds::await_suspend(Task::Handle h) const {
    auto* driver = FrameDriver::Instance();
    TaskRecord(h, TaskWaitKind::RealSeconds, (driver ? driver->UnscaledTime() : 0) + seconds);
}

void WaitUntil::Awaiter::await_suspend(Task::Handle h) const { TaskRecord(h, TaskWaitKind::Until, 0, wait->condition); }

} // namespace plaf
