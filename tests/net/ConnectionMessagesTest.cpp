// The messages of the connection itself: every declared message round-trips and refuses its
// truncations (DeclaredMessageTest.h); the login, the character requests and the RPC trailer
// have the protocol's bytes.
#include "DeclaredMessageTest.h"
#include "net/ConnectionMessages.h"
#include "net/RPCUtils.h"

namespace connectionmessagestest {

using nettest::Encode;
using RawBytes = std::vector<uint8_t>;

DECLARED_MESSAGE_TESTS(Connection, ConnectionMessageTypes)

TEST(NetMessage, ConnectionMessagesHaveTheProtocolsBytes) {
    CMsgMmorpgLogin login;
    login.deviceModel = "D";
    login.operatingSystem = "";
    login.graphicsDeviceName = "G";
    login.graphicsDeviceVersion = "1";
    login.language = 1;
    login.gsID = 5;
    login.acct = 77;
    login.token = std::string("tk");
    login.tokenWasSent = true;
    EXPECT_EQ(Encode(login), (RawBytes{1, 0, 'D', 0, 0, 1, 0, 'G', 1, 0, '1', 1, 0, 0, 0, 5, 0, 0, 0, 77, 0, 0, 0, 2, 0,
                                    't', 'k', 1}));
    EXPECT_TRUE(Encode(CMsgCharacterList{}).empty());
    CMsgCharacterLogin character;
    character.playerID = 0x01020304;
    EXPECT_EQ(Encode(character), (RawBytes{4, 3, 2, 1}));
    RPCRespMetaInfo trailer;
    trailer.sn = 2;
    trailer.err = -1;
    trailer.eof = true;
    EXPECT_EQ(Encode(trailer), (RawBytes{2, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1}));
}

} // namespace connectionmessagestest
