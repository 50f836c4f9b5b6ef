// A behaviour attached to a scene object. The hooks run in this order over its life:
//   OnCreated      when it is added (AddComponent), whether or not the object is active;
//   OnEnabled      each time it becomes enabled on an object active in the hierarchy;
//   OnFirstFrame   once, in the first frame pass that finds it active and enabled,
//                  before its first OnFixedFrame and OnFrame;
//   OnFixedFrame   every frame's fixed step (before OnFrame) while active and enabled;
//   OnFrame        every frame while active and enabled;
//   OnLateFrame    every frame after the tasks and delayed calls of that frame;
//   OnRenderObject every frame after the late hooks, once the cameras have rendered (the
//                  headless engine renders nothing; the hook still comes once a frame);
//   OnDisabled     each time it stops being active and enabled, and before OnDestroyed;
//   OnDestroyed    once, when it or its object is destroyed.
// Components added, or objects created or activated, during a frame take part from the
// next frame's pass on. An exception escaping a hook is logged and the frame goes on.
// The frame driver calls OnFirstFrame, OnFrame, OnLateFrame and OnRenderObject only on components whose
// class overrides them (found when the component is added, see FrameHooks.h).
//
// Tasks (see Task.h) run while the object is active in the hierarchy; making it inactive
// or destroying the component stops them. Delayed calls (Invoke) use scaled game time and
// run while the component lives, active or not.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return mGameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return mLiveEnabled; }

    // --- resumable tasks ---
    // Runs the task's first step now. Returns 0 (and drops the task) when the object is
    // inactive or being destroyed.
    TaskId StartTask(Task task);
    // The same, under a name: a running task of that name on this component is stopped first.
    TaskId StartTask(std::string name, Task task);
    // A stop from inside the task's own step takes effect when that step ends: the step
    // finishes and the task never resumes. Otherwise the task ends at once.
    void StopTask(std::string_view name);
    void StopTask(TaskId id);
    void StopAllTasks();
    bool IsTaskRunning(std::string_view name) const;
    bool IsTaskRunning(TaskId id) const;

    // --- delayed calls (scaled game time) ---
    void Invoke(std::string name, float delaySeconds, std::function<void()> action);
    // First call after `delaySeconds`, then every `intervalSeconds` (at most once a frame)
    // until cancelled. An interval of 0 or less calls once.
    void InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnRenderObject() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class GameObject;
    friend class FrameDriver;

    using Hook = void (Component::*)();
    // Runs one hook, logging any exception.
    void CallHook(Hook hook);
    // Calls OnEnabled / OnDisabled when the live state changes.
    void RefreshLiveEnabled();

    static constexpr uint32_t kNoHookSlot = UINT32_MAX;

    GameObject* mGameObject = nullptr;
    uint64_t mSceneOrder = 0;  // among the components of its object: the order they were added
    uint32_t mHookSlot = kNoHookSlot;  // its row in the driver's hook table while it has one
    uint8_t mFrameHooks = 0;   // FrameHook bits of its class
    bool mInHookLists = false;  // listed (in a frame: from the frame's end on)
    bool mHookChangeQueued = false;  // its lists change at the end of the current frame
    bool mEnabled = true;
    bool mLiveEnabled = false;
    bool mCreated = false;
    bool mStarted = false;
    bool mDestroying = false;
};

} // namespace plaf
