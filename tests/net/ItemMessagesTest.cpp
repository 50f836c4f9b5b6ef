// The item requests: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/ItemMessages.h"

namespace itemmessagestest {

DECLARED_MESSAGE_TESTS(Item, ItemMessageTypes)

} // namespace itemmessagestest
