// The installed client given system messages (58) whose texts hold a NUL byte and a terminal
// escape, in the two reports such a text can cost: the message's own when its typed
// placeholders do not format with the arguments it carries (the text as the log writes it),
// and the timed prompt box's when its text does not format with the box's count-down (the text
// quoted in a report). Each is one whole line: NUL and ESC written as \x00 and \x1b, the
// closing quote and the reason kept. The client still answers a probe after them.
#include <algorithm>
#include <string>
#include <vector>

#include "host/InstalledClient.h"

namespace hosttest {
namespace {

using nlohmann::json;

constexpr uint64_t kProbeSn = 4343;
constexpr uint32_t kTimedBox = 0x2;  // the system message's flag for the timed prompt box

// "Ann", a NUL, " sees ", then the escape that turns a terminal's text red.
const std::string kServerText = std::string("Ann\0 sees ", 10) + "\x1b[31m";
const std::string kLoggedText = "Ann\\x00 sees \\x1b[31m";

json SystemMessage(uint32_t flags, const std::string& text, bool withArgument) {
    json fields = json::array({json::array({"u32", 0}), json::array({"u32", flags}), json::array({"string", text})});
    if (withArgument) fields.push_back(json::array({"u8", 1}));
    return {{"step", "send"}, {"opcode", 58}, {"fields", fields}};
}

class InstalledServerTextTest : public InstalledClient {};

TEST_F(InstalledServerTextTest, ASystemMessageTextWithANulAndAnEscapeIsReportedOnOneWholeLine) {
    struct Case {
        json message;
        plaf::LogLevel level;
        std::string line;  // the whole report
    };
    const std::vector<Case> cases = {
        {SystemMessage(0, kServerText + "{0(q)}", true), plaf::LogLevel::Error,
         "system message \"" + kLoggedText + "{0(q)}\" does not format: unknown placeholder type in \"" + kLoggedText +
             "{0(q)}\""},
        {SystemMessage(kTimedBox, kServerText + "{1}", false), plaf::LogLevel::Warning,
         "prompt box text \"" + kLoggedText +
             "{1}\": Index (zero based) must be greater than or equal to zero and less than the size of the argument list."},
    };
    json steps = json::array();
    for (const Case& c : cases) steps.push_back(c.message);
    steps.push_back(Probe(kProbeSn));
    ASSERT_NO_FATAL_FAILURE(Start(InTheWorldThen(steps)));
    ASSERT_NO_FATAL_FAILURE(EnterWorld());

    // The first report comes as the message is handled, the second with the box's first
    // count-down frame; the probe went out right after the messages.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("system message \""); }, 30)) << LogText();
    EXPECT_TRUE(PumpUntil([&] { return Answered(kProbeSn); })) << "no answer to the light-skill query\n" << LogText();
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("prompt box text \""); }, 5)) << LogText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string lead = c.line.substr(0, c.line.find('"'));
        std::vector<std::string> reports;
        for (const plaf::LogEntry& entry : log.Entries())
            if (entry.level == c.level && entry.text.rfind(lead, 0) == 0) reports.push_back(entry.text);
        ASSERT_EQ(reports.size(), 1u) << LogText();
        EXPECT_EQ(reports[0], c.line);
        EXPECT_TRUE(std::none_of(reports[0].begin(), reports[0].end(), [](unsigned char b) { return b < 0x20 || b == 0x7F; }));
    }
}

} // namespace
} // namespace hosttest
