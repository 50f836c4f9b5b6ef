// A callback of the web requests with an identity: the owner object and the name it was
// given with. Two callbacks with the same owner and name are the same callback (a merged
// request calls it once); a callback given without an owner is never the same as another.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

template <class... Args> class WebCallback {
public:
    using Function = std::function<void(Args...)>;

    WebCallback() = default;
    // A callback without an identity.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    WebCallback(F fn) : mFn(std::move(fn)) {}
    WebCallback(const void* owner, std::string name, Function fn) : mOwner(owner), mName(std::move(name)), mFn(std::move(fn)) {}

    bool SameAs(const WebCallback& other) const { return mOwner && mOwner == other.mOwner && mName == other.mName; }
    explicit operator bool() const { return static_cast<bool>(mFn); }
    void operator()(Args... args) const {
        if (mFn) mFn(std::forward<Args>(args)...);
    }

private:
    const void* mOwner = nullptr;
    std::string mName;
    Function mFn;
};
