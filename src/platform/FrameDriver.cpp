#include "platform/FrameDriver.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace plaf {

namespace {
FrameDriver* gInstance = nullptr;
// Waits end on the frame their time is reached, whatever the rounding of summed steps.
constexpr double kTimeEpsilon = 1e-6;

void LogCurrentException(const std::string& where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Unknown exception in " + where);
    }
}
} // namespace

struct FrameDriver::TaskState {
    TaskId id = 0;
    const Component* owner = nullptr;
    std::string name;
    Task::Handle handle;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

struct FrameDriver::InvokeState {
    const Component* owner = nullptr;
    std::string name;
    double due = 0;
    float interval = 0;
    bool repeating = false;
    std::function<void()> action;
    int64_t frame = 0;   // the frame of the last scheduling: calls come in later frames only
    uint64_t order = 0;
    bool cancelled = false;
};

FrameDriver::DispatchScope::~DispatchScope() {
    if (--mDriver.mDispatchDepth == 0 && !mDriver.mInFrame) mDriver.FlushGraveyard();
}

FrameDriver::FrameDriver() : mPrevious(gInstance) {
    static std::atomic<uint64_t> serials{0};
    mSerial = ++serials;
    gInstance = this;
    mStartAppTime = mLastFrameAppTime = Clock::AppTime();
}

FrameDriver::~FrameDriver() {
    mTearingDown = true;
    // Memory is released only once every object is destroyed: a hook may still hold a plain
    // pointer to an object destroyed earlier in the teardown (it finds it dead, not freed).
    ++mDispatchDepth;
    // Hooks of the dying objects may create others; a few passes end that.
    for (int pass = 0; pass < 3 && !mRoots.empty(); ++pass) {
        while (!mRoots.empty()) {
            size_t before = mRoots.size();
            GameObject::DestroyImmediate(mRoots.back().get());
            if (mRoots.size() == before) mRoots.pop_back();
        }
    }
    ApplyHookChanges();
    mInFrame = false;
    mDispatchDepth = 0;
    // The rows stay: components freed from here on leave their (empty) lists through them.
    mUnstartedList.clear();
    mFixedHookList.clear();
    mFrameHookList.clear();
    mLateHookList.clear();
    mRenderHookList.clear();
    FlushGraveyard();
    mRoots.clear();
    for (auto& task : mTasks)
        if (task->handle) task->handle.destroy();
    mTasks.clear();
    mInvokes.clear();
    if (gInstance == this) gInstance = mPrevious;
}

FrameDriver* FrameDriver::Instance() { return gInstance; }

double FrameDriver::RealtimeSinceStartup() const { return Clock::AppTime() - mStartAppTime; }

void FrameDriver::Step(double realSeconds) {
    if (!Clock::IsFake()) throw std::logic_error("FrameDriver::Step needs the fake clock");
    Clock::Advance(realSeconds);
    RunFrame();
}

void FrameDriver::Run(const std::function<bool()>& shouldStop) {
    using SteadyClock = std::chrono::steady_clock;
    auto next = SteadyClock::now();
    while (!QuitRequested()) {
        RunFrame();
        if (shouldStop && shouldStop()) break;
        auto period = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(1.0 / mTargetFrameRate));
        next += period;
        auto now = SteadyClock::now();
        if (next + period < now) next = now;  // far behind: do not rush frames to catch up
        std::this_thread::sleep_until(next);
    }
}

void FrameDriver::RunFrame() {
    if (mInFrame) {
        Log::Error("FrameDriver::RunFrame called inside a frame");
        return;
    }
    mInFrame = true;
    ++mFrameCount;
    double now = Clock::AppTime();
    double realDelta = std::max(0.0, now - mLastFrameAppTime);
    mLastFrameAppTime = now;
    mUnscaledDeltaTime = static_cast<float>(realDelta);
    mDeltaTime = static_cast<float>(realDelta * mTimeScale);
    mUnscaledTime = now - mStartAppTime;
    mTime += realDelta * mTimeScale;

    // Each pass walks its list as the frame began: components added, and objects created or
    // activated, from here on wait for the next frame (the lists change at the frame's end).
    bool anyStarted = false;
    for (size_t i = 0; i < mUnstartedList.size(); ++i) {
        HookSlot& slot = mHookSlots[mUnstartedList[i]];
        if (!slot.live || slot.started) continue;
        Component* c = slot.component;
        c->mStarted = slot.started = true;
        anyStarted = true;
        if (c->mFrameHooks & kFirstFrameHook) c->CallHook(&Component::OnFirstFrame);
    }
    if (anyStarted) std::erase_if(mUnstartedList, [this](uint32_t row) { return mHookSlots[row].started; });
    RunHookPass(mFixedHookList, &Component::OnFixedFrame);
    ResumeDueTasks(TaskPhase::FixedStep);
    RunHookPass(mFrameHookList, &Component::OnFrame);
    ResumeDueTasks(TaskPhase::Frame);
    RunDueInvokes();
    RunHookPass(mLateHookList, &Component::OnLateFrame);
    Camera::RenderFrame();
    RunHookPass(mRenderHookList, &Component::OnRenderObject);
    mInEndOfFrame = true;
    ResumeDueTasks(TaskPhase::EndOfFrame);
    mInEndOfFrame = false;
    RunDeferredDestroys();
    ApplyHookChanges();

    mInFrame = false;
    if (mDispatchDepth == 0) {
        FlushGraveyard();
        Compact();
    }
}

