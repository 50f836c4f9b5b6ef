// The frame driver: owns the scene's root objects, keeps the frame time and runs frames.
//
// One frame, in order:
//   1. time step (real delta from the clock, scaled delta = real delta x time scale);
//   2. OnFirstFrame of components not yet started; the fixed step: OnFixedFrame, then the
//      tasks waiting for it; then OnFrame of every component that is active and enabled
//      (scene order: roots in order, depth first, components in order); a pass takes the
//      components that were on an active object when the frame began;
//   3. resumable tasks (next frame, scaled seconds, real seconds, conditions), in start order;
//   4. delayed and repeating calls that are due, earliest first;
//   5. OnLateFrame;
//   6. the cameras' render (Camera::RenderFrame), then OnRenderObject;
//   7. tasks waiting for the end of this frame;
//   8. deferred destroys.
//
// Real-time mode (the host): Run() paces frames to the target frame rate (30 by default).
// Stepped mode (tests): with the fake clock, Step(dt) advances it by dt and runs one frame.
// The newest driver is Instance(); destroying it destroys every scene object.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {

class Component;
class GameObject;

class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    static FrameDriver* Instance();

    // Runs one frame at the current clock time.
    void RunFrame();
    // Stepped mode: moves the fake clock forward by `realSeconds`, then runs one frame.
    // Throws std::logic_error when the clock is not the fake one.
    void Step(double realSeconds);
    // Real-time mode: runs frames paced to the target frame rate until a quit is requested
    // or `shouldStop` (checked after each frame) says so.
    void Run(const std::function<bool()>& shouldStop = {});
    // Safe from any thread (a signal handler may set it through a flag it polls).
    void RequestQuit() { mQuit.store(true); }
    bool QuitRequested() const { return mQuit.load(); }

    int TargetFrameRate() const { return mTargetFrameRate; }
    // Frames per second for Run(); 0 or less means 30.
    void SetTargetFrameRate(int fps) { mTargetFrameRate = fps > 0 ? fps : 30; }

    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale < 0 ? 0 : scale; }

    // The current frame's scaled and real (unscaled) step in seconds.
    float DeltaTime() const { return mDeltaTime; }
    float UnscaledDeltaTime() const { return mUnscaledDeltaTime; }
    // Frames begun so far (the number of the current frame while one runs).
    int64_t FrameCount() const { return mFrameCount; }
    // A number no other driver of this process has had.
    uint64_t Serial() const { return mSerial; }
    // Scaled and real seconds since the driver started, as of the current frame's start.
    double Time() const { return mTime; }
    double UnscaledTime() const { return mUnscaledTime; }
    // Real seconds since the driver started, read from the clock now.
    double RealtimeSinceStartup() const;

    bool InFrame() const { return mInFrame; }
    bool InEndOfFrame() const { return mInEndOfFrame; }

    size_t RootCount() const { return mRoots.size(); }
    GameObject* Root(size_t index) const { return index < mRoots.size() ? mRoots[index].get() : nullptr; }

