// Server text templates filled from packet bytes: each placeholder type, index order, repeats,
// the mark-up stripped from string values, and the refusals.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "net/FormatArgs.h"

namespace {

// One template with the values its packet holds. The refusal cases leave expected null, as only
// the exception counts there.
struct Case {
    const char* format;
    std::function<void(NetBuffer&)> write;
    const char* expected;
};

TEST(FormatArgsTest, FillsTypedPlaceholdersInIndexOrder) {
    // The hooks are reached by reference and outlive the test, so they are set before formatting
    // and cleared at the end.
    auto& hooks = FormatArgsHooks::Get();
    hooks.Text = [](uint64_t id) { return "text" + std::to_string(id); };
    hooks.TypedText = [](int32_t type, uint32_t id) { return "type" + std::to_string(type) + ":" + std::to_string(id); };
    // Values are read from the packet by index, not by place in the text: "{1:u8} before {0:s}"
    // reads the string first, and the second {1:u8} reuses the value. ls takes a type and then an
    // id, and pos_f shows ten times its float, 12.5 as 125. Mark-up is stripped from the string
    // value while the template's own stays, and {0} or {0:D2} is copied unchanged without reading
    // anything.
    const std::vector<Case> cases = {
        {"{0:u8} {1:s8} {2:u16} {3:s16}",
         [](NetBuffer& b) { b.Write(uint8_t{200}); b.Write(int8_t{-3}); b.Write(uint16_t{60000}); b.Write(int16_t{-7}); },
         "200 -3 60000 -7"},
        {"{0:u32}/{1:s32}/{2:u64}/{3:s64}",
         [](NetBuffer& b) { b.Write(uint32_t{4000000000u}); b.Write(int32_t{-5}); b.Write(uint64_t{1} << 40); b.Write(int64_t{-9}); },
         "4000000000/-5/1099511627776/-9"},
        {"{0:f32} {1:f64} {2:pos_f}", [](NetBuffer& b) { b.Write(1.5f); b.Write(0.25); b.Write(12.5f); }, "1.5 0.25 125"},
        {"{0:ns} {1:ns64} {2:ls}",
         [](NetBuffer& b) { b.Write(uint32_t{7}); b.Write(uint64_t{8}); b.Write(int32_t{2}); b.Write(uint32_t{9}); },
         "text7 text8 type2:9"},
        {"{1:u8} before {0:s}, {1:u8} again", [](NetBuffer& b) { b.Write("first"); b.Write(uint8_t{2}); },
         "2 before first, 2 again"},
        {"[ff0000]{0:s}[-] wins", [](NetBuffer& b) { b.Write("[url=ui:x]name[/url]"); }, "[ff0000]name[-] wins"},
        {"plain {0} and {0:D2} stay", [](NetBuffer&) {}, "plain {0} and {0:D2} stay"},
    };
    for (const Case& c : cases) {
        NetBuffer b;
        c.write(b);
        EXPECT_EQ(FormatArgs::NetPacket_Format(c.format, b), c.expected) << c.format;
        // Nothing may be left over, which also shows that a repeated placeholder reads its value
        // once.
        EXPECT_TRUE(b.IsReadableEmpty()) << c.format;
    }
    hooks.Clear();
}

TEST(FormatArgsTest, RefusesMissingValuesAndMalformedTemplates) {
    // The first two lack bytes for their value. The next two have enough, but the brace is not
    // closed or the index is not a number. The last has four bytes for its three and is refused
    // because index 0 is given two types.
    const std::vector<Case> cases = {
        {"{0:u32}", [](NetBuffer& b) { b.Write(uint16_t{1}); }, nullptr},
        {"{0:s}", [](NetBuffer&) {}, nullptr},
        {"{0:u8", [](NetBuffer& b) { b.Write(uint8_t{1}); }, nullptr},
        {"{x:u8}", [](NetBuffer& b) { b.Write(uint8_t{1}); }, nullptr},
        {"{0:u8} {0:u16}", [](NetBuffer& b) { b.Write(uint32_t{1}); }, nullptr},
    };
    for (const Case& c : cases) {
        NetBuffer b;
        c.write(b);
        EXPECT_THROW(FormatArgs::NetPacket_Format(c.format, b), NetFormatError) << c.format;
    }
}

// The spelling "{index(type)}" of the server's texts, beside the older "{index:type}".
TEST(FormatArgsTest, ParenthesisedPlaceholdersFillAndRefuseLikeTheOthers) {
    auto& hooks = FormatArgsHooks::Get();
    // Id 8 has no text here, so {1(ns64)} below is filled with an empty string and gives "[]"
    // instead of an error.
    hooks.Text = [](uint64_t id) { return id == 7 ? std::string("seven") : std::string(); };
    hooks.TypedText = [](int32_t type, uint32_t id) { return "type" + std::to_string(type) + ":" + std::to_string(id); };
    const std::vector<Case> cases = {
        {"{0(u8)} {1(s8)} {2(u16)} {3(s16)} {4(u32)} {5(s32)} {6(u64)} {7(s64)}",
         [](NetBuffer& b) {
             b.Write(uint8_t{1}); b.Write(int8_t{-2}); b.Write(uint16_t{3}); b.Write(int16_t{-4});
             b.Write(uint32_t{5}); b.Write(int32_t{-6}); b.Write(uint64_t{7}); b.Write(int64_t{-8});
         },
         "1 -2 3 -4 5 -6 7 -8"},
        {"{0(f32)} {1(f64)} {2(pos_f)} {3(s)}", [](NetBuffer& b) { b.Write(0.5f); b.Write(2.25); b.Write(1.5f); b.Write("Ann"); },
         "0.5 2.25 15 Ann"},
        {"[{0(ns)}][{1(ns64)}][{2(ls)}]", [](NetBuffer& b) { b.Write(uint32_t{7}); b.Write(uint64_t{8}); b.Write(int32_t{3}); b.Write(uint32_t{4}); },
         "[seven][][type3:4]"},
        {"{1(u8)} after {0(u16)}", [](NetBuffer& b) { b.Write(uint16_t{300}); b.Write(uint8_t{9}); }, "9 after 300"},
        {"no placeholders {0} here", [](NetBuffer&) {}, "no placeholders {0} here"},
    };
    for (const Case& c : cases) {
        NetBuffer b;
        c.write(b);
        EXPECT_EQ(FormatArgs::NetPacket_Format(c.format, b), c.expected) << c.format;
        EXPECT_TRUE(b.IsReadableEmpty()) << c.format;
    }
    // I18N_StrID gives the same texts as the ns placeholders, through the Text hook set above.
    EXPECT_EQ(FormatArgs::I18N_StrID(7), "seven");
    EXPECT_EQ(FormatArgs::I18N_StrID(8), "");
    // Two bytes are enough for a u8, so those templates fail by their form alone: an unclosed
    // parenthesis or brace, or text after the parenthesis. Others name an unknown type or none.
    // "{0(u32)}" is well formed and fails because it needs four bytes.
    for (const char* bad : {"{0(u33)}", "{0(u8}", "{0(u8)", "{0()}", "{0(u8)x}", "{0(u32)}"}) {
        NetBuffer b;
        b.Write(uint16_t{1});
        EXPECT_THROW(FormatArgs::NetPacket_Format(bad, b), NetFormatError) << bad;
    }
    hooks.Clear();
}

} // namespace