// --- scene ---

void FrameDriver::AddRoot(std::unique_ptr<GameObject> object) { mRoots.push_back(std::move(object)); }

std::unique_ptr<GameObject> FrameDriver::TakeRoot(GameObject* object) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(), [object](const auto& r) { return r.get() == object; });
    if (it == mRoots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    mRoots.erase(it);
    return owned;
}

void FrameDriver::Bury(std::unique_ptr<GameObject> object) {
    if (!object) return;
    if (mDispatchDepth == 0 && !mInFrame)
        object.reset();
    else
        mBuriedObjects.push_back(std::move(object));
}

void FrameDriver::Bury(std::unique_ptr<Component> component) {
    if (!component) return;
    if (mDispatchDepth == 0 && !mInFrame)
        component.reset();
    else
        mBuriedComponents.push_back(std::move(component));
}

void FrameDriver::FlushGraveyard() {
    // Components first: a buried component may still point at a buried object.
    while (!mBuriedComponents.empty() || !mBuriedObjects.empty()) {
        auto components = std::move(mBuriedComponents);
        mBuriedComponents.clear();
        components.clear();
        auto objects = std::move(mBuriedObjects);
        mBuriedObjects.clear();
        objects.clear();
    }
}

void FrameDriver::DeferDestroy(GameObject* object) { mDeferredObjects.emplace_back(object); }
void FrameDriver::DeferDestroy(Component* component) { mDeferredComponents.emplace_back(component); }

void FrameDriver::RunDeferredDestroys() {
    for (size_t i = 0; i < mDeferredComponents.size(); ++i) {
        Ref<Component> ref = mDeferredComponents[i];
        GameObject::DestroyImmediate(ref.Get());
    }
    mDeferredComponents.clear();
    for (size_t i = 0; i < mDeferredObjects.size(); ++i) {
        Ref<GameObject> ref = mDeferredObjects[i];
        GameObject::DestroyImmediate(ref.Get());
    }
    mDeferredObjects.clear();
}

// --- frame hook lists ---

namespace {
size_t Depth(const GameObject* object) {
    size_t depth = 0;
    for (; object->Parent(); object = object->Parent()) ++depth;
    return depth;
}
} // namespace

// Depth first: an object's components (in the order they were added) before its children.
// Children, components and roots are only ever appended, so the order stamps of siblings
// follow their places.
bool FrameDriver::SceneOrderBefore(const Component* a, const Component* b) {
    const GameObject* objectA = a->mGameObject;
    const GameObject* objectB = b->mGameObject;
    if (objectA == objectB) return a->mSceneOrder < b->mSceneOrder;
    size_t depthA = Depth(objectA), depthB = Depth(objectB);
    const GameObject* x = objectA;
    const GameObject* y = objectB;
    for (; depthA > depthB; --depthA) x = x->mParent;
    for (; depthB > depthA; --depthB) y = y->mParent;
    if (x == y) return x == objectA;  // one holds the other: the holder's components come first
    while (x->mParent != y->mParent) {
        x = x->mParent;
        y = y->mParent;
    }
    return x->mSceneOrder < y->mSceneOrder;
}

template <class F> void FrameDriver::ForEachHookList(const Component& c, F&& f) {
    if (c.mFrameHooks & kFixedFrameHook) f(mFixedHookList);
    if (c.mFrameHooks & kFrameHook) f(mFrameHookList);
    if (c.mFrameHooks & kLateFrameHook) f(mLateHookList);
    if (c.mFrameHooks & kRenderHook) f(mRenderHookList);
}

