// The declared messages: every one round-trips and refuses its truncations; the dump is one
// line and shows no secret; the request builders' records give the bytes of the protocol.
#include <gtest/gtest.h>

#include "MessageSamples.h"
#include "TestMessages.h"
#include "net/AuctionMessages.h"
#include "net/ChatMessages.h"
#include "net/ConnectionMessages.h"
#include "net/MailMessages.h"
#include "net/MainScreenMessages.h"
#include "net/GuildTradeMessages.h"
#include "net/GuildMessages.h"
#include "net/CommerceMessages.h"
#include "net/GrowthMessages.h"
#include "net/ItemMessages.h"
#include "net/ReviveMessages.h"
#include "net/MapEntryMessages.h"
#include "net/MapMessages.h"
#include "net/MoveSpeedMessages.h"
#include "net/RPCUtils.h"
#include "net/RequestMessages.h"
#include "net/WorldEntryMessages.h"
#include "net/WorldObjectMessages.h"
#include "net/TeamMessages.h"

namespace {

using nettest::CheckCodec;
using nettest::Encode;
using nettest::Sample;
using RawBytes = std::vector<uint8_t>;

} // namespace

// The branching message needs a sample that follows one of its branches.
template <> nettest::SMsgTestBranch nettest::Sample<nettest::SMsgTestBranch>() {
    SMsgTestBranch m;
    m.kind = 2;
    m.name = std::string("branch");
    return m;
}

namespace {

template <class... Lists> struct Join;
template <class... A, class... B, class... More>
struct Join<netmsg::TypeList<A...>, netmsg::TypeList<B...>, More...> : Join<netmsg::TypeList<A..., B...>, More...> {};
template <class... A> struct Join<netmsg::TypeList<A...>> {
    using Types = ::testing::Types<A...>;
};

// Every declared message and record of the client, and the tests' own.
using AllDeclared =
    Join<ConnectionMessageTypes, WorldEntryMessageTypes, RequestMessageTypes, WorldObjectMessageTypes,
         ChatMessageTypes, GuildTradeMessageTypes, CommerceMessageTypes, MoveSpeedMessageTypes, MapEntryMessageTypes, MapMessageTypes, MainScreenMessageTypes, ReviveMessageTypes, ItemMessageTypes, GrowthMessageTypes, MailMessageTypes, GuildMessageTypes, TeamMessageTypes, AuctionMessageTypes, netmsg::TypeList<RPCReqMetaInfo, RPCRespMetaInfo>,
         netmsg::TypeList<nettest::SMsgTestRows, nettest::SMsgTestEverything, nettest::SMsgTestEverything::Entry,
                          nettest::SMsgTestBranch, nettest::SMsgTestQuery, nettest::TestAnswer>>::Types;

template <class M> class DeclaredMessage : public ::testing::Test {};
TYPED_TEST_SUITE(DeclaredMessage, AllDeclared);

TYPED_TEST(DeclaredMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    CheckCodec(Sample<TypeParam>());
    CheckCodec(TypeParam{});
    std::string dump = Sample<TypeParam>().Dump();
    EXPECT_EQ(dump.find('\n'), std::string::npos) << dump;
    EXPECT_EQ(dump.rfind(TypeParam::kName, 0), 0u) << dump;
}

TEST(NetMessage, BranchingMessageReadByHandFollowsEachBranch) {
    nettest::SMsgTestBranch counted;
    counted.kind = 1;
    counted.count = 7u;
    CheckCodec(counted);
    EXPECT_EQ(Encode(counted), (RawBytes{1, 7, 0, 0, 0}));
    nettest::SMsgTestBranch bare;
    bare.kind = 3;
    CheckCodec(bare);
}

TEST(NetMessage, HugeAndNegativeListCountsAreRefused) {
    // A 7-bit count of 2^21 entries in a message of a few dozen bytes.
    RawBytes bytes = Encode(nettest::SMsgTestEverything{});
    size_t countAt = bytes.size() - 1 - 1 - 4 - 4;  // entries, small, wide, names (all empty)
    ASSERT_EQ(bytes[countAt], 0);
    bytes[countAt] = 0x80;
    bytes.insert(bytes.begin() + static_cast<long>(countAt) + 1, {0x80, 0x80, 0x01});
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    nettest::SMsgTestEverything m;
    EXPECT_THROW(m.Read(in), NetBufferOutOfRange);
    // A negative i32 count.
    RawBytes negative = Encode(nettest::SMsgTestEverything{});
    size_t wideAt = negative.size() - 4 - 4;
    for (size_t i = 0; i < 4; ++i) negative[wideAt + i] = 0xFF;
    NetBuffer in2(negative, 0, static_cast<int>(negative.size()));
    EXPECT_THROW(m.Read(in2), NetBufferOutOfRange);
}

TEST(NetMessage, DumpIsOneLineAndMasksSecrets) {
    SMsgMmorpgLoginResp reply;
    reply.err = 5;
    reply.text = "say \"hi\"\n";
    reply.reconnectToken = netmsg::Bytes{0xAA, 0xBB};
    EXPECT_EQ(reply.Dump(), R"(SMsgMmorpgLoginResp{unused=0 err=5 text="say \"hi\"\x0a" reconnectToken=***})");

    CMsgMmorpgLogin login;
    login.token = std::string("account-secret");
    login.tokenWasSent = false;
    std::string dump = login.Dump();
    EXPECT_EQ(dump.find("account-secret"), std::string::npos) << dump;
    EXPECT_NE(dump.find("token=***"), std::string::npos) << dump;

    nettest::SMsgTestEverything all = Sample<nettest::SMsgTestEverything>();
    all.more.reset();
    dump = all.Dump();
    EXPECT_NE(dump.find("entries=[{id=632 name=\"s18\xC3\xA9\\x0a\" pos=(19.5,-19.5,38)}, {id=743 "), std::string::npos)
        << dump;
    EXPECT_NE(dump.find(" small=[86, 123] wide=[-928, -965] names=["), std::string::npos) << dump;
    EXPECT_NE(dump.find("blob=hex:"), std::string::npos) << dump;
    EXPECT_NE(dump.find("password=***"), std::string::npos) << dump;
    EXPECT_NE(dump.find("more=none"), std::string::npos) << dump;

    nettest::SMsgTestRows rows;
    rows.rows = {{7, "a"}, {8, "b"}};
    EXPECT_EQ(rows.Dump(), R"(SMsgTestRows{rows=[{id=7 name="a"}, {id=8 name="b"}]})");
}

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

TEST(NetMessage, TheGuildApplicationHasTheProtocolsBytes) {
    CMsgGuildApply apply;
    apply.gangId = 0x0A0B0C0D;
    EXPECT_EQ(Encode(apply), (RawBytes{0x0D, 0x0C, 0x0B, 0x0A}));
    EXPECT_EQ(static_cast<int>(CMsgGuildApply::kOpcode), 239);
}

} // namespace
