// The feature requests of the session's request builders: every declared message round-trips
// and refuses its truncations (DeclaredMessageTest.h); the guild application has the
// protocol's bytes.
#include "DeclaredMessageTest.h"
#include "net/RequestMessages.h"

namespace requestmessagestest {

using nettest::Encode;
using RawBytes = std::vector<uint8_t>;

DECLARED_MESSAGE_TESTS(Request, RequestMessageTypes)

TEST(NetMessage, TheGuildApplicationHasTheProtocolsBytes) {
    CMsgGuildApply apply;
    apply.gangId = 0x0A0B0C0D;
    EXPECT_EQ(Encode(apply), (RawBytes{0x0D, 0x0C, 0x0B, 0x0A}));
    EXPECT_EQ(static_cast<int>(CMsgGuildApply::kOpcode), 239);
}

} // namespace requestmessagestest
