/*
 * Pins the byte format of the stream codec and its behaviour on empty, unregistered and short
 * input. Some calls use direct overloads for the scalar types, while list elements and calls with
 * an explicit template argument look their type up in a shared registry. Each test that reads or
 * writes values through it therefore holds a StreamRegistry first. The stream has one position for
 * reading and writing, so the tests set it back to 0 before reading what they wrote.
 */
#include <gtest/gtest.h>

#include "data/StreamHelper.h"

namespace {

// Fills the stream codec's registry for a test and restores it filled.
struct StreamRegistry {
    explicit StreamRegistry(bool filled = true) {
        if (filled) GenericStreamHelper::DoInit();
        else GenericStreamHelper::Clear();
    }
    // Refills even after a test that cleared the registry, because it is shared and later tests
    // would otherwise find it empty.
    ~StreamRegistry() { GenericStreamHelper::DoInit(); }
};

std::vector<uint8_t> Hex(std::initializer_list<int> bytes) {
    std::vector<uint8_t> out;
    for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// A test record: a uint16 and a string.
struct Pair : StreamHelper::ISerializable {
    uint16_t id = 0;
    std::string name;
    // No field tags are written, so loading must take the fields in the order in which
    // SaveToStream puts them.
    void LoadFromStream(MemoryStream& s) override {
        StreamHelper::FromStream(id, s);
        StreamHelper::FromStream(name, s);
    }
    void SaveToStream(MemoryStream& s) const override {
        StreamHelper::ToStream(id, s);
        StreamHelper::ToStream(name, s);
    }
    friend bool operator==(const Pair& a, const Pair& b) { return a.id == b.id && a.name == b.name; }
};

// A type without a codec, for the lookups that must fail.
struct NotRegistered {
    int v = 0;
};

} // namespace

TEST(StreamHelper, ScalarsAreFixedWidthLittleEndian) {
    StreamRegistry registry;
    MemoryStream s;
    StreamHelper::ToStream(u'A', s);
    StreamHelper::ToStream(uint32_t{300}, s);
    StreamHelper::ToStream(true, s);
    StreamHelper::ToStream(int8_t{-2}, s);
    StreamHelper::ToStream(int16_t{-3}, s);
    StreamHelper::ToStream(int64_t{-4}, s);
    StreamHelper::ToStream(1.5f, s);
    StreamHelper::ToStream(-2.0, s);
    StreamHelper::ToStream(std::string("é"), s);
    // Worked bytes: 300 is 0x012C, so 2C 01 00 00; -3 as int16 is FD FF; 1.5f is 00 00 C0 3F. The
    // string has a four-byte count of its UTF-8 bytes, not its characters, so "é" gives 2 and then
    // C3 A9.
    EXPECT_EQ(s.Data(), Hex({0x41, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x01, 0xFE, 0xFD, 0xFF, 0xFC, 0xFF, 0xFF, 0xFF,
                             0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0xC0, 0x02,
                             0x00, 0x00, 0x00, 0xC3, 0xA9}));

    s.SetPosition(0);
    char16_t c = 0;
    uint32_t u = 0;
    bool b = false;
    int8_t i8 = 0;
    int16_t i16 = 0;
    int64_t i64 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    StreamHelper::FromStream(c, s);
    StreamHelper::FromStream<uint32_t>(u, s);  // through the registry
    StreamHelper::FromStream(b, s);
    StreamHelper::FromStream(i8, s);
    StreamHelper::FromStream(i16, s);
    StreamHelper::FromStream(i64, s);
    StreamHelper::FromStream(f, s);
    StreamHelper::FromStream(d, s);
    StreamHelper::FromStream(text, s);
    EXPECT_EQ(c, u'A');
    EXPECT_EQ(u, 300u);
    EXPECT_TRUE(b);
    EXPECT_EQ(i8, -2);
    EXPECT_EQ(i16, -3);
    EXPECT_EQ(i64, -4);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.0);
    EXPECT_EQ(text, "é");
    // Nothing left over means each read took exactly the width its write produced.
    EXPECT_EQ(s.Remaining(), 0u);

