// The growth requests (equipment, amulets, wings, gems): every declared message round-trips
// and refuses its truncations (DeclaredMessageTest.h).
#include "DeclaredMessageTest.h"
#include "net/GrowthMessages.h"

namespace growthmessagestest {

DECLARED_MESSAGE_TESTS(Growth, GrowthMessageTypes)

} // namespace growthmessagestest
