// A chain of callbacks, the way a multicast delegate holds them: assigning a function
// replaces the chain, Add appends a callback under an owner and Remove takes every callback
// of that owner out. A call runs a copy of the chain, so a callback may change it.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

template <class... Args> class CallbackChain {
public:
    using Fn = std::function<void(Args...)>;

    CallbackChain() = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, CallbackChain>)
    CallbackChain& operator=(F fn) {
        mEntries.clear();
        Fn f(std::move(fn));
        if (f) mEntries.push_back({nullptr, std::move(f)});
        return *this;
    }

    void Add(const void* owner, Fn fn) {
        if (fn) mEntries.push_back({owner, std::move(fn)});
    }
    void Remove(const void* owner) {
        std::erase_if(mEntries, [owner](const Entry& e) { return e.owner == owner; });
    }
    bool Contains(const void* owner) const {
        for (const Entry& e : mEntries)
            if (e.owner == owner) return true;
        return false;
    }
    size_t Count() const { return mEntries.size(); }

    explicit operator bool() const { return !mEntries.empty(); }
    void operator()(Args... args) const {
        auto entries = mEntries;
        for (const Entry& e : entries) e.fn(args...);
    }

private:
    struct Entry {
        const void* owner;
        Fn fn;
    };
    std::vector<Entry> mEntries;
};