    // Any non-zero byte is true.
    MemoryStream seven(Hex({7}));
    // The assignment resets b and yields it as the reference to read into, so the true left from
    // above cannot pass for a result.
    StreamHelper::FromStream(b = false, seven);
    EXPECT_TRUE(b);
}

TEST(StreamHelper, EmptyAndAbsentValuesWriteCountZero) {
    StreamRegistry registry;
    MemoryStream s;
    StreamHelper::ToStream(std::string(), s);
    StreamHelper::ToStream(Bytes(), s);
    StreamHelper::SequenceToStream(std::vector<uint16_t>{}, s);
    StreamHelper::AssociativeToStream(std::map<uint8_t, std::string>{}, s);
    StreamHelper::UniqueToStream(std::set<int32_t>{}, s);
    // Five empty values, each a four-byte count of zero, make 20 bytes.
    EXPECT_EQ(s.Data(), std::vector<uint8_t>(20, 0));

    s.SetPosition(0);
    // The targets start filled, so a read that only appended, or returned early on count 0, would
    // leave old contents behind.
    std::string text = "old";
    Bytes bytes{1};
    std::vector<uint16_t> list{1};
    std::map<uint8_t, std::string> map{{1, "x"}};
    std::set<int32_t> set{1};
    StreamHelper::FromStream(text, s);
    StreamHelper::FromStream(bytes, s);
    StreamHelper::SequenceFromStream(list, s);
    StreamHelper::AssociativeFromStream(map, s);
    StreamHelper::UniqueFromStream(set, s);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(set.empty());
}

