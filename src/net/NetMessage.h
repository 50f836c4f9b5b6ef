// Server messages and the records inside them are declared through these macros, in the
// style of the table rows (data/rows/RowFamily.h): the fields are named once, with their
// wire words, in wire order. From that one list come the members (zero by default), Read
// (bounded: any shortfall throws the buffer's NetBufferOutOfRange), Write, Dump (one line
// for logs) and operator==. A message also names its opcode, which gives it its typed
// handler registration (PacketHandlerTable::On<Message>) and RPCSession::SendMessage.
//
// A message takes a few lines, in the folder of the subsystem that owns it:
/*
    struct SMsgSyncTime : NetMessage {
    #define SMSGSYNCTIME_FIELDS(F)     \
        F(offsetSeconds, i32)          \
        F(serverStartSeconds, i64)
        NET_MESSAGE(SMsgSyncTime, SMSG_SYNC_TIME, SMSGSYNCTIME_FIELDS)
    };
*/
// - F(fieldName, wire word), the wire words being the type names of NetMessage below:
//     u8 u16 u32 u64 i8 i16 i32 i64 f32 f64 bool   fixed width, little-endian
//     vec2 vec3                                    2 or 3 f32
//     objguid instguid                             u64
//     string                                       u16 byte count + UTF-8 (count 0 reads as "")
//     bytes                                        u16 count + bytes
//     list<X, C>                                   a count of type C (u8, u16, u32, i32, or var7:
//                                                  the 7-bit encoded count), then the elements
//     rest<X>                                      elements up to the end of the message, no count
//     tail<X>                                      an optional last field: read when bytes remain,
//                                                  written when present (only tails may follow it)
//     secret<string>, secret<bytes>                the same bytes; Dump prints *** instead
//     a record class                               declared with NET_RECORD the same way (nested
//                                                  in its message or beside it), or a table row
//                                                  class, which keeps its own row codec
//   Commas inside the wire word are fine. List and rest elements take at least one byte.
// - NET_RECORD(Class, FIELDS) declares a record without an opcode (a part of a message, an
//   RPC reply body, a trailer).
// - NET_MESSAGE_READ_BY_HAND(Class, OPCODE, FIELDS): for a layout that branches on a field;
//   everything but Read is generated, and Read is written by hand beside the declaration
//   (the tail<X> fields hold what is there only in some branches).
// - Then list the message in its module's message type list (see ConnectionMessages.h),
//   which the generic codec test runs over, and regenerate docs/messages.md, the fields of
//   every listed message (build/tools/messagesdoc/messagesdoc docs/messages.md).
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "net/GameOpcode.h"
#include "net/NetMessageCodec.h"

// Base of every message and record. Its member types are the wire words, so that a field
// list can name them unqualified.
struct NetMessage {
    using u8 = uint8_t;
    using u16 = uint16_t;
    using u32 = uint32_t;
    using u64 = uint64_t;
    using i8 = int8_t;
    using i16 = int16_t;
    using i32 = int32_t;
    using i64 = int64_t;
    using f32 = float;
    using f64 = double;
    using vec2 = plaf::Vector2;
    using vec3 = plaf::Vector3;
    using objguid = ObjGUID;
    using instguid = InstGUID;
    using string = std::string;
    using bytes = netmsg::Bytes;
    using var7 = netmsg::Var7;
    template <class X, class Count> using list = netmsg::List<X, Count>;
    template <class X> using rest = netmsg::Rest<X>;
    template <class X> using tail = netmsg::Tail<X>;
    template <class X> using secret = netmsg::Secret<X>;

    friend bool operator==(const NetMessage&, const NetMessage&) = default;
};

#define NET_FIELD_DECLARE_(name, ...) __VA_ARGS__ name{};
#define NET_FIELD_VISIT_(name, ...) visit(#name, self.name...);
#define NET_FIELD_MIN_SIZE_(name, ...) +::netmsg::MinWireSize<__VA_ARGS__>()
#define NET_FIELD_LAYOUT_(name, ...) visit(#name, #__VA_ARGS__, static_cast<__VA_ARGS__*>(nullptr));

