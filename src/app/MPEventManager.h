// The in-process event bus. Events are queued and delivered once per frame on the
// main thread; other threads post through the thread-safe queue.
//
// A subscriber listens to one kind of event, or to every kind. An event reaches the
// subscribers of its kind and those of every kind, in the order they subscribed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/MPEventArgs.h"

class MPEventManager {
public:
    using Handler = std::function<void(const MPEventArgs&)>;

    // The constructing thread is the main thread. The newest manager is the instance.
    MPEventManager();
    ~MPEventManager();
    MPEventManager(const MPEventManager&) = delete;
    MPEventManager& operator=(const MPEventManager&) = delete;

    static MPEventManager* Instance();

    // Every kind of event. At most one such handler per owner: a second one is ignored.
    void AddEventHandlerOfObj(const void* owner, Handler handler);
    // One kind of event. At most one handler per owner and kind: a second one is ignored.
    void AddEventHandlerOfObj(const void* owner, MPETypes type, Handler handler);
    // Every handler of the owner, of one kind or of all. A handler subscribed while an event
    // is delivered gets the next event; a handler removed meanwhile gets nothing more.
    void RemoveAllMPEventHandlerOfObj(const void* owner);
    bool HasHandlerOfObj(const void* owner) const;

    // Type only: queued at most once between two delivery passes.
    void AddNewEvent(MPETypes type);
    // Always queued.
    void AddNewEvent(MPETypes type, uint64_t uid, std::vector<std::any> params = {});
    void AddNewEvent(MPEventArgs args);
    // A queued action, run in the delivery pass after the events.
    void AddNewEvent(std::function<void()> action);
    // From any thread.
    void AddNewEventSafe(MPEventArgs args);
    // AddNewEvent(type), and AddNewEvent(type, uid, params), on the current manager; nothing
    // without one.
    static void Post(MPETypes type);
    static void Post(MPETypes type, uint64_t uid, std::vector<std::any> params = {});

    // One delivery pass (the frame loop's event step).
    void Update();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};
