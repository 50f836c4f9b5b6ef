// Base of scene objects and components, and a weak reference that turns null once the
// object is destroyed (even while its memory is still parked until the end of a frame).
#pragma once

#include <memory>

#include "platform/AliveTokens.h"

namespace plaf {

class FrameDriver;
class GameObject;

class Object {
public:
    Object() : mAlive(std::allocate_shared<bool>(detail::AliveTokenAllocator<bool>{}, true)) {}
    virtual ~Object() { *mAlive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed.
    bool IsAlive() const { return *mAlive; }
    const std::shared_ptr<bool>& AliveToken() const { return mAlive; }

private:
    friend class FrameDriver;
    friend class GameObject;
    void MarkDead() { *mAlive = false; }

    std::shared_ptr<bool> mAlive;
};

// A non-owning reference to a scene object or component; Get() is null once it is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* object) : mPtr(object), mAlive(object ? object->AliveToken() : nullptr) {}

    T* Get() const { return mAlive && *mAlive ? mPtr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* mPtr = nullptr;
    std::shared_ptr<bool> mAlive;
};

} // namespace plaf
