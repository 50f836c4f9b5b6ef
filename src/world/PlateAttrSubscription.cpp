/*
 * Ties a property-change handler to the object it was registered on, using a shared token to
 * silence it and a remembered address to remove it.
 */
#include "world/PlateAttrSubscription.h"

#include "world/Locatable.h"
#include "world/LocatableController.h"

void PlateAttrSubscription::Subscribe(const void* owner, LocatableController& controller,
                                      std::function<void(uint32_t attrId)> handler) {
    Locatable* data = controller.locatable();
    if (!data) return;
    mToken = std::make_shared<int>(0);
    std::weak_ptr<int> token = mToken;
    data->AddAttrEventHandlerOfObj(owner, [token, handler = std::move(handler)](uint32_t attrId) {
        if (!token.expired()) handler(attrId);
    });
    mController = plaf::Ref<LocatableController>(&controller);
    mObject = data;
}

void PlateAttrSubscription::Drop(const void* owner) {
    // Silencing comes first, so the handler is dead even when the removal below is skipped.
    // mObject is only compared, never dereferenced, since the object may be gone.
    mToken.reset();
    if (LocatableController* controller = mController.Get())
        if (Locatable* data = controller->locatable(); data && data == mObject) data->RemoveAllAttrEventHandlerOfObj(owner);
    mController = {};
    mObject = nullptr;
}
