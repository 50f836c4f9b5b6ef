/*
 * Registers and removes event handlers under an owner's address; Subscribe's result is kept by the
 * cell and handed back to Drop.
 */
#include "features/items/cells/CellEvents.h"

#include "app/MPEventManager.h"

namespace CellEvents {

bool Subscribe(const void* owner, std::function<void(const MPEventArgs&)> handler) {
    MPEventManager* bus = MPEventManager::Instance();
    if (!bus) return false;
    bus->AddEventHandlerOfObj(owner, std::move(handler));
    return true;
}

void Drop(const void* owner, bool subscribed) {
    if (!subscribed) return;
    // The bus is looked up again because it may be gone by the time the cell is.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(owner);
}

} // namespace CellEvents