void FrameDriver::UpdateHookLists(Component& c) {
    const GameObject* object = c.mGameObject;
    const bool listed = c.mFrameHooks != 0 && c.IsAlive() && c.mCreated && !c.mDestroying && object &&
                        object->IsAlive() && !object->mDestroying && object->ActiveInHierarchy();
    if (listed == c.mInHookLists) return;
    if (!listed) {
        DropFromHookLists(c);
        return;
    }
    c.mInHookLists = true;
    if (c.mHookSlot == Component::kNoHookSlot) {
        uint32_t row;
        if (!mFreeHookSlots.empty()) {
            row = mFreeHookSlots.back();
            mFreeHookSlots.pop_back();
        } else {
            row = static_cast<uint32_t>(mHookSlots.size());
            mHookSlots.emplace_back();
        }
        mHookSlots[row].component = &c;
        mHookSlots[row].hooks = c.mFrameHooks;
        c.mHookSlot = row;
        SyncHookSlot(c);
    }
    if (mInFrame)
        QueueHookChange(c);
    else
        InsertIntoHookLists(c);
}

void FrameDriver::DropFromHookLists(Component& c) {
    if (!c.mInHookLists) return;
    c.mInHookLists = false;
    if (mInFrame) {
        QueueHookChange(c);
        return;
    }
    RemoveFromHookLists(c);
    ReleaseHookSlot(c.mHookSlot);
}

void FrameDriver::ForgetHookLists(Component& c) {
    DropFromHookLists(c);
    if (c.mHookSlot == Component::kNoHookSlot) return;
    // Freed inside a frame (the frame's own destroys free only after it): its rows stay in
    // the lists, calling nothing, until the frame's end.
    HookSlot& slot = mHookSlots[c.mHookSlot];
    slot.component = nullptr;
    slot.live = false;
    c.mHookSlot = Component::kNoHookSlot;
}

// The row of a component has a slot while it is listed or waits for the frame's end. A
// destroyed component is never live (its destroy takes its live state before it dies), so
// the passes need not ask whether it is alive.
void FrameDriver::SyncHookSlot(const Component& c) {
    HookSlot& slot = mHookSlots[c.mHookSlot];
    slot.live = c.mLiveEnabled;
    slot.started = c.mStarted;
}

void FrameDriver::QueueHookChange(Component& c) {
    if (c.mHookChangeQueued) return;
    c.mHookChangeQueued = true;
    mHookChanges.push_back(c.mHookSlot);
}

void FrameDriver::InsertIntoHookLists(Component& c) {
    const uint32_t row = c.mHookSlot;
    const auto insert = [&](HookList& list) {
        const auto before = [this](const Component* a, uint32_t b) { return SceneOrderBefore(a, mHookSlots[b].component); };
        list.insert(std::upper_bound(list.begin(), list.end(), &c, before), row);
    };
    if (!c.mStarted) insert(mUnstartedList);
    ForEachHookList(c, insert);
}

// Called while the component still holds its place in the scene, so a binary search finds
// it; the linear search covers a component freed with an object already out of the scene.
void FrameDriver::RemoveFromHookLists(Component& c) {
    const uint32_t row = c.mHookSlot;
    const auto remove = [&](HookList& list) {
        const auto before = [this](uint32_t a, const Component* b) { return SceneOrderBefore(mHookSlots[a].component, b); };
        auto it = std::lower_bound(list.begin(), list.end(), &c, before);
        if (it == list.end() || *it != row) it = std::find(list.begin(), list.end(), row);
        if (it != list.end()) list.erase(it);
    };
    remove(mUnstartedList);
    ForEachHookList(c, remove);
}

void FrameDriver::ReleaseHookSlot(uint32_t row) {
    if (Component* c = mHookSlots[row].component) c->mHookSlot = Component::kNoHookSlot;
    mHookSlots[row] = HookSlot{};
    mFreeHookSlots.push_back(row);
}

