// docs/messages.md against the message declarations, and what its generator is made of: the
// scan of the sources, which finds every list and declaration, and the walk of a list, which
// gives each message's fields in wire order and the records they hold.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FamilyWalk.h"
#include "MessageLayouts.h"
#include "data/rows/RowFamily.h"

namespace messagesdoctest {

namespace {

using namespace messagelayouts;

// A small family with every kind of field the layouts spell out.
class TestRow : public RowRecord {
#define TESTROW_FIELDS(F) F(Id, uint32)
    ROW_RECORD(TestRow, TESTROW_FIELDS)
};
struct TestPart : NetMessage {
#define TESTPART_FIELDS(F) F(id, u32) F(row, TestRow)
    NET_RECORD(TestPart, TESTPART_FIELDS)
};
struct TestBranch : NetMessage {
#define TESTBRANCH_FIELDS(F) F(kind, u8) F(extra, tail<u32>)
    NET_RECORD_READ_BY_HAND(TestBranch, TESTBRANCH_FIELDS)
};
struct SMsgTestHolder : NetMessage {
#define SMSGTESTHOLDER_FIELDS(F) \
    F(guid, objguid)             \
    F(parts, list<TestPart, u8>) \
    F(branch, TestBranch)        \
    F(token, secret<string>)     \
    F(more, rest<TestPart>)
    NET_MESSAGE(SMsgTestHolder, SMSG_PONG, SMSGTESTHOLDER_FIELDS)
};
struct CMsgTestEmpty : NetMessage {
#define CMSGTESTEMPTY_FIELDS(F)
    NET_MESSAGE(CMsgTestEmpty, CMSG_PING, CMSGTESTEMPTY_FIELDS)
};
using TestMessageTypes = netmsg::TypeList<CMsgTestEmpty, SMsgTestHolder, TestBranch>;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "line N: <file's line> / <generated line>" of the first line where two texts part.
std::string FirstDifference(const std::string& file, const std::string& generated) {
    std::istringstream a(file), b(generated);
    std::string lineA, lineB;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || lineA != lineB)
            return "layouts line " + std::to_string(n) + "\n  docs/messages.md: " + (moreA ? lineA : "(end)") +
                   "\n  generated:        " + (moreB ? lineB : "(end)") + "\n";
    }
}

using Names = std::vector<std::string>;
Names Keys(const std::map<std::string, std::vector<std::string>>& names) {
    Names keys;
    for (const auto& [name, files] : names) keys.push_back(name);
    return keys;
}

} // namespace

TEST(MessagesDoc, AFamilyShowsItsMessagesFieldsRecordsAndHandWrittenReads) {
    SourceIndex index;
    ScanText("using TestMessageTypes = netmsg::TypeList<CMsgTestEmpty, SMsgTestHolder, TestBranch>;\n"
             "NET_RECORD_READ_BY_HAND(TestBranch, TESTBRANCH_FIELDS)",
             "src/test/TestMessages.h", index);
    ScanText("void TestBranch::Read(NetBuffer& buffer) {}", "src/test/TestMessages.cpp", index);
    ScanText("ROW_RECORD(TestRow, TESTROW_FIELDS)", "src/data/rows/TestRows.h", index);
    const std::string layouts = LayoutsMarkdown({MESSAGE_LIST_(TestMessageTypes)}, index);
    const std::string family =
        "### `TestMessageTypes` (src/test/TestMessages.h)\n"
        "\n"
        "| Opcode | `GAME_OPCODE` name | Direction | Message | Fields, in wire order |\n"
        "|---:|---|---|---|---|\n"
        "| 1 | `CMSG_PING` | client request | `CMsgTestEmpty` | no fields |\n"
        "| 2 | `SMSG_PONG` | server message | `SMsgTestHolder` | `guid objguid`, `parts list<TestPart, u8>`, "
        "`branch TestBranch`, `token secret<string>`, `more rest<TestPart>` |\n"
        "\n"
        "Records:\n"
        "\n"
        "- `TestPart` (in `SMsgTestHolder`): `id u32`, `row TestRow`\n"
        "- `TestRow` (in `TestPart`): a table row class, read and written by its row codec (docs/data.md),\n"
        "  declared in src/data/rows/TestRows.h\n"
        "- `TestBranch` (in `SMsgTestHolder`; named by the list): `kind u8`, `extra tail<u32>`; its `Read` is\n"
        "  written by hand and branches on the fields (src/test/TestMessages.cpp)\n";
    EXPECT_EQ(layouts.substr(0, family.size()), family);
    // The named opcodes that the family does not declare follow, in one item per direction
    // (wherever in it the ones looked for fall: new opcodes may be named below them).
    const auto directionLine = [&layouts](const std::string& direction) {
        const std::string head = "\n- " + direction + ": `";
        const size_t start = layouts.find(head);
        if (start == std::string::npos) return std::string();
        return layouts.substr(start, layouts.find("\n- ", start + 1) - start);
    };
    EXPECT_NE(directionLine("client").find("`9 CMSG_MMORPG_LOGIN`,"), std::string::npos);
    EXPECT_NE(directionLine("server").find("`3 SMSG_SYNC_TIME`,"), std::string::npos);
    EXPECT_EQ(layouts.find("`1 CMSG_PING`"), std::string::npos);
}

