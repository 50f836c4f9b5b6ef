// A manual-reset event: stays signalled until reset.
#pragma once

#include <condition_variable>
#include <mutex>

namespace plaf {

class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initiallySet = false) : mSet(initiallySet) {}
    void Set();
    void Reset();
    bool IsSet() const;
    void Wait();
    // Returns true when signalled within `seconds`.
    bool WaitFor(double seconds);

private:
    mutable std::mutex mMutex;
    std::condition_variable mCv;
    bool mSet;
};

} // namespace plaf