#define NET_RECORD_COMMON_(Class, FIELDS)                                                              \
public:                                                                                                \
    FIELDS(NET_FIELD_DECLARE_)                                                                         \
    static constexpr const char* kName = #Class;                                                       \
    /* The fewest bytes an encoding of the record can take. */                                         \
    static constexpr size_t kMinWireSize = 0 FIELDS(NET_FIELD_MIN_SIZE_);                              \
    /* Calls visit(name, field...) for every field of `self...` in wire order. */                      \
    template <class Visitor, class... Self> static void VisitAll(Visitor&& visit, Self&... self) {     \
        (void)visit;                                                                                   \
        ((void)self, ...);                                                                             \
        FIELDS(NET_FIELD_VISIT_)                                                                       \
    }                                                                                                  \
    /* Calls visit(name, wire word as written, (field type*)nullptr) for every field in wire */        \
    /* order: the layouts of docs/messages.md (tools/messagesdoc). */                                  \
    template <class Visitor> static void VisitLayout(Visitor&& visit) {                                \
        (void)visit;                                                                                   \
        FIELDS(NET_FIELD_LAYOUT_)                                                                      \
    }                                                                                                  \
    void Write(NetBuffer& buffer) const { ::netmsg::WriteRecord(*this, buffer); }                      \
    std::string Dump() const { return ::netmsg::DumpMessage(*this); }                                  \
    friend bool operator==(const Class&, const Class&) = default;

// A record whose fields are FIELDS, in wire order.
#define NET_RECORD(Class, FIELDS)                                                                      \
    NET_RECORD_COMMON_(Class, FIELDS)                                                                  \
    static constexpr bool kReadByHand = false;                                                         \
    void Read(NetBuffer& buffer) { ::netmsg::ReadRecord(*this, buffer); }

// A message of opcode GAME_OPCODE::OPCODE whose payload is FIELDS, in wire order.
#define NET_MESSAGE(Class, OPCODE, FIELDS)                                                             \
    NET_RECORD(Class, FIELDS)                                                                          \
    static constexpr GAME_OPCODE kOpcode = GAME_OPCODE::OPCODE;

// As NET_MESSAGE, with `void Class::Read(NetBuffer&)` written by hand.
#define NET_MESSAGE_READ_BY_HAND(Class, OPCODE, FIELDS)                                                \
    NET_RECORD_COMMON_(Class, FIELDS)                                                                  \
    static constexpr GAME_OPCODE kOpcode = GAME_OPCODE::OPCODE;                                        \
    static constexpr bool kReadByHand = true;                                                          \
    void Read(NetBuffer& buffer);

// As NET_RECORD, with `void Class::Read(NetBuffer&)` written by hand.
#define NET_RECORD_READ_BY_HAND(Class, FIELDS)                                                         \
    NET_RECORD_COMMON_(Class, FIELDS)                                                                  \
    static constexpr bool kReadByHand = true;                                                          \
    void Read(NetBuffer& buffer);

// A message that does not decode: "<record name>: <the read error>".
class NetMessageDecodeError : public std::runtime_error {
public:
    NetMessageDecodeError(const std::string& record, const char* what) : std::runtime_error(record + ": " + what) {}
};

namespace netmsg {

// A list of message types, for the checks that run over every declared message.
template <class... Messages> struct TypeList {};

// Reads `record` from `buffer`. A failure is thrown on as a NetMessageDecodeError naming the
// record (and `about` it, when given), so that the drain handles it as it handles a throwing
// handler and its one report says which message did not decode.
// A message or record of type M whose fields, in wire order, are `fields`: all of them (one
// left out does not compile, nor does a value that would narrow).
template <class M, class... Fields> M Make(Fields&&... fields) {
    return M{{}, std::forward<Fields>(fields)...};
}

template <class R> void Decode(R& record, NetBuffer& buffer, const std::string& about = {}) {
    try {
        record.Read(buffer);
    } catch (const std::exception& e) {
        throw NetMessageDecodeError(about.empty() ? std::string(R::kName) : std::string(R::kName) + " " + about, e.what());
    }
}

} // namespace netmsg
