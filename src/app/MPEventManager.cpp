#include "app/MPEventManager.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/Log.h"

namespace {

std::atomic<MPEventManager*> gInstance{nullptr};

// Runs one callback; an exception escaping it is logged and swallowed so that the
// rest of the pass goes on.
template <class Fn> void RunLogged(const std::string& what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        plaf::Log::Error("Handle " + what + " exception occurred, " + e.what() + ".");
    } catch (...) {
        plaf::Log::Error("Handle " + what + " exception occurred, unknown exception.");
    }
}

} // namespace

struct MPEventManager::Impl {
    struct Subscription {
        const void* owner;
        Handler handler;
        bool removed = false;
    };

    std::thread::id mainThread = std::this_thread::get_id();

    // Main thread only. Subscriptions are shared with the snapshot a delivery takes, so
    // adding or removing one while an event is delivered never invalidates that walk.
    std::vector<std::shared_ptr<Subscription>> handlers;
    std::unordered_set<int32_t> pendingTypes;
    std::vector<MPEventArgs> mainQueue;
    std::vector<std::function<void()>> actions;

    std::mutex safeMutex;
    std::vector<MPEventArgs> safeQueue;
    std::vector<std::function<void()>> safeActions;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

    void Deliver(const MPEventArgs& args) {
        if (handlers.empty()) return;  // nobody listens: the event is dropped
        // Handlers subscribed while this event is delivered get the next event;
        // handlers removed meanwhile get nothing more.
        const auto snapshot = handlers;
        for (const auto& sub : snapshot) {
            if (sub->removed) continue;
            RunLogged("event[" + std::to_string(static_cast<int32_t>(args.Type)) + "]", [&] { sub->handler(args); });
        }
    }
};

MPEventManager::MPEventManager() : mImpl(new Impl) { gInstance.store(this); }

MPEventManager::~MPEventManager() {
    MPEventManager* self = this;
    gInstance.compare_exchange_strong(self, nullptr);
    delete mImpl;
}

MPEventManager* MPEventManager::Instance() { return gInstance.load(); }

void MPEventManager::AddEventHandlerOfObj(const void* owner, Handler handler) {
    if (!handler || HasHandlerOfObj(owner)) return;
    mImpl->handlers.push_back(std::make_shared<Impl::Subscription>(Impl::Subscription{owner, std::move(handler)}));
}

void MPEventManager::RemoveAllMPEventHandlerOfObj(const void* owner) {
    auto& handlers = mImpl->handlers;
    for (auto& sub : handlers) {
        if (sub->owner == owner) sub->removed = true;
    }
    std::erase_if(handlers, [](const auto& sub) { return sub->removed; });
}

bool MPEventManager::HasHandlerOfObj(const void* owner) const {
    const auto& handlers = mImpl->handlers;
    return std::any_of(handlers.begin(), handlers.end(), [owner](const auto& sub) { return sub->owner == owner; });
}

void MPEventManager::AddNewEvent(MPETypes type) {
    if (!mImpl->OnMainThread()) {
        // Type-only events belong to the main thread; elsewhere they take the
        // thread-safe queue (without the merging of repeats).
        assert(!"MPEventManager::AddNewEvent(MPETypes) called off the main thread");
        AddNewEventSafe(MPEventArgs(type));
        return;
    }
    // A repeat of a type already queued since the last pass began is merged into it.
    if (!mImpl->pendingTypes.insert(static_cast<int32_t>(type)).second) return;
    mImpl->mainQueue.emplace_back(type);
}

void MPEventManager::AddNewEvent(MPETypes type, uint64_t uid, std::vector<std::any> params) {
    AddNewEvent(MPEventArgs(type, uid, std::move(params)));
}

void MPEventManager::AddNewEvent(MPEventArgs args) {
    if (!mImpl->OnMainThread()) {
        assert(!"MPEventManager::AddNewEvent called off the main thread");
        AddNewEventSafe(std::move(args));
        return;
    }
    mImpl->mainQueue.push_back(std::move(args));
}

void MPEventManager::AddNewEvent(std::function<void()> action) {
    if (!action) return;
    if (!mImpl->OnMainThread()) {
        assert(!"MPEventManager::AddNewEvent(action) called off the main thread");
        // Off the main thread the action waits under the lock and runs with the
        // actions of the next pass.
        std::lock_guard lock(mImpl->safeMutex);
        mImpl->safeActions.push_back(std::move(action));
        return;
    }
    mImpl->actions.push_back(std::move(action));
}

void MPEventManager::AddNewEventSafe(MPEventArgs args) {
    std::lock_guard lock(mImpl->safeMutex);
    mImpl->safeQueue.push_back(std::move(args));
}

void MPEventManager::Update() {
    Impl& impl = *mImpl;
    // A pass delivers what was queued when it began; whatever its handlers and actions
    // raise goes out in the next pass.
    impl.pendingTypes.clear();
    std::vector<MPEventArgs> safeEvents;
    std::vector<std::function<void()>> safeActions;
    {
        std::lock_guard lock(impl.safeMutex);
        safeEvents.swap(impl.safeQueue);
        safeActions.swap(impl.safeActions);
    }
    std::vector<MPEventArgs> mainEvents;
    mainEvents.swap(impl.mainQueue);
    std::vector<std::function<void()>> actions;
    actions.swap(impl.actions);
    actions.insert(actions.end(), std::make_move_iterator(safeActions.begin()),
                   std::make_move_iterator(safeActions.end()));

    for (const auto& args : safeEvents) impl.Deliver(args);
    for (const auto& args : mainEvents) impl.Deliver(args);
    // Actions run whether or not anybody listens to events.
    for (const auto& action : actions) RunLogged("event action", action);
}
