// The declared siege, devil-land and player-kill mode requests round-trip and refuse their
// truncations; the mode travels as one signed byte.
#include <gtest/gtest.h>

#include "features/guild/siege/SiegeMessages.h"
#include "net/DeclaredMessageTest.h"

namespace siegemessagestest {
DECLARED_MESSAGE_TESTS(Siege, SiegeMessageTypes)
} // namespace siegemessagestest

TEST(SiegeMessageLayout, TheModeIsOneSignedByteAndTheChargeNineBytes) {
    CMsgChangePkMode mode;
    mode.mode = -1;
    NetBuffer a;
    mode.Write(a);
    EXPECT_EQ(a.ReadableBytes().size(), 1u);
    CMsgMagicTrialMosterSetCharge charge;
    charge.status = 2;
    charge.expense = 5000000000ull;
    NetBuffer b;
    charge.Write(b);
    ASSERT_EQ(b.ReadableBytes().size(), 9u);
    EXPECT_EQ(b.ReadableBytes()[0], 2u);
}
