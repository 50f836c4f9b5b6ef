/*
 * Runs a text scanner over short strings and checks each value read and, where it matters, the
 * position reached. A case is a text with a list of reads, built by the small helpers below and
 * run in order on one scanner, so each read starts where the one before it stopped. Results of
 * different types travel in one variant, which lets a single loop compare them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "data/TextUnpacker.h"

namespace {

using Value = std::variant<int64_t, uint64_t, double, std::string, bool>;
// One read of a scanner: its name, the read and the expected value.
struct Read {
    const char* what;
    std::function<Value(TextUnpacker&)> read;
    Value expected;
};

// Variants are equal only if they hold the same alternative, so the read value and the expected
// one are both widened to int64_t. Unsigned reads use uint64_t on both sides for the same reason.
Read I32(int32_t v) { return {"Int32", [](TextUnpacker& u) { return Value(int64_t{u.UnpackInt32()}); }, int64_t{v}}; }
Read I64(int64_t v) { return {"Int64", [](TextUnpacker& u) { return Value(u.UnpackInt64()); }, v}; }
Read U32(uint32_t v) { return {"UInt32", [](TextUnpacker& u) { return Value(uint64_t{u.UnpackUInt32()}); }, uint64_t{v}}; }
Read U64(uint64_t v) { return {"UInt64", [](TextUnpacker& u) { return Value(u.UnpackUInt64()); }, v}; }
// The float is widened and compared exactly, so expected values must be exact in a float, such as
// 1500 or 2.
Read Flt(double v) { return {"Float", [](TextUnpacker& u) { return Value(double{u.UnpackFloat()}); }, v}; }
Read Dbl(double v) { return {"Double", [](TextUnpacker& u) { return Value(u.UnpackDouble()); }, v}; }
Read Str(std::string v) { return {"String", [](TextUnpacker& u) { return Value(u.UnpackString()); }, v}; }
Read StrTo(char16_t d, std::string v) {
    return {"String(d)", [d](TextUnpacker& u) { return Value(u.UnpackString(d)); }, v};
}
Read Empty(bool v) { return {"IsEmpty", [](TextUnpacker& u) { return Value(u.IsEmpty()); }, v}; }
Read Delim(char16_t d, bool v) { return {"IsDelimiter", [d](TextUnpacker& u) { return Value(u.IsDelimiter(d)); }, v}; }
// Not a read: it looks at the position and leaves it alone, so it can stand between any two reads.
Read Pos(int32_t v) { return {"m_pos", [](TextUnpacker& u) { return Value(int64_t{u.m_pos}); }, int64_t{v}}; }

} // namespace

TEST(TextUnpacker, ReadsInOrder) {
    struct Case {
        const char* text;
        std::vector<Read> reads;
    };
    // A number takes its digits and then one more character, whatever it is. One that doesn't fit
    // its type reads as 0 but is still passed over: 99999999999 has 11 digits, so the position
    // becomes 12. A string's leading count is in UTF-8 bytes, while the position counts
    // characters: in "3,éa;x" the é takes two bytes and a one, and the position after the
    // delimiter is 5. A count that ends inside a character takes that character whole.
    const Case cases[] = {
        {"12;34;", {U32(12), U32(34), Empty(true)}},
        {"-5,7", {I32(-5), I32(7), Empty(true)}},
        {"-5,7", {U32(0), U32(5), U32(7)}},  // the '-' is skipped as the delimiter
        {"+7;", {I32(7), Empty(true)}},
        {"+;-;", {I32(0), I32(0)}},
        {"1.5e3;2", {Flt(1500), Flt(2)}},
        {"-2.25E-2;.5;1e;", {Dbl(-0.0225), Dbl(0.5), Dbl(0)}},
        {"99999999999;", {I32(0), Pos(12)}},
        {"4294967295;4294967296;", {U32(4294967295u), U32(0)}},
        {"-9223372036854775808;18446744073709551615", {I64(INT64_MIN), U64(UINT64_MAX)}},
        {"1e999;", {Flt(0)}},
        {"3,éa;x", {Str("éa"), Pos(5), StrTo(u';', "x")}},
        {"4,中文;x", {Str("中文"), Pos(5), StrTo(u';', "x")}},  // 4 bytes end inside 文
        {"6,中文", {Str("中文"), Pos(4)}},                    // no character after: the rest
        {"9,ab", {Str("ab"), Pos(4)}},         // the count runs past the end: the rest
        {"0,ab", {Str(""), Pos(2)}},
        {"a;b", {StrTo(u';', "a"), StrTo(u';', "b"), Empty(true)}},
        {"a;;b", {StrTo(u';', "a"), StrTo(u';', ""), StrTo(u';', "b")}},
        {"5,7", {U32(5), Delim(u',', true), U32(7), Pos(4), Delim(u',', false)}},
        // At the end a number moves one past it; past the end nothing moves.
        {"5", {U32(5), Pos(2), U32(0), Pos(2), StrTo(u';', ""), Str(""), Pos(2)}},
        {"5;", {U32(5), Pos(2), U32(0), Pos(3), StrTo(u';', ""), Pos(3)}},
        {"ab;", {StrTo(u',', "ab;"), Pos(3), StrTo(u',', ""), Pos(3)}},
        {"", {Empty(true), U32(0), Pos(1)}},
    };
    for (const Case& c : cases) {
        TextUnpacker u(c.text);
        for (size_t i = 0; i < c.reads.size(); ++i) {
            SCOPED_TRACE(std::string(c.text) + " read " + std::to_string(i) + " " + c.reads[i].what);
            EXPECT_EQ(c.reads[i].read(u), c.reads[i].expected);
        }
    }
}

TEST(TextUnpacker, NarrowReadsTruncateAndAnchorsStep) {
    // Narrow reads keep the low bits: 65537 - 65536 = 1 and 300 - 256 = 44.
    TextUnpacker u("65537;300;1;0;#x");
    EXPECT_EQ(u.UnpackUInt16(), 1u);
    EXPECT_EQ(u.UnpackByte(), 44u);
    EXPECT_TRUE(u.UnpackBool());
    EXPECT_FALSE(u.UnpackBool());
    // A failed anchor test doesn't move, so # can still be matched next. The four numbers and
    // their delimiters take 14 characters, and matching # moves the position to 15.
    EXPECT_FALSE(u.IsAnchor(u'x'));
    EXPECT_TRUE(u.IsAnchor(u'#'));
    EXPECT_EQ(u.m_pos, 15);
    EXPECT_TRUE(u.IsAnchor(u'x'));
    EXPECT_FALSE(u.IsAnchor(u'x'));
    EXPECT_TRUE(u.IsEmpty());
}
