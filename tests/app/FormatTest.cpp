/*
 * Formats values through StringBuilderManager and compares the exact text that comes out. One
 * table drives single arguments through FormatArgs, while Format covers several placeholders,
 * padding and brace escapes. Malformed text takes one of two paths: Format throws FormatError, and
 * FormatArgsOrKeep returns the text untouched and logs a warning. The last part borrows builders
 * from a manager and checks by pointer which one the pool hands out.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/StringBuilderManager.h"
#include "platform/Log.h"

namespace {

struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

TEST(Format, SpecifiersOfOneArgument) {
    // Rounding follows the short decimal digits, not the exact binary value: 2.675 is stored
    // slightly below 2.675, yet F2 gives 2.68. It also comes before grouping and the sign, so
    // 999.96 with N1 carries into 1,000.0 and -0.04 with F1 loses its minus.
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", "text", "text"},
        {"{0}", static_cast<const char*>(nullptr), ""},
        {"{0}", 'x', "x"},
        // general doubles: shortest text, at most 15 significant digits
        {"{0}", 1.5, "1.5"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 100.0, "100"},
        {"{0}", -0.25, "-0.25"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0}", 1.0 / 3.0, "0.333333333333333"},
        // floats: at most 7 significant digits, from the float's own shortest digits
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 12345678.0f, "1.234568E+07"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        // D: zero padding after the sign
        {"{0:D2}", 5, "05"},
        {"{0:D2}", 123, "123"},
        {"{0:D3}", -5, "-005"},
        {"{0:d}", 0, "0"},
        // custom zero patterns
        {"{0:00}", 7, "07"},
        {"{0:0000}", 42, "0042"},
        {"{0:00}", -3, "-03"},
        {"{0:0}", 2.5, "3"},
        {"{0:0.0}", 12.34, "12.3"},
        {"{0:#0.00}", 1.5, "1.50"},
        {"{0:#}", 0, ""},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:0%}", 0.25, "25%"},
        // N: thousands separator
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", 1234.5, "1,234.50"},
        {"{0:N0}", -999, "-999"},
        {"{0:N1}", 999.96, "1,000.0"},
        // F / f: fixed, half away from zero
        {"{0:f1}", 2.25, "2.3"},
        {"{0:F1}", -2.25, "-2.3"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F2}", 3, "3.00"},
        {"{0:f0}", 0.5, "1"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:F2}", 0.005, "0.01"},
        {"{0:F1}", 0.1f, "0.1"},
        // P: invariant percent
        {"{0:P2}", 0.5, "50.00 %"},
        {"{0:P0}", 1.0f / 3.0f, "33 %"},
        // G with a precision
        {"{0:G2}", 12345, "1.2E+04"},
        {"{0:G2}", 1.25, "1.3"},
        {"{0:G}", 2.5, "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(StringBuilderManager::FormatArgs(c.format, {c.arg}), c.expected);
    }
}

TEST(Format, PlaceholdersAlignmentAndEscapes) {
    EXPECT_EQ(StringBuilderManager::Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(StringBuilderManager::Format("{1}{0}{1}", "a", "b"), "bab");
    // Argument 0 goes unused without an error. A positive width pads on the left, so 42 gets three
    // spaces; a negative width pads on the right.
    EXPECT_EQ(StringBuilderManager::Format("[{1,5}]", 0, 42), "[   42]");
    EXPECT_EQ(StringBuilderManager::Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(StringBuilderManager::Format("[{0,6:F1}]", 2.25), "[   2.3]");
    // Two UTF-8 bytes form one character here, so width 3 leaves two spaces; counting bytes would
    // leave one.
    EXPECT_EQ(StringBuilderManager::Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");  // width counts characters
    EXPECT_EQ(StringBuilderManager::Format("[{0,2}]", "long"), "[long]");
    // Doubled braces are literal: the outer pairs become single braces and the {0} between them is
    // replaced.
    EXPECT_EQ(StringBuilderManager::Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(StringBuilderManager::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(StringBuilderManager::Format("SessionHandleUnhandle Opcode[{0}].", 881u),
              "SessionHandleUnhandle Opcode[881].");
}

TEST(Format, MalformedFormatsAndMissingArgumentsThrow) {
    for (const char* bad : {"{0", "{x}", "}", "{}", "{0,}", "{0,x}", "{0:D2", "a { b", "{0{1}}", "{-1}",
                            "{99999999999}"}) {
        SCOPED_TRACE(bad);
        // Two arguments are supplied so that indexes 0 and 1 exist and a text such as "{0" fails
        // for its shape, not for a missing argument.
        EXPECT_THROW(StringBuilderManager::Format(bad, 1, 2), FormatError);
    }
    EXPECT_THROW(StringBuilderManager::Format("{2}", 1, 2), FormatError);
    EXPECT_THROW(StringBuilderManager::Format("{0}"), FormatError);
    EXPECT_THROW(StringBuilderManager::Format("{0:D2}", 1.5), FormatError);  // D is for integers
    EXPECT_THROW(StringBuilderManager::Format("{0:Q}", 1), FormatError);
    // EXPECT_THROW does not check the message, so the exception is caught by hand; FAIL covers the
    // case where nothing is thrown.
    try {
        StringBuilderManager::Format("{0");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "Input string was not in a correct format.");
    }
}

// A malformed text (a server's, a table's) is kept as it stands and reported on one line.
TEST(Format, AKeptMalformedTextIsReportedOnOneLine) {
    plaf::LogCapture log;
    EXPECT_EQ(StringBuilderManager::FormatArgsOrKeep("Left {0\r\nbye", {7}, "prompt box text"), "Left {0\r\nbye");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, plaf::LogLevel::Warning);
    // The returned text keeps its raw line breaks, while the log entry escapes them and starts
    // with the caller's label.
    EXPECT_EQ(entries[0].text,
              "prompt box text \"Left {0\\r\\nbye\": Input string was not in a correct format.");
}

TEST(Format, ConcatAndPooledBuilders) {
    EXPECT_EQ(StringBuilderManager::Concat("a", "b"), "ab");
    EXPECT_EQ(StringBuilderManager::Concat("a", "b", "c", "d", "e"), "abcde");

    StringBuilderManager manager;
    std::string* first = manager.GetBuilder();
    *first += "hello";
    std::string* second = manager.GetBuilder();
    // Both builders are out at once, so they must differ, or one user would write into the other's
    // text.
    EXPECT_NE(first, second);
    EXPECT_EQ(manager.FreeBuilder(first), "hello");
    std::string* again = manager.GetBuilder();
    EXPECT_EQ(again, first);  // reused, and cleared
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(manager.FreeBuilder(nullptr), "");
    manager.FreeBuilder(again);
    manager.FreeBuilder(again);  // a second free does not pool it twice
    // Had the double free stored the builder twice, these two calls would return the same pointer.
    EXPECT_NE(manager.GetBuilder(), manager.GetBuilder());
}

} // namespace