private:
    friend class GameObject;
    friend class Component;

    struct TaskState;
    struct InvokeState;
    // Marks a hook or task step on the stack, so destroyed objects are freed only after it.
    class DispatchScope {
    public:
        explicit DispatchScope(FrameDriver& driver) : mDriver(driver) { ++mDriver.mDispatchDepth; }
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        FrameDriver& mDriver;
    };

    // --- scene (used by GameObject) ---
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void Bury(std::unique_ptr<GameObject> object);
    void Bury(std::unique_ptr<Component> component);
    void DeferDestroy(GameObject* object);
    void DeferDestroy(Component* component);
    void FlushGraveyard();

    // --- frame hook lists (used by GameObject and Component) ---
    // Components whose class has frame hooks are listed, in scene order, while they sit on
    // an object active in the hierarchy (enabled or not): the hooks' passes walk only these.
    // A listed component has a row in the hook table, which keeps what the passes check
    // (live and started) next to the other rows, so a pass touches only the components it
    // calls. The lists hold rows. In a frame they stay as the frame began (that is each
    // pass's set of components) and the changes wait for the frame's end.
    struct HookSlot {
        Component* component = nullptr;  // null once freed inside a frame
        uint8_t hooks = 0;     // the component's FrameHook bits
        bool live = false;     // its mLiveEnabled (false too once it is destroyed)
        bool started = false;  // its mStarted
        bool moving = false;   // its rows leave the lists at the frame's end
    };
    using HookList = std::vector<uint32_t>;
    uint64_t NextSceneOrder() { return mNextSceneOrder++; }
    // Lists or unlists the component to match its state now.
    void UpdateHookLists(Component& component);
    void DropFromHookLists(Component& component);
    // Unlists a component that is being freed, whatever the frame.
    void ForgetHookLists(Component& component);
    // Copies the component's live and started states into its row.
    void SyncHookSlot(const Component& component);
    static bool SceneOrderBefore(const Component* a, const Component* b);
    void InsertIntoHookLists(Component& component);
    void RemoveFromHookLists(Component& component);
    void ReleaseHookSlot(uint32_t slot);
    void QueueHookChange(Component& component);
    // The frame's list changes, at its end.
    void ApplyHookChanges();
    // Calls the hook of every row of the list that is live and started.
    void RunHookPass(const HookList& list, void (Component::*hook)());
    // The hook lists the component's class is in (the list of the components not started
    // yet apart).
    template <class F> void ForEachHookList(const Component& component, F&& f);

    // --- tasks and delayed calls (used by Component) ---
    TaskId StartTask(Component& owner, std::string name, Task task);
    void StopTasks(const Component& owner, std::string_view name);
    void StopTask(const Component& owner, TaskId id);
    void StopAllTasks(const Component& owner);
    bool IsTaskRunning(const Component& owner, std::string_view name) const;
    bool IsTaskRunning(const Component& owner, TaskId id) const;
    void StopTask(TaskState& task);
    void ResumeTask(TaskState& task);
    // The three points of a frame where tasks resume.
    enum class TaskPhase { FixedStep, Frame, EndOfFrame };
    bool TaskIsDue(TaskState& task, TaskPhase phase);
    void ResumeDueTasks(TaskPhase phase);

    void AddInvoke(Component& owner, std::string name, float delay, float interval, bool repeating,
                   std::function<void()> action);
    void CancelInvokes(const Component& owner, const std::string_view* name);
    bool HasInvoke(const Component& owner, const std::string_view* name) const;
    void RunDueInvokes();

    void RunDeferredDestroys();
    void Compact();

    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<std::unique_ptr<TaskState>> mTasks;
    std::vector<std::unique_ptr<InvokeState>> mInvokes;
    std::vector<Ref<GameObject>> mDeferredObjects;
    std::vector<Ref<Component>> mDeferredComponents;
    std::vector<std::unique_ptr<GameObject>> mBuriedObjects;
    std::vector<std::unique_ptr<Component>> mBuriedComponents;

    std::vector<HookSlot> mHookSlots;  // the hook table
    std::vector<uint32_t> mFreeHookSlots;
    HookList mUnstartedList;   // listed and not started yet
    HookList mFixedHookList;   // listed, with OnFixedFrame
    HookList mFrameHookList;   // listed, with OnFrame
    HookList mLateHookList;    // listed, with OnLateFrame
    HookList mRenderHookList;  // listed, with OnRenderObject
    // The rows of the components listed or unlisted in this frame (memory of a component
    // destroyed meanwhile stays until the frame ends).
    std::vector<uint32_t> mHookChanges;

    TaskId mNextTaskId = 1;
    uint64_t mNextInvokeOrder = 1;
    uint64_t mNextSceneOrder = 1;
    int mDispatchDepth = 0;
    int mTargetFrameRate = 30;
    float mTimeScale = 1;
    float mDeltaTime = 0;
    float mUnscaledDeltaTime = 0;
    int64_t mFrameCount = 0;
    uint64_t mSerial = 0;
    double mStartAppTime = 0;
    double mLastFrameAppTime = 0;
    double mTime = 0;
    double mUnscaledTime = 0;
    bool mInFrame = false;
    bool mInEndOfFrame = false;
    bool mTearingDown = false;
    std::atomic<bool> mQuit{false};
    FrameDriver* mPrevious = nullptr;
};

} // namespace plaf