TEST(MessagesDoc, TheScanFindsDeclarationsOutsideCommentsAcrossLines) {
    struct Case {
        std::string text;
        Names lists, messages, records, reads;
    };
    const Case cases[] = {
        {"using AMessageTypes =\n    netmsg::TypeList<X>;\nusing namespace netmsg;\nmyusing B = netmsg::TypeList<X>;",
         {"AMessageTypes"}, {}, {}, {}},
        {"NET_MESSAGE( CMsgA ,\n    CMSG_A, F)\nNET_MESSAGE_READ_BY_HAND(SMsgB, SMSG_B, F)\nMY_NET_MESSAGE(C, D, F)",
         {}, {"CMsgA", "SMsgB"}, {}, {}},
        {"// NET_MESSAGE(CMsgA, CMSG_A, F)\n/* NET_RECORD(B, F)\n */ NET_RECORD(C, F)", {}, {}, {"C"}, {}},
        {"auto s = \"/*\"; NET_RECORD(D, F) // */", {}, {}, {"D"}, {}},
        // A record whose class gives itself an opcode is a message; one after the class is not its.
        {"struct E : NetMessage { NET_RECORD(E, F) static constexpr GAME_OPCODE kOpcode = X; };", {}, {"E"}, {}, {}},
        {"struct G : NetMessage { NET_RECORD(G, F) };\nstruct H { static constexpr int kOpcode = 1; };",
         {}, {}, {"G"}, {}},
        {"void Outer::Inner::Read(NetBuffer& buffer) {}\nvoid Other::Read(int)", {}, {}, {}, {"Inner"}},
    };
    for (const Case& c : cases) {
        SourceIndex index;
        ScanText(c.text, "src/x.h", index);
        EXPECT_EQ(Keys(index.lists), c.lists) << c.text;
        EXPECT_EQ(Keys(index.messages), c.messages) << c.text;
        EXPECT_EQ(Keys(index.records), c.records) << c.text;
        EXPECT_EQ(Keys(index.reads), c.reads) << c.text;
    }
}

// Every list of src/ is one the tool reads, every message is declared once, and every message
// and record declared in src/ is in the layouts: a message in its module's list, a record there
// or held by a listed message.
TEST(MessagesDoc, EveryListAndDeclarationOfTheSourcesIsInTheLayouts) {
    const SourceIndex index = ScanSources(CLIENT_SOURCE_DIR);
    const std::vector<Family> families = DeclaredFamilies();
    EXPECT_GT(index.lists.size(), 40u) << "the scan reads the sources";

    std::set<std::string> read, messages, records;
    for (const Family& family : families) {
        if (family.header.empty()) read.insert(family.list);
        for (const Entry& e : family.entries) {
            messages.insert(e.name);
            EXPECT_TRUE(!e.readByHand || index.reads.count(e.name)) << e.name << "'s Read is nowhere below src/";
        }
        for (const Record& r : family.records) {
            records.insert(r.name);
            EXPECT_TRUE(!r.readByHand || index.reads.count(r.name)) << r.name << "'s Read is nowhere below src/";
        }
    }
    for (const auto& [list, headers] : index.lists)
        EXPECT_TRUE(read.count(list)) << list << " (" << headers[0]
                                      << ") is not read by tools/messagesdoc: add it to ListedFamilies.cpp";
    for (const std::string& list : read) EXPECT_TRUE(index.lists.count(list)) << list << " is no list of src/";
    for (const auto& [name, headers] : index.messages) {
        EXPECT_TRUE(messages.count(name)) << name << " (" << headers[0]
                                          << ") is in no message type list: add it to its module's list";
        // Two declarations of one message are two classes of one name in the program.
        EXPECT_EQ(headers.size(), 1u) << name << " is declared in " << headers[0] << " and " << headers.back();
    }
    for (const auto& [name, headers] : index.records)
        EXPECT_TRUE(records.count(name) || messages.count(name))
            << name << " (" << headers[0]
            << ") is in no list and no listed message holds it: add it to its module's list, or, when the "
               "codec check cannot sample it, to UnlistedRecordTypes of tools/messagesdoc/ListedFamilies.cpp";
}

TEST(MessagesDoc, DocsFileHoldsTheGeneratedLayouts) {
    const std::string doc = ReadFile(std::string(CLIENT_SOURCE_DIR) + "/docs/messages.md");
    const std::optional<std::string> part = GeneratedPart(doc);
    ASSERT_TRUE(part) << "docs/messages.md lacks the layouts' marker lines";
    const std::string generated = LayoutsMarkdown(DeclaredFamilies(), ScanSources(CLIENT_SOURCE_DIR));
    EXPECT_TRUE(*part == generated) << FirstDifference(*part, generated)
                                    << "run build/tools/messagesdoc/messagesdoc docs/messages.md";
}

} // namespace messagesdoctest
