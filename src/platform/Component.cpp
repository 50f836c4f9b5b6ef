/*
 * Keeps a component's live state and hands its tasks and delayed calls to the frame driver of its
 * object. RefreshLiveEnabled combines the component's own flags with the object's state and fires
 * OnEnabled or OnDisabled only on a change. The methods that forward to the driver need an
 * attached component, since they use mGameObject unchecked.
 */
#include "platform/Component.h"

#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace plaf {

Component::~Component() {
    // Normally already done by the destroy; this covers objects freed with their parent.
    if (mGameObject) {
        mGameObject->mDriver.ForgetHookLists(*this);
        mGameObject->mDriver.StopAllTasks(*this);
        mGameObject->mDriver.CancelInvokes(*this, nullptr);
    }
}

Transform& Component::GetTransform() const { return mGameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshLiveEnabled();
}

void Component::RefreshLiveEnabled() {
    // Until mCreated is set the result is false, so OnEnabled cannot run early. The null test must
    // stay ahead of the two reads through mGameObject; a detached component is simply not live.
    bool live = mCreated && mEnabled && !mDestroying && mGameObject && !mGameObject->mDestroying &&
                mGameObject->ActiveInHierarchy();
    if (live == mLiveEnabled) return;
    // Stored before the hook runs, because the hook may call SetEnabled. If it were stored
    // afterwards, an OnEnabled that switches its component off would see no change and get no
    // OnDisabled.
    mLiveEnabled = live;
    if (mHookSlot != kNoHookSlot) mGameObject->mDriver.SyncHookSlot(*this);
    CallHook(live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::CallHook(Hook hook) {
    FrameDriver::DispatchScope scope(mGameObject->mDriver);
    try {
        (this->*hook)();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        // Reached by a thrown value that is not a std::exception; it carries no message, so the
        // object's name is logged instead.
        Log::Error("Unknown exception in a hook of a component on \"" + mGameObject->Name() + "\"");
    }
}

TaskId Component::StartTask(Task task) { return mGameObject->mDriver.StartTask(*this, {}, std::move(task)); }

TaskId Component::StartTask(std::string name, Task task) {
    return mGameObject->mDriver.StartTask(*this, std::move(name), std::move(task));
}

void Component::StopTask(std::string_view name) { mGameObject->mDriver.StopTasks(*this, name); }
void Component::StopTask(TaskId id) { mGameObject->mDriver.StopTask(*this, id); }
void Component::StopAllTasks() { mGameObject->mDriver.StopAllTasks(*this); }
bool Component::IsTaskRunning(std::string_view name) const { return mGameObject->mDriver.IsTaskRunning(*this, name); }
bool Component::IsTaskRunning(TaskId id) const { return mGameObject->mDriver.IsTaskRunning(*this, id); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
    mGameObject->mDriver.AddInvoke(*this, std::move(name), delaySeconds, 0, false, std::move(action));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                std::function<void()> action) {
    mGameObject->mDriver.AddInvoke(*this, std::move(name), delaySeconds, intervalSeconds, intervalSeconds > 0,
                                   std::move(action));
}

// The name goes by pointer so that null can mean every delayed call of this component, as the
// overload without a name needs.
void Component::CancelInvoke(std::string_view name) { mGameObject->mDriver.CancelInvokes(*this, &name); }
void Component::CancelInvoke() { mGameObject->mDriver.CancelInvokes(*this, nullptr); }
bool Component::IsInvoking(std::string_view name) const { return mGameObject->mDriver.HasInvoke(*this, &name); }
bool Component::IsInvoking() const { return mGameObject->mDriver.HasInvoke(*this, nullptr); }

} // namespace plaf
