// Messages declared by the tests, next to the client's own: every wire word, a nested list,
// a table-row-shaped record, a hand-written reader, and a server request with its answer.
#pragma once

#include <string>

#include "net/ConnectionMessages.h"
#include "net/RPCUtils.h"

namespace nettest {

// Shaped like a table row class: its own LoadFromBuffer / SaveToBuffer and field walk.
struct PreviewRow {
    uint32_t id = 0;
    std::string name;
    void LoadFromBuffer(NetBuffer& b) {
        b.Read(id);
        b.Read(name);
    }
    void SaveToBuffer(NetBuffer& b) const {
        b.Write(id);
        b.Write(name);
    }
    template <class Visitor, class... Self> static void VisitAll(Visitor&& visit, Self&... self) {
        visit("id", self.id...);
        visit("name", self.name...);
    }
    friend bool operator==(const PreviewRow&, const PreviewRow&) = default;
};

// Records up to the end of the message, as the character list reply carries them.
struct SMsgTestRows : NetMessage {
#define SMSGTESTROWS_FIELDS(F) F(rows, rest<PreviewRow>)
    NET_MESSAGE(SMsgTestRows, SMSG_CHARACTER_LIST_RESP, SMSGTESTROWS_FIELDS)
};

// Every wire word once, with a nested list of records.
struct SMsgTestEverything : NetMessage {
    struct Entry : NetMessage {
#define ENTRY_FIELDS(F)     \
    F(id, u32)              \
    F(name, string)         \
    F(pos, vec3)
        NET_RECORD(Entry, ENTRY_FIELDS)
    };
#define SMSGTESTEVERYTHING_FIELDS(F)   \
    F(a, u8)                           \
    F(b, u16)                          \
    F(c, u32)                          \
    F(d, u64)                          \
    F(e, i8)                           \
    F(f, i16)                          \
    F(g, i32)                          \
    F(h, i64)                          \
    F(x, f32)                          \
    F(y, f64)                          \
    F(flag, bool)                      \
    F(at, vec2)                        \
    F(guid, objguid)                   \
    F(inst, instguid)                  \
    F(text, string)                    \
    F(blob, bytes)                     \
    F(password, secret<string>)        \
    F(entries, list<Entry, var7>)      \
    F(small, list<u8, u8>)             \
    F(wide, list<i64, i32>)            \
    F(names, list<string, u32>)        \
    F(more, tail<u16>)
    NET_MESSAGE(SMsgTestEverything, SMSG_CREATE_OBJECT, SMSGTESTEVERYTHING_FIELDS)
};

// A layout that branches on its first field: kind 1 carries a count, kind 2 a name.
struct SMsgTestBranch : NetMessage {
#define SMSGTESTBRANCH_FIELDS(F)   \
    F(kind, u8)                    \
    F(count, tail<u32>)            \
    F(name, tail<string>)
    NET_MESSAGE_READ_BY_HAND(SMsgTestBranch, SMSG_REMOVE_OBJECT, SMSGTESTBRANCH_FIELDS)
};

inline void SMsgTestBranch::Read(NetBuffer& buffer) {
    kind = buffer.Read<uint8_t>();
    count.reset();
    name.reset();
    if (kind == 1) count = buffer.Read<uint32_t>();
    else if (kind == 2) name = buffer.Read<std::string>();
}

// A server request (its sn trailer cut off) and the answer the client sends back.
struct SMsgTestQuery : NetMessage {
#define SMSGTESTQUERY_FIELDS(F)   \
    F(start, vec3)                \
    F(dir, vec3)                  \
    F(distance, f32)
    NET_MESSAGE(SMsgTestQuery, SMSG_SPELL_QINGGONG_QUERY, SMSGTESTQUERY_FIELDS)
};

struct TestAnswer : NetMessage {
#define TESTANSWER_FIELDS(F) F(distance, f32)
    NET_RECORD(TestAnswer, TESTANSWER_FIELDS)
};

} // namespace nettest
