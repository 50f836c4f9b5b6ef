// The RPC trailers, the dispatcher's tables, and the 7-bit counts over a real NetBuffer.
#include <gtest/gtest.h>

#include "app/Utils.h"
#include "net/GameSession.h"
#include "net/PacketHandlerTable.h"
#include "net/RPCUtils.h"

namespace dispatchtest {

namespace {

using Bytes = std::vector<uint8_t>;

NetPacketPtr Packet(uint16_t opcode, const Bytes& payload) {
    NetPacketPtr p = NetPacket::NewReceived(opcode, static_cast<int>(payload.size()));
    p->Append(payload);
    return p;
}

TEST(RPCUtils, CutsTheTrailersAndKeepsTheReadPosition) {
    // The trailer is the last 13 bytes: sn in eight, err in four, eof in one, low byte first. Only
    // 0xAB before it is the body, and it must still be unread after the cut.
    NetPacketPtr reply = Packet(29, {0xAB, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01});
    RPCRespMetaInfo info = RPCUtils::ReadRPCRespMetaInfo(*reply);
    EXPECT_EQ(info.sn, 5u);
    EXPECT_EQ(info.err, 0);
    EXPECT_TRUE(info.eof);
    EXPECT_EQ(reply->ReadableBytes(), (Bytes{0xAB}));
    reply->Read<uint8_t>();
    EXPECT_TRUE(reply->IsReadableEmpty());

    // Twelve bytes are one short of the reply trailer, seven one short of the request's eight-byte
    // sn. The reply keeps its 12 bytes, so a refused cut removes nothing.
    NetPacketPtr shortReply = Packet(29, Bytes(12, 0));
    EXPECT_THROW(RPCUtils::ReadRPCRespMetaInfo(*shortReply), EndOfStreamError);
    EXPECT_EQ(shortReply->ReadableSize(), 12);
    NetPacketPtr shortRequest = Packet(185, Bytes(7, 0));
    EXPECT_THROW(RPCUtils::ReadRPCReqMetaInfo(*shortRequest), EndOfStreamError);
}

TEST(PacketHandlerTable, DispatchesByOpcodeAndCutsServerRequestTrailers) {
    PacketHandlerTable table;
    uint64_t sn = 0;
    Bytes body;
    table.Register(GAME_OPCODE::SMSG_EAGLE_CHANGE_ACTION_RESP, [](NetPacketPtr&) {
        return SessionHandleStatus::SessionHandleSuccess;
    });
    // The handler gets the sn as an argument and the packet with its trailer already cut, so the
    // body it copies holds the payload alone.
    table.RegisterRpc(GAME_OPCODE::SMSG_SPELL_QINGGONG_QUERY, [&](NetPacketPtr& p, const RPCReqMetaInfo& info) {
        sn = info.sn;
        body = p->ReadableBytes();
        return SessionHandleStatus::SessionHandleSuccess;
    });
    struct Case {
        uint16_t opcode;
        SessionHandleStatus status;
    };
    // Opcode 880 is the one registered above without a trailer. The others have no handler, and
    // that is answered with a status, not an exception, even for 65534 near the top of the range.
    for (const Case& c : {Case{880, SessionHandleStatus::SessionHandleSuccess},
                          Case{881, SessionHandleStatus::SessionHandleUnhandle},
                          Case{65534, SessionHandleStatus::SessionHandleUnhandle},
                          Case{28, SessionHandleStatus::SessionHandleUnhandle}}) {
        NetPacketPtr p = Packet(c.opcode, {});
        EXPECT_EQ(table.HandlePacket(p), c.status) << c.opcode;
    }
    // The last eight bytes are the sn, 0x2A = 42, which leaves 0x11 0x22 as the body.
    NetPacketPtr request = Packet(185, {0x11, 0x22, 0x2A, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(table.HandlePacket(request), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_EQ(sn, 42u);
    EXPECT_EQ(body, (Bytes{0x11, 0x22}));
    // Three bytes cannot hold the sn; the error of the trailer read passes through HandlePacket to
    // the caller.
    NetPacketPtr shortRequest = Packet(185, {1, 2, 3});
    EXPECT_THROW(table.HandlePacket(shortRequest), EndOfStreamError);
}

TEST(GameSessionHelpers, PackChatMsgAndErrorCodes) {
    NetBuffer args(8);
    args.Write(uint8_t{1});
    args.Write(uint16_t{0x0302});
    // Reading one byte first shows that only the unread part of args is packed: 0x02 0x03 follow
    // the text, and the 1 does not. The text itself goes before them with a two-byte length.
    args.Read<uint8_t>();
    NetBuffer packed = GameSession::PackChatMsg("hi", &args);
    EXPECT_EQ(packed.ReadableBytes(), (Bytes{0x02, 0x00, 'h', 'i', 0x02, 0x03}));
    EXPECT_EQ(packed.Capacity(), 256);
    EXPECT_EQ(GameSession::PackChatMsg("hi").ReadableBytes(), (Bytes{0x02, 0x00, 'h', 'i'}));

    GameSession session;
    std::vector<int32_t> shown;
    session.errorCodePrompt = [&](int32_t code, NetBuffer*) { shown.push_back(code); };
    // Code 0 must not reach the prompt, so 17 is the only one shown.
    session.ShowErrorCode(0);
    session.ShowErrorCode(17);
    EXPECT_EQ(shown, (std::vector<int32_t>{17}));
}

TEST(SevenBitCounts, OverNetBuffer) {
    struct Case {
        uint32_t value;
        Bytes bytes;
    };
    // Seven bits go in each byte, lowest first, and the high bit says that another follows. 300 is
    // 2 * 128 + 44, so it becomes 0x2C with the high bit set, 0xAC, and then 0x02.
    for (const Case& c : {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{300, {0xAC, 0x02}},
                          Case{0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}}) {
        NetBuffer b(1);
        Utils::WriteToBuffer7BitEncodedInt(c.value, b);
        EXPECT_EQ(b.ReadableBytes(), c.bytes) << c.value;
        EXPECT_EQ(Utils::ReadFromBuffer7BitEncodedInt(b), c.value) << c.value;
    }
    // No limit on the number of bytes: the sixth would shift its 1 by 35, which counts as 35 - 32
    // = 3, and 1 << 3 gives 8.
    Bytes six = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    NetBuffer noLimit(six, 0, 6);
    EXPECT_EQ(Utils::ReadFromBuffer7BitEncodedInt(noLimit), 8u);
    // The high bit of 0x80 promises another byte, so the reader fails at position 1, past the byte
    // it has already taken.
    NetBuffer cut(Bytes{0x80}, 0, 1);
    try {
        Utils::ReadFromBuffer7BitEncodedInt(cut);
        ADD_FAILURE() << "no error";
    } catch (const NetBufferOutOfRange& e) {
        EXPECT_STREQ(e.what(), "out of range: rpos=1,wpos=1,size=1");
    }
}

} // namespace

} // namespace dispatchtest
