// The market requests: every declared message round-trips and refuses its truncations
// (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/AuctionMessages.h"

namespace auctionmessagestest {

DECLARED_MESSAGE_TESTS(Auction, AuctionMessageTypes)

} // namespace auctionmessagestest
