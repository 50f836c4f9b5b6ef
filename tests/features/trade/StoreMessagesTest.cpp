// The store requests and reply records round-trip and refuse their truncations.
#include "features/trade/store/SellListReply.h"
#include "features/trade/store/StoreMessages.h"
#include "net/DeclaredMessageTest.h"

namespace storemessagestest {
DECLARED_MESSAGE_TESTS(Store, StoreMessageTypes)
} // namespace storemessagestest

namespace storereplytest {
DECLARED_MESSAGE_TESTS(StoreReply, StoreReplyTypes)
} // namespace storereplytest
