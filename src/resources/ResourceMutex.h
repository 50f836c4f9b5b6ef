// Marks of the bundle (and scene) loads in progress, so that one path loads once at a
// time. Not a thread lock: every user runs on the main thread.
#pragma once

#include <set>
#include <string>

#include "platform/Task.h"

class ResourceMutex {
public:
    // False if `_res` is marked already; else marks it.
    bool try_lock(const std::string& _res) { return locked_set_.insert(_res).second; }
    void unlock(const std::string& _res) { locked_set_.erase(_res); }
    bool is_locked(const std::string& _res) const { return locked_set_.count(_res) != 0; }
    void Clear() { locked_set_.clear(); }
    int MutexCount() const { return static_cast<int>(locked_set_.size()); }

    // A resumable task (started on a component) that ends once it has marked `_res` for
    // its caller, trying again at the end of each frame; it sets `locked` when it has.
    plaf::Task try_lock_croutine(const std::string& _res, bool& locked);

private:
    std::set<std::string> locked_set_;
};
