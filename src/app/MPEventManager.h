// The in-process event bus. Events are queued and delivered once per frame on the
// main thread; other threads post through the thread-safe queue.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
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

    // At most one handler per owner: a second handler of the same owner is ignored.
    void AddEventHandlerOfObj(const void* owner, Handler handler);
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

    // One delivery pass (the frame loop's event step).
    void Update();

private:
    struct Impl;
    Impl* mImpl;
};
