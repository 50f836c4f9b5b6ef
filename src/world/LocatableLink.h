// A link to a controller's data object of class T, for whatever keeps reading that object
// across frames. It holds the controller, never the object: every use looks the object up
// again, so the link follows the controller when its data object is replaced (a second
// create message for an object the server names as the hero reads a new one) and is null
// once the controller is gone or holds an object of another class.
#pragma once

#include "platform/ObjectRef.h"
#include "world/LocatableController.h"

template <class T> class LocatableLink {
public:
    LocatableLink() = default;
    explicit LocatableLink(LocatableController& controller) : mController(&controller) {}

    T* Get() const {
        const LocatableController* controller = mController.Get();
        return controller ? controller->GetLocatable<T>() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    plaf::Ref<LocatableController> mController;
};