TEST(StreamHelper, Containers) {
    StreamRegistry registry;
    MemoryStream s;
    StreamHelper::SequenceToStream(std::vector<uint16_t>{7, 8}, s);
    EXPECT_EQ(s.Data(), Hex({0x02, 0, 0, 0, 0x07, 0x00, 0x08, 0x00}));

    // A map with the pairs (1, 10), (1, 20): the later value wins.
    MemoryStream m(Hex({2, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0}));
    std::map<int32_t, int32_t> map;
    StreamHelper::AssociativeFromStream(map, m);
    EXPECT_EQ(map, (std::map<int32_t, int32_t>{{1, 20}}));

    // A set drops a repeated element; lists of bools, strings and records round-trip.
    MemoryStream dup(Hex({3, 0, 0, 0, 5, 5, 6}));
    std::set<uint8_t> set;
    StreamHelper::UniqueFromStream(set, dup);
    EXPECT_EQ(set, (std::set<uint8_t>{5, 6}));

    // The element type is BoolValue and not bool: std::vector<bool> hands out proxies, to which a
    // bool& cannot bind.
    std::vector<BoolValue> flags{true, false, true};
    std::vector<std::string> names{"a", "", "ßc"};
    Pair p1;
    p1.id = 9;
    p1.name = "nine";
    std::vector<Pair> pairs{p1, Pair{}};
    std::map<uint32_t, Pair> byId{{4, p1}};
    MemoryStream r;
    StreamHelper::SequenceToStream(flags, r);
    StreamHelper::SequenceToStream(names, r);
    StreamHelper::BlockSequenceToStream(pairs, r);
    StreamHelper::BlockAssociativeToStream(byId, r);
    // The null pointer still writes a full default record, so a reader needs no presence flag.
    StreamHelper::SaveToStream(static_cast<const Pair*>(nullptr), r);  // absent: a fresh record
    r.SetPosition(0);
    std::vector<BoolValue> flags2;
    std::vector<std::string> names2;
    std::vector<Pair> pairs2;
    std::map<uint32_t, Pair> byId2;
    Pair fresh;
    // A value the stream does not hold, to show that loading overwrites it with the default 0.
    fresh.id = 77;
    StreamHelper::SequenceFromStream(flags2, r);
    StreamHelper::SequenceFromStream(names2, r);
    StreamHelper::BlockSequenceFromStream(pairs2, r);
    StreamHelper::BlockAssociativeFromStream(byId2, r);
    StreamHelper::LoadFromStream(fresh, r);
    EXPECT_EQ(flags2, flags);
    EXPECT_EQ(names2, names);
    EXPECT_EQ(pairs2, pairs);
    EXPECT_EQ(byId2, byId);
    EXPECT_EQ(fresh, Pair{});
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(StreamHelper, UnregisteredTypesFailBeforeTouchingTheStream) {
    {
        StreamRegistry registry;
        MemoryStream s(Hex({1, 2, 3, 4}));
        NotRegistered v;
        EXPECT_THROW(StreamHelper::FromStream<NotRegistered>(v, s), NotImplementedError);
        EXPECT_THROW(StreamHelper::ToStream<NotRegistered>(v, s), NotImplementedError);
        // The type lookup comes before any stream access: after both failures the position and the
        // length are unchanged.
        EXPECT_EQ(s.Position(), 0u);
        EXPECT_EQ(s.Length(), 4u);
    }
    {
        StreamRegistry empty(false);
        MemoryStream s(Hex({1, 0, 0, 0, 5}));
        uint8_t b = 0;
        // The explicit template argument sends this through the registry, which is empty here,
        // although uint8_t also has a direct overload.
        EXPECT_THROW(StreamHelper::FromStream<uint8_t>(b, s), NotImplementedError);
        EXPECT_EQ(s.Position(), 0u);
        // The direct scalar operations need no registry; list elements do.
        std::vector<uint8_t> list;
        // The bytes hold count 1 and the element 5, so the failure comes from the missing element
        // codec and not from short input.
        EXPECT_THROW(StreamHelper::SequenceFromStream(list, s), NotImplementedError);
    }
}

TEST(StreamHelper, ReadsPastTheEndFailWithTheArgumentError) {
    StreamRegistry registry;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<void(MemoryStream&)> read;
    };
    // The cases end at different points: before a value, inside one, or after a length that
    // promises more than remains. The huge count claims far more elements than its two remaining
    // bytes can supply, and must fail as a stream error rather than by an allocation. The cut
    // record has id 4 and string length 1, but no character.
    std::vector<Case> cases = {
        {"uint8 at the end", {}, [](MemoryStream& s) { uint8_t v; StreamHelper::FromStream(v, s); }},
        {"int8 at the end", {}, [](MemoryStream& s) { int8_t v; StreamHelper::FromStream(v, s); }},
        {"bool at the end", {}, [](MemoryStream& s) { bool v; StreamHelper::FromStream(v, s); }},
        {"short uint32", {1, 2, 3}, [](MemoryStream& s) { uint32_t v; StreamHelper::FromStream(v, s); }},
        {"short char", {0x41}, [](MemoryStream& s) { char16_t v; StreamHelper::FromStream(v, s); }},
        {"short string", {5, 0, 0, 0, 'a', 'b'}, [](MemoryStream& s) { std::string v; StreamHelper::FromStream(v, s); }},
        {"long byte array", {3, 0, 0, 0, 9}, [](MemoryStream& s) { Bytes v; StreamHelper::FromStream(v, s); }},
        {"huge list count", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0},
         [](MemoryStream& s) { std::vector<uint32_t> v; StreamHelper::SequenceFromStream(v, s); }},
        {"record cut short", {4, 0, 1, 0, 0, 0},
         [](MemoryStream& s) { Pair v; StreamHelper::LoadFromStream(v, s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStream s(c.bytes);
        EXPECT_THROW(c.read(s), StreamArgumentError);
    }
}

TEST(StreamHelper, StreamGrowsAndKeepsItsPosition) {
    MemoryStream s;
    StreamHelper::ToStream(uint16_t{0xBBAA}, s);
    // The stream is 2 bytes long, so writing at 5 makes it 6 with zeros at 2 to 4. The later write
    // at 1 replaces BB and leaves the length alone; the position ends at 2.
    s.SetPosition(5);
    StreamHelper::ToStream(uint8_t{1}, s);  // past the end: the gap is zero-filled
    s.SetPosition(1);
    StreamHelper::ToStream(uint8_t{0xCC}, s);  // overwrites in place
    EXPECT_EQ(s.Data(), Hex({0xAA, 0xCC, 0, 0, 0, 1}));
    EXPECT_EQ(s.Position(), 2u);
}
