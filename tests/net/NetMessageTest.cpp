// The message declarations themselves, on the RPC trailers and the tests' own messages: every
// one round-trips and refuses its truncations (DeclaredMessageTest.h, and one file per message
// family beside this one); a hand-written read follows its branches; huge counts are refused;
// the dump is one line and shows no secret.
#include "DeclaredMessageTest.h"
#include "TestMessages.h"
#include "net/ConnectionMessages.h"
#include "net/RPCUtils.h"

// The branching message needs a sample that follows one of its branches.
template <> nettest::SMsgTestBranch nettest::Sample<nettest::SMsgTestBranch>() {
    SMsgTestBranch m;
    m.kind = 2;
    m.name = std::string("branch");
    return m;
}

namespace netmessagetest {

using nettest::CheckCodec;
using nettest::Encode;
using nettest::Sample;
using RawBytes = std::vector<uint8_t>;

using ProtocolTypes = netmsg::TypeList<RPCReqMetaInfo, RPCRespMetaInfo, nettest::SMsgTestRows, nettest::SMsgTestEverything,
                                       nettest::SMsgTestEverything::Entry, nettest::SMsgTestBranch,
                                       nettest::SMsgTestQuery, nettest::TestAnswer>;
DECLARED_MESSAGE_TESTS(Protocol, ProtocolTypes)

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

} // namespace netmessagetest

namespace netmessagetest {

TEST(NetMessage, MakeFillsEveryFieldInWireOrder) {
    const nettest::SMsgTestQuery made =
        netmsg::Make<nettest::SMsgTestQuery>(plaf::Vector3{1, 2, 3}, plaf::Vector3{0, 0, 1}, 7.5f);
    nettest::SMsgTestQuery filled;
    filled.start = {1, 2, 3};
    filled.dir = {0, 0, 1};
    filled.distance = 7.5f;
    EXPECT_EQ(made, filled);
    EXPECT_EQ(Encode(made), Encode(filled));
}

} // namespace netmessagetest
