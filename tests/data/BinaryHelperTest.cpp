/*
 * Pins the binary codec byte by byte: 7-bit counts, scalars, UTF-8 strings, lists, maps, sets and
 * nested records. Most tests build a buffer from literal bytes, read it and compare the value, the
 * error text and whatever was kept before a failure. List elements are read and written through
 * functions held in static slots, which a RegistryScope or DoInit fills, so a test that touches
 * containers needs one of them first. The last test runs in a forked child, because it lowers the
 * memory limit of the process.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "data/BinaryHelper.h"
#include "data/RegistryScope.h"
#include "data/Utf8.h"
#include "data/TestRows.h"

namespace {

// The size is taken before the vector is moved; read inside the call it could already be 0, as
// argument order is not fixed.
NetBuffer Over(std::vector<uint8_t> bytes) {
    int n = static_cast<int>(bytes.size());
    return NetBuffer(std::move(bytes), 0, n);
}

// Returns the unread bytes without consuming them, so a test can compare them and then read the
// same buffer.
std::vector<uint8_t> Written(NetBuffer& b) { return b.ReadableBytes(); }

// Turns a thrown std::exception into its text. When nothing is thrown the marker text comes back,
// so a missing error shows up as a plain mismatch.
template <class Fn> std::string ErrorOf(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

} // namespace

TEST(BinaryHelper, SevenBitFormsAndReadBack) {
    struct Case {
        uint32_t value;
        std::vector<uint8_t> bytes;
    };
    // Each byte carries seven bits, lowest group first, with 0x80 set while more follow. For 300
    // the low group is 0x2C, written as 0xAC, and 300 >> 7 leaves 0x02.
    for (const Case& c : std::vector<Case>{{0, {0x00}},
                                           {127, {0x7F}},
                                           {128, {0x80, 0x01}},
                                           {300, {0xAC, 0x02}},
                                           {16384, {0x80, 0x80, 0x01}},
                                           {4294967295u, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}}) {
        NetBuffer b;
        BinaryHelper::Write7BitEncodedInt(c.value, b);
        EXPECT_EQ(Written(b), c.bytes) << c.value;
        EXPECT_EQ(BinaryHelper::Read7BitEncodedInt(b), c.value);
        EXPECT_TRUE(b.IsReadableEmpty());
    }
    // No limit on the length: the sixth group lands at bit 35 mod 32 = 3.
    NetBuffer six = Over({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    EXPECT_EQ(BinaryHelper::Read7BitEncodedInt(six), 8u);
}

TEST(BinaryHelper, ScalarQuirks) {
    RegistryScope registry;
    // A bool byte other than 1 still reads as true.
    NetBuffer b = Over({0x02});
    bool flag = false;
    BinaryHelper::ReadFromBuffer(flag, b);
    EXPECT_TRUE(flag);

    NetBuffer w;
    BinaryHelper::WriteToBuffer(true, w);
    BinaryHelper::WriteToBuffer(u'\u4E2D', w);  // only the low byte is kept
    // U+4E2D loses its high byte 0x4E, so it reads back as U+002D: characters above 0xFF do not
    // survive a round trip.
    EXPECT_EQ(Written(w), (std::vector<uint8_t>{0x01, 0x2D}));
    BinaryHelper::ReadFromBuffer(flag, w);
    char16_t c = 0;
    BinaryHelper::ReadFromBuffer(c, w);
    EXPECT_EQ(c, u'\u002D');

    NetBuffer high = Over({0xE9});
    BinaryHelper::ReadFromBuffer(c, high);
    EXPECT_EQ(c, char16_t{0xE9});  // zero-extended
}

TEST(BinaryHelper, EmptyValuesWriteZeroAndReadAbsent) {
    RegistryScope registry;
    NetBuffer b;
    BinaryHelper::WriteToBuffer(std::string(), b);
    BinaryHelper::WriteToBuffer(Bytes(), b);
    BinaryHelper::SequenceWriteToBuffer(std::vector<uint32_t>(), b);
    BinaryHelper::AssociativeWriteToBuffer(std::map<uint8_t, std::string>(), b);
    BinaryHelper::UniqueWriteToBuffer(std::set<uint32_t>(), b);
    // One zero count byte for each of the five empty values.
    EXPECT_EQ(Written(b), (std::vector<uint8_t>(5, 0x00)));

    // The targets start out filled, so the check below proves that a zero count clears old
    // contents instead of leaving them.
    std::string s = "old";
    Bytes raw{1, 2};
    std::vector<uint32_t> list{7};
    std::map<uint8_t, std::string> map{{1, "x"}};
    std::set<uint32_t> set{3};
    BinaryHelper::ReadFromBuffer(s, b);
    BinaryHelper::ReadFromBuffer(raw, b);
    BinaryHelper::SequenceReadFromBuffer(list, b);
    BinaryHelper::AssociativeReadFromBuffer(map, b);
    BinaryHelper::UniqueReadFromBuffer(set, b);
    EXPECT_TRUE(s.empty() && raw.empty() && list.empty() && map.empty() && set.empty());
}

TEST(BinaryHelper, StringsAreUtf8ByteCountsAndMalformedBytesAreReplaced) {
    RegistryScope registry;
    NetBuffer b;
    BinaryHelper::WriteToBuffer(std::string("中a"), b);
    // The prefix is 4 because it counts bytes, three for the first character and one for the
    // letter, not the two characters.
    EXPECT_EQ(Written(b), (std::vector<uint8_t>{0x04, 0xE4, 0xB8, 0xAD, 'a'}));

    // A lone continuation byte, a cut 3-byte sequence and an overlong form.
    NetBuffer bad = Over({0x07, 0x80, 'x', 0xE4, 0xB8, 'y', 0xC0, 0xAF});
    std::string s;
    BinaryHelper::ReadFromBuffer(s, bad);
    // Seven bytes give four replacements: one for 0x80, one for the cut pair E4 B8 taken together,
    // and one each for C0 and AF, since C0 cannot start a sequence.
    EXPECT_EQ(s, "\xEF\xBF\xBDx\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Each case alone and after an ASCII run long enough for the word-wise scan: well-formed text
// stays as it is, each maximal ill-formed subpart becomes one U+FFFD.
TEST(BinaryHelper, MalformedSequencesAreReplacedWhereverTheyStand) {
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},  // 2, 3, 4 bytes
        {"\xEE\x80\x80\xEF\xBF\xBF\xE1\x80\x80", "\xEE\x80\x80\xEF\xBF\xBF\xE1\x80\x80"},
        {"\xC1\xBF", r + r},                       // overlong two-byte form
        {"\xE0\x80\x80", r + r + r},               // overlong three-byte form
        {"\xED\xA0\x80", r + r + r},               // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},       // beyond U+10FFFF
        {"\xE4\xB8", r},                           // cut at the end
        {"\xE4\xB8x", r + "x"},                     // cut before a letter
        {"\xC3", r},
        {"\xC3\xC3\xA9", r + "\xC3\xA9"},
        {"\x80\xBF", r + r},                         // lone continuation bytes
        {"\xFF", r},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(utf8::Sanitize(in), out) << in;
        // The nine-byte prefix is longer than a 64-bit word, and the tail means that a sequence
        // cut at the end of the input is now cut by a letter instead.
        EXPECT_EQ(utf8::Sanitize("ascii run" + in + "tail"), "ascii run" + out + "tail") << in;
    }
}

TEST(BinaryHelper, RepeatedMapKeyKeepsLastValueAndSetDropsRepeats) {
    RegistryScope registry;
    // Two entries, each a key byte followed by a length-prefixed string; the second entry for key
    // 5 replaces "a" with "b".
    NetBuffer m = Over({0x02, 5, 0x01, 'a', 5, 0x01, 'b'});
    std::map<uint8_t, std::string> map;
    BinaryHelper::AssociativeReadFromBuffer(map, m);
    EXPECT_EQ(map, (std::map<uint8_t, std::string>{{5, "b"}}));

    // The count of 3 is the number of elements on the wire, repeats included, so all three are
    // consumed though two remain in the set.
    NetBuffer s = Over({0x03, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0});
    std::set<uint32_t> set;
    BinaryHelper::UniqueReadFromBuffer(set, s);
    EXPECT_EQ(set, (std::set<uint32_t>{1, 2}));
}

TEST(BinaryHelper, AbsentNestedRecordWritesADefaultOne) {
    RegistryScope registry;
    NetBuffer absent, fresh;
    // A null record is written as a full default one, with no presence flag, so the reader always
    // finds the same 14-byte layout here.
    BinaryHelper::SaveToBuffer<TestRewardEx>(static_cast<const TestRewardEx*>(nullptr), absent);
    BinaryHelper::SaveToBuffer(TestRewardEx{}, fresh);
    EXPECT_EQ(Written(absent), Written(fresh));
    EXPECT_EQ(Written(absent).size(), 4u + 4 + 1 + 4 + 1);

    TestRewardEx read;
    // A value that differs from the default shows that loading overwrites the field.
    read.count = 9;
    BinaryHelper::LoadFromBuffer(read, absent);
    EXPECT_EQ(read, TestRewardEx{});
}

TEST(BinaryHelper, TruncatedDataFailsWithTheOutOfRangeTextAndKeepsWhatWasRead) {
    RegistryScope registry;
    // Inside a 7-bit integer.
    NetBuffer seven = Over({0x80, 0x80});
    // Both bytes carry the continuation bit, so a third is wanted. The read position stays at 2,
    // after the bytes already consumed.
    EXPECT_EQ(ErrorOf([&] { BinaryHelper::Read7BitEncodedInt(seven); }), "out of range: rpos=2,wpos=2,size=1");

    // Inside a string: the count is checked against the bytes left first.
    NetBuffer str = Over({0x05, 'a', 'b'});
    std::string s;
    // The count byte is consumed (rpos=1), then 5 bytes are asked for while 2 remain, so the
    // failure names the whole string and not a single byte.
    EXPECT_EQ(ErrorOf([&] { BinaryHelper::ReadFromBuffer(s, str); }), "out of range: rpos=1,wpos=3,size=5");

    // Inside the third element: the list keeps the first two.
    NetBuffer list = Over({0x03, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0});
    std::vector<uint32_t> values;
    // One count byte and two 4-byte elements put the read position at 9; the third element needs 4
    // bytes and finds 2.
    EXPECT_EQ(ErrorOf([&] { BinaryHelper::SequenceReadFromBuffer(values, list); }),
              "out of range: rpos=9,wpos=11,size=4");
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 2}));

    // Inside a row: the fields before the cut keep their new values.
    TestSortRow row;
    // An 8-byte key, three bytes for "ok", a list count of 2 and one 4-byte element make 16 bytes,
    // so the read fails exactly at the second element.
    NetBuffer cut = Over({7, 0, 0, 0, 0, 0, 0, 0, 0x02, 'o', 'k', 0x02, 9, 0, 0, 0});
    EXPECT_EQ(ErrorOf([&] { row.LoadFromBuffer(cut); }), "out of range: rpos=16,wpos=16,size=4");
    EXPECT_EQ(row.key, 7u);
    EXPECT_EQ(row.name, "ok");
    EXPECT_EQ(row.vals, (std::vector<uint32_t>{9}));
}

TEST(GenericBinaryHelper, ElementsGoThroughTheRegistry) {
    {
        // With the slots left unfilled, the lookup for the first element throws. The inner block
        // ends this scope before the filled one is created.
        RegistryScope empty(false);
        NetBuffer b = Over({0x03, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
        std::vector<uint32_t> values;
        EXPECT_THROW(BinaryHelper::SequenceReadFromBuffer(values, b), NotImplementedError);
        EXPECT_EQ(b.GetPosition(), 1);  // the count was consumed
    }
    RegistryScope filled;
    NetBuffer b = Over({0x03, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    std::vector<uint32_t> values;
    BinaryHelper::SequenceReadFromBuffer(values, b);
    EXPECT_EQ(values, (std::vector<uint32_t>{1, 2, 3}));

    // A read put in the slot in place of the built-in one reads every element.
    GenericBinaryHelper::Specializer<uint32_t>::From = [](uint32_t& v, NetBuffer& buffer) {
        buffer.Read(v);
        v += 100;
    };
    NetBuffer own = Over({0x03, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    BinaryHelper::SequenceReadFromBuffer(values, own);
    EXPECT_EQ(values, (std::vector<uint32_t>{101, 102, 103}));
    // Puts the built-in element functions back, so the reader that adds 100 does not stay in the
    // slot for the steps that follow.
    GenericBinaryHelper::DoInit();

    // A string element is the codec's 7-bit form, not the 16-bit message form.
    NetBuffer w;
    BinaryHelper::SequenceWriteToBuffer(std::vector<std::string>{"ab"}, w);
    EXPECT_EQ(Written(w), (std::vector<uint8_t>{0x01, 0x02, 'a', 'b'}));

    // A record type through the scalar list operation fails at run time.
    NetBuffer r = Over({0x01, 0, 0, 0, 0});
    std::vector<TestReward> records;
    EXPECT_THROW(BinaryHelper::SequenceReadFromBuffer(records, r), NotImplementedError);
    NetBuffer rw;
    // The vector holds one element because the failure comes from handling an element, not from
    // writing the count.
    EXPECT_THROW(BinaryHelper::SequenceWriteToBuffer(std::vector<TestReward>(1), rw), NotImplementedError);
}

TEST(GenericBinaryHelper, HugeListCountNeverAllocatesFromTheCount) {
#if defined(CLIENT_SANITIZE)
    GTEST_SKIP() << "address-space limits do not mix with the sanitizers";
#else
    // The address-space limit set below cannot be raised again freely, so it is applied in a child
    // and the test process keeps its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 512 MiB. The count below is 4294967295, which would need about 32 GiB as uint64 and 4
        // GiB as uint8, so reserving from it would fail with std::bad_alloc, which neither handler
        // catches.
        rlimit limit{512ull << 20, 512ull << 20};
        setrlimit(RLIMIT_AS, &limit);
        // No RegistryScope exists in this test, so the element readers are filled in here.
        GenericBinaryHelper::DoInit();
        std::vector<uint8_t> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1, 2, 3};
        // Five bytes of count, then three of data: too few for one uint64, enough for three uint8
        // values.
        NetBuffer b(bytes, 0, static_cast<int>(bytes.size()));
        std::vector<uint64_t> wide;
        std::vector<uint8_t> narrow;
        int failures = 0;
        try {
            BinaryHelper::SequenceReadFromBuffer(wide, b);
        } catch (const NetBufferOutOfRange&) {
            ++failures;
        }
        NetBuffer b2(bytes, 0, static_cast<int>(bytes.size()));
        try {
            BinaryHelper::SequenceReadFromBuffer(narrow, b2);
        } catch (const NetBufferOutOfRange&) {
            // The narrow list must keep the three bytes that were read before the data ran out.
            failures += narrow.size() == 3 ? 1 : 0;
        }
        // _exit skips exit handlers and stdio flushing, so the child does not repeat output
        // inherited from the test process.
        _exit(failures == 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code is meaningful only after a normal exit, so a child killed by a signal fails
    // here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}