// The rows of the changed components leave the lists in one sweep of each list they can be
// in; the components still listed go back where the scene has them now (the rows that stay
// keep their order: a component that moves in the scene is among the changed ones).
void FrameDriver::ApplyHookChanges() {
    if (mHookChanges.empty()) return;
    uint8_t hooks = 0;
    for (uint32_t row : mHookChanges) {
        mHookSlots[row].moving = true;
        hooks |= mHookSlots[row].hooks;
    }
    const auto moving = [this](uint32_t row) { return mHookSlots[row].moving; };
    std::erase_if(mUnstartedList, moving);
    if (hooks & kFixedFrameHook) std::erase_if(mFixedHookList, moving);
    if (hooks & kFrameHook) std::erase_if(mFrameHookList, moving);
    if (hooks & kLateFrameHook) std::erase_if(mLateHookList, moving);
    if (hooks & kRenderHook) std::erase_if(mRenderHookList, moving);
    for (uint32_t row : mHookChanges) {
        HookSlot& slot = mHookSlots[row];
        slot.moving = false;
        Component* c = slot.component;
        if (c) c->mHookChangeQueued = false;
        if (c && c->mInHookLists)
            InsertIntoHookLists(*c);
        else
            ReleaseHookSlot(row);
    }
    mHookChanges.clear();
}

// The components of a crowded scene and their objects lie all over the heap: a pass asks for
// the memory of the components a few turns ahead while a hook runs, and, once a component's
// own memory has come, for its object's, so both are there when the component's turn comes.
void FrameDriver::RunHookPass(const HookList& list, void (Component::*hook)()) {
    constexpr size_t kAhead = 2;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(mHookSlots[list[i + 2 * kAhead]].component);
        if (i + kAhead < n) {
            const HookSlot& next = mHookSlots[list[i + kAhead]];
            if (next.live) __builtin_prefetch(next.component->mGameObject);
        }
        const HookSlot& slot = mHookSlots[list[i]];
        if (slot.live && slot.started) slot.component->CallHook(hook);
    }
}

// --- tasks ---

TaskId FrameDriver::StartTask(Component& owner, std::string name, Task task) {
    GameObject* object = owner.GetGameObject();
    if (!owner.IsAlive() || owner.mDestroying || !object || object->mDestroying || !object->ActiveInHierarchy()) {
        Log::Warning("Task \"" + name + "\" not started: \"" + (object ? object->Name() : std::string()) +
                     "\" is inactive or destroyed");
        return 0;
    }
    if (!name.empty()) StopTasks(owner, name);
    Task::Handle handle = task.Release();
    if (!handle) return 0;
    auto state = std::make_unique<TaskState>();
    state->id = mNextTaskId++;
    state->owner = &owner;
    state->name = std::move(name);
    state->handle = handle;
    TaskState* raw = state.get();
    mTasks.push_back(std::move(state));
    ResumeTask(*raw);
    return raw->id;
}

void FrameDriver::StopTask(TaskState& task) {
    if (task.finished) return;
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    task.finished = true;
    Task::Handle handle = task.handle;
    task.handle = {};
    DispatchScope scope(*this);
    handle.destroy();  // runs the clean-up of the coroutine's locals
}

void FrameDriver::StopTasks(const Component& owner, std::string_view name) {
    for (size_t i = 0; i < mTasks.size(); ++i) {
        TaskState* t = mTasks[i].get();
        if (t->owner == &owner && !t->finished && t->name == name) StopTask(*t);
    }
}

void FrameDriver::StopTask(const Component& owner, TaskId id) {
    for (size_t i = 0; i < mTasks.size(); ++i) {
        TaskState* t = mTasks[i].get();
        if (t->owner == &owner && t->id == id) StopTask(*t);
    }
}

void FrameDriver::StopAllTasks(const Component& owner) {
    for (size_t i = 0; i < mTasks.size(); ++i) {
        TaskState* t = mTasks[i].get();
        if (t->owner == &owner && !t->finished) StopTask(*t);
    }
}

bool FrameDriver::IsTaskRunning(const Component& owner, std::string_view name) const {
    return std::any_of(mTasks.begin(), mTasks.end(), [&](const auto& t) {
        return t->owner == &owner && !t->finished && !t->stopRequested && t->name == name;
    });
}

bool FrameDriver::IsTaskRunning(const Component& owner, TaskId id) const {
    return std::any_of(mTasks.begin(), mTasks.end(), [&](const auto& t) {
        return t->owner == &owner && !t->finished && !t->stopRequested && t->id == id;
    });
}

void FrameDriver::ResumeTask(TaskState& task) {
    auto& promise = task.handle.promise();
    // A wait the task did not record (a foreign awaitable) counts as one frame.
    promise.wait = TaskWait{TaskWaitKind::None, mFrameCount, 0, {}};
    task.running = true;
    {
        DispatchScope scope(*this);
        task.handle.resume();
    }
    task.running = false;
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (...) {
            LogCurrentException("task \"" + task.name + "\"");
        }
    }
    if (promise.error || task.handle.done() || task.stopRequested) {
        task.stopRequested = false;
        StopTask(task);
    }
}

