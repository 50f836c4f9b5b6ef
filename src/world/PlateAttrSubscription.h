// A head plate's subscription to its object's property changes. It remembers where it was
// made (the controller and its data object then), so that it is dropped there even after the
// plate's binding changed; the handler also holds a weak token that each drop replaces, so a
// subscription left behind on an object that was swapped out does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ObjectRef.h"

class LocatableController;
class Locatable;

class PlateAttrSubscription {
public:
    // Subscribes `handler` under `owner` to the property changes of `controller`'s data
    // object; nothing when it has none.
    void Subscribe(const void* owner, LocatableController& controller, std::function<void(uint32_t attrId)> handler);
    // Drops the subscription on the object it was made on, when that object is still there.
    void Drop(const void* owner);

private:
    plaf::Ref<LocatableController> mController;
    const Locatable* mObject = nullptr;
    std::shared_ptr<int> mToken;
};
