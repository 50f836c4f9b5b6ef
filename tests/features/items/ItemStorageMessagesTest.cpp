// The container messages that carry no item record, and the cell address, round-trip and refuse
// their truncations.
#include "features/items/storage/ItemStorageMessages.h"
#include "net/DeclaredMessageTest.h"

namespace itemstoragemessagestest {
DECLARED_MESSAGE_TESTS(ItemStorage, ItemStorageMessageTypes)
} // namespace itemstoragemessagestest