bool FrameDriver::TaskIsDue(TaskState& task, TaskPhase phase) {
    const TaskWait& wait = task.handle.promise().wait;
    if (phase == TaskPhase::EndOfFrame) return wait.kind == TaskWaitKind::EndOfFrame && wait.frame <= mFrameCount;
    if (phase == TaskPhase::FixedStep) return wait.kind == TaskWaitKind::FixedStep && wait.frame < mFrameCount;
    if (wait.kind == TaskWaitKind::EndOfFrame || wait.kind == TaskWaitKind::FixedStep || wait.frame >= mFrameCount)
        return false;
    switch (wait.kind) {
    case TaskWaitKind::ScaledSeconds:
        return mTime + kTimeEpsilon >= wait.until;
    case TaskWaitKind::RealSeconds:
        return mUnscaledTime + kTimeEpsilon >= wait.until;
    case TaskWaitKind::Until:
        try {
            DispatchScope scope(*this);
            return !wait.condition || wait.condition();
        } catch (...) {
            LogCurrentException("the wait condition of task \"" + task.name + "\"");
            StopTask(task);
            return false;
        }
    default:
        return true;
    }
}

void FrameDriver::ResumeDueTasks(TaskPhase phase) {
    size_t count = mTasks.size();  // tasks started during this step wait for a later one
    for (size_t i = 0; i < count; ++i) {
        TaskState* t = mTasks[i].get();
        if (t->finished || t->running) continue;
        if (TaskIsDue(*t, phase) && !t->finished) ResumeTask(*t);
    }
}

// --- delayed calls ---

void FrameDriver::AddInvoke(Component& owner, std::string name, float delay, float interval, bool repeating,
                            std::function<void()> action) {
    if (!owner.IsAlive() || owner.mDestroying || !action) return;
    auto state = std::make_unique<InvokeState>();
    state->owner = &owner;
    state->name = std::move(name);
    state->due = mTime + std::max(0.0f, delay);
    state->interval = interval;
    state->repeating = repeating;
    state->action = std::move(action);
    state->frame = mFrameCount;
    state->order = mNextInvokeOrder++;
    mInvokes.push_back(std::move(state));
}

void FrameDriver::CancelInvokes(const Component& owner, const std::string_view* name) {
    for (auto& invoke : mInvokes)
        if (invoke->owner == &owner && (!name || invoke->name == *name)) invoke->cancelled = true;
}

bool FrameDriver::HasInvoke(const Component& owner, const std::string_view* name) const {
    return std::any_of(mInvokes.begin(), mInvokes.end(), [&](const auto& invoke) {
        return invoke->owner == &owner && !invoke->cancelled && (!name || invoke->name == *name);
    });
}

void FrameDriver::RunDueInvokes() {
    // The list of the due calls keeps its storage from frame to frame (a frame run from
    // inside a call takes a list of its own).
    static std::vector<InvokeState*> spare;
    std::vector<InvokeState*> due = std::move(spare);
    due.clear();
    for (auto& invoke : mInvokes)
        if (!invoke->cancelled && invoke->frame < mFrameCount && mTime + kTimeEpsilon >= invoke->due)
            due.push_back(invoke.get());
    // `order` is unique, so the plain sort is stable (std::stable_sort would take a buffer
    // from the heap every frame).
    std::sort(due.begin(), due.end(), [](const InvokeState* a, const InvokeState* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (InvokeState* invoke : due) {
        if (invoke->cancelled) continue;
        // A call may cancel itself or others: the states live until the frame's compaction.
        const std::function<void()>& action = invoke->action;
        if (invoke->repeating) {
            invoke->due += invoke->interval;
            invoke->frame = mFrameCount;
        } else {
            invoke->cancelled = true;
        }
        DispatchScope scope(*this);
        try {
            action();
        } catch (...) {
            LogCurrentException("delayed call \"" + invoke->name + "\"");
        }
    }
    spare = std::move(due);
}

void FrameDriver::Compact() {
    std::erase_if(mTasks, [](const auto& t) { return t->finished && !t->running; });
    std::erase_if(mInvokes, [](const auto& i) { return i->cancelled; });
}

} // namespace plaf
