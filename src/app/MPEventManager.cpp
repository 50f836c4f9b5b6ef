#include "app/MPEventManager.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/Log.h"

namespace {

std::atomic<MPEventManager*> gMPEventManager{nullptr};

// Runs one callback; an exception escaping it is logged (with the name `what()` gives)
// and swallowed so that the rest of the pass goes on.
template <class Fn, class What> void RunLogged(Fn&& fn, What&& what) {
    try {
        fn();
    } catch (const std::exception& e) {
        plaf::Log::Error("Handle " + what() + " exception occurred, " + e.what() + ".");
    } catch (...) {
        plaf::Log::Error("Handle " + what() + " exception occurred, unknown exception.");
    }
}

} // namespace

struct MPEventManager::Impl {
    struct Subscription {
        const void* owner = nullptr;
        Handler handler;
        uint64_t order = 0;  // the subscription order, shared by all kinds
        bool allKinds = false;
        int32_t kind = 0;
        bool removed = false;
    };
    // In subscription order. Entries are only appended while an event is delivered;
    // removed ones are erased once no delivery runs, so a walk by index stays valid.
    using Subscriptions = std::vector<std::unique_ptr<Subscription>>;

    std::thread::id mainThread = std::this_thread::get_id();

    // Main thread only.
    Subscriptions allKinds;
    std::unordered_map<int32_t, Subscriptions> byKind;
    std::unordered_map<const void*, std::vector<Subscription*>> byOwner;
    uint64_t nextOrder = 1;
    int delivering = 0;
    bool allKindsHasRemoved = false;
    std::vector<int32_t> kindsWithRemoved;

    std::unordered_set<int32_t> pendingTypes;
    std::vector<MPEventArgs> mainQueue;
    std::vector<std::function<void()>> actions;

    std::mutex safeMutex;
    std::vector<MPEventArgs> safeQueue;
    std::vector<std::function<void()>> safeActions;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

    void Subscribe(const void* owner, bool all, int32_t kind, Handler handler) {
        if (!handler) return;
        auto& owned = byOwner[owner];
        for (const Subscription* sub : owned)
            if (sub->allKinds == all && (all || sub->kind == kind)) return;
        auto sub = std::make_unique<Subscription>();
        sub->owner = owner;
        sub->handler = std::move(handler);
        sub->order = nextOrder++;
        sub->allKinds = all;
        sub->kind = kind;
        owned.push_back(sub.get());
        (all ? allKinds : byKind[kind]).push_back(std::move(sub));
    }

    void Unsubscribe(const void* owner) {
        auto it = byOwner.find(owner);
        if (it == byOwner.end()) return;
        for (Subscription* sub : it->second) {
            sub->removed = true;
            if (sub->allKinds)
                allKindsHasRemoved = true;
            else
                kindsWithRemoved.push_back(sub->kind);
        }
        byOwner.erase(it);
        if (delivering == 0) EraseRemoved();
    }

    void EraseRemoved() {
        const auto removed = [](const auto& sub) { return sub->removed; };
        if (allKindsHasRemoved) std::erase_if(allKinds, removed);
        allKindsHasRemoved = false;
        for (int32_t kind : kindsWithRemoved) {
            auto it = byKind.find(kind);
            if (it == byKind.end()) continue;
            std::erase_if(it->second, removed);
            if (it->second.empty()) byKind.erase(it);
        }
        kindsWithRemoved.clear();
    }

    // The subscribers of the event's kind and those of every kind, merged in subscription
    // order. Handlers subscribed while this event is delivered get the next event; handlers
    // removed meanwhile get nothing more.
    void Deliver(const MPEventArgs& args) {
        const int32_t kind = static_cast<int32_t>(args.Type);
        auto found = byKind.find(kind);
        const Subscriptions* ofKind = found == byKind.end() ? nullptr : &found->second;
        if (allKinds.empty() && !ofKind) return;  // nobody listens: the event is dropped

        struct DeliveryScope {
            Impl& impl;
            explicit DeliveryScope(Impl& i) : impl(i) { ++impl.delivering; }
            ~DeliveryScope() {
                if (--impl.delivering == 0) impl.EraseRemoved();
            }
        } scope(*this);

        const uint64_t end = nextOrder;
        const auto at = [end](const Subscriptions* list, size_t i) -> Subscription* {
            if (!list || i >= list->size()) return nullptr;
            Subscription* sub = (*list)[i].get();
            return sub->order < end ? sub : nullptr;
        };
        size_t k = 0, a = 0;
        for (;;) {
            Subscription* own = at(ofKind, k);
            Subscription* any = at(&allKinds, a);
            if (!own && !any) break;
            Subscription* next;
            if (own && (!any || own->order < any->order)) {
                next = own;
                ++k;
            } else {
                next = any;
                ++a;
            }
            if (next->removed) continue;
            RunLogged([&] { next->handler(args); }, [kind] { return "event[" + std::to_string(kind) + "]"; });
        }
    }
};

MPEventManager::MPEventManager() : mImpl(std::make_unique<Impl>()) { gMPEventManager.store(this); }

MPEventManager::~MPEventManager() {
    MPEventManager* self = this;
    gMPEventManager.compare_exchange_strong(self, nullptr);
}

MPEventManager* MPEventManager::Instance() { return gMPEventManager.load(); }

void MPEventManager::AddEventHandlerOfObj(const void* owner, Handler handler) {
    mImpl->Subscribe(owner, true, 0, std::move(handler));
}

void MPEventManager::AddEventHandlerOfObj(const void* owner, MPETypes type, Handler handler) {
    mImpl->Subscribe(owner, false, static_cast<int32_t>(type), std::move(handler));
}

void MPEventManager::RemoveAllMPEventHandlerOfObj(const void* owner) { mImpl->Unsubscribe(owner); }

bool MPEventManager::HasHandlerOfObj(const void* owner) const { return mImpl->byOwner.contains(owner); }

void MPEventManager::Post(MPETypes type) {
    if (MPEventManager* bus = Instance()) bus->AddNewEvent(type);
}

void MPEventManager::Post(MPETypes type, uint64_t uid, std::vector<std::any> params) {
    if (MPEventManager* bus = Instance()) bus->AddNewEvent(type, uid, std::move(params));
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
    for (const auto& action : actions) RunLogged(action, [] { return std::string("event action"); });
}
