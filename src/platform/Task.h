// Resumable tasks: C++20 coroutines that a component starts and the frame driver resumes.
// A task waits with the awaitables below.
//
//   plaf::Task MyView::FadeIn() {
//       Cleanup guard;                       // destroyed when the task ends or is stopped
//       co_await plaf::WaitSeconds{0.5f};    // scaled game time
//       co_await plaf::NextFrame{};
//       plaf::WaitUntil ready{[this] { return mReady; }};
//       co_await ready;
//   }
//   StartTask("fade", FadeIn());
//
// A task runs its first step inside StartTask, up to its first wait. Every wait except
// EndOfFrame lasts at least until the next frame. A task ends when its body returns, when
// it is stopped, or when its owner is destroyed or made inactive; the coroutine frame is
// destroyed then, so its locals are cleaned up.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace plaf {

enum class TaskWaitKind { None, NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Until };

// What a suspended task waits for; filled by the awaitables.
struct TaskWait {
    TaskWaitKind kind = TaskWaitKind::None;
    int64_t frame = 0;     // the frame of the suspension (EndOfFrame: the frame whose end it waits for)
    double until = 0;      // time to reach (scaled or real seconds since start)
    std::function<bool()> condition;
};

using TaskId = uint64_t;

class Task {
public:
    struct promise_type {
        TaskWait wait;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : mHandle(other.mHandle) { other.mHandle = {}; }
    Task& operator=(Task&& other) noexcept;
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Hands the coroutine over (the frame driver takes it).
    Handle Release() {
        Handle h = mHandle;
        mHandle = {};
        return h;
    }

private:
    explicit Task(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

// The base of the awaitables: every one suspends and records its wait in the promise.
struct TaskAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resume in the next frame.
struct NextFrame : TaskAwaitable {
    void await_suspend(Task::Handle h) const;
};

// Resume at the end of this frame (after the late hooks); from the end-of-frame step, at
// the end of the next frame.
struct EndOfFrame : TaskAwaitable {
    void await_suspend(Task::Handle h) const;
};

// Resume in the next frame's fixed step, after its OnFixedFrame hooks (before OnFrame).
struct WaitForFixedFrame : TaskAwaitable {
    void await_suspend(Task::Handle h) const;
};

// Resume once `seconds` of scaled game time have passed.
struct WaitSeconds : TaskAwaitable {
    float seconds = 0;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Task::Handle h) const;
};

// Resume once `seconds` of real time have passed, whatever the time scale.
struct WaitRealSeconds : TaskAwaitable {
    float seconds = 0;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void await_suspend(Task::Handle h) const;
};

// Resume in the first frame in which `condition` is true (polled once a frame). An
// exception from the condition ends the task and is logged.
//
// Name it before awaiting it:
//     plaf::WaitUntil ready{[this] { return mReady; }};
//     co_await ready;
// GCC 12 destroys a temporary with state (or a capturing lambda written inside the
// co_await operand) twice, so `co_await plaf::WaitUntil{...}` does not compile.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}

    struct Awaiter : TaskAwaitable {
        const WaitUntil* wait = nullptr;
        void await_suspend(Task::Handle h) const;
    };
    Awaiter operator co_await() const& { return Awaiter{{}, this}; }
    Awaiter operator co_await() && = delete;

    std::function<bool()> condition;
};

} // namespace plaf
