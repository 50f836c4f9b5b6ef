// Every message type list declared in a header of src/ is named by one DECLARED_MESSAGE_TESTS
// line of tests/ (DeclaredMessageTest.h), so that adding a message to its list is what gets it
// tested; no message family numbers two lines. The scan reads the sources as text.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SourceScan.h"

namespace declaredmessagelisttest {

namespace {

// Spelled in two halves, so that this file holds no line of its own.
const std::string kMacro = std::string("DECLARED_") + "MESSAGE_TESTS";

using sourcescan::ReadWord;
using sourcescan::SkipSpace;
using sourcescan::StartsWord;

// The (family, list) pairs of the codec test lines of a test source text.
std::vector<std::pair<std::string, std::string>> TestedLists(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (size_t at = text.find(kMacro); at != std::string::npos; at = text.find(kMacro, at + 1)) {
        size_t i = SkipSpace(text, at + kMacro.size());
        if (!StartsWord(text, at) || i >= text.size() || text[i] != '(') continue;
        i = SkipSpace(text, i + 1);
        const std::string family = ReadWord(text, i);
        i = SkipSpace(text, i);
        if (family.empty() || i >= text.size() || text[i] != ',') continue;
        i = SkipSpace(text, i + 1);
        const std::string list = ReadWord(text, i);
        i = SkipSpace(text, i);
        if (!list.empty() && i < text.size() && text[i] == ')') lines.emplace_back(family, list);
    }
    return lines;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file below `root` with that extension, relative to the source folder.
std::vector<std::pair<std::string, std::string>> Files(const std::string& root, const std::string& extension) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::filesystem::path source(CLIENT_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / root))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.emplace_back(std::filesystem::relative(entry.path(), source).string(), ReadFile(entry.path()));
    return files;
}

} // namespace

TEST(DeclaredMessageLists, TheScanFindsListsAndTestLinesAcrossLinesAndSpaces) {
    using Lines = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string text;
        std::vector<std::string> lists;
        Lines lines;
    };
    const Case cases[] = {
        {"using AMessageTypes = netmsg::TypeList<X, Y>;", {"AMessageTypes"}, {}},
        {"using BMessageTypes =\n    netmsg::TypeList<X>;\nusing C=netmsg::TypeList<>;", {"BMessageTypes", "C"}, {}},
        {"using namespace netmsg;\nusing D = std::vector<int>;\nmyusing E = netmsg::TypeList<X>;", {}, {}},
        {kMacro + "(Item, ItemMessageTypes)", {}, {{"Item", "ItemMessageTypes"}}},
        {"  " + kMacro + " ( Chat ,\n    ChatMessageTypes )\n", {}, {{"Chat", "ChatMessageTypes"}}},
        {"MY_" + kMacro + "(A, B)\n" + kMacro + "(A)\n#define " + kMacro, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sourcescan::TypeListNames(c.text), c.lists) << c.text;
        EXPECT_EQ(TestedLists(c.text), c.lines) << c.text;
    }
}

TEST(DeclaredMessageLists, EveryListOfTheSourcesHasItsCodecTestLine) {
    std::map<std::string, std::string> declared;  // list -> the header declaring it
    for (const auto& [file, text] : Files("src", ".h"))
        for (const std::string& list : sourcescan::TypeListNames(text)) declared.emplace(list, file);
    EXPECT_GT(declared.size(), 40u) << "the scan reads the sources";

    std::map<std::string, std::string> tested;      // list -> the test file naming it
    std::map<std::string, std::string> familyLine;  // family -> the test file using it
    for (const auto& [file, text] : Files("tests", ".cpp")) {
        for (const auto& [family, list] : TestedLists(text)) {
            tested.emplace(list, file);
            auto [used, fresh] = familyLine.emplace(family, file);
            EXPECT_TRUE(fresh) << "the family " << family << " numbers the tests of " << used->second << " and " << file;
        }
    }
    for (const auto& [list, header] : declared)
        EXPECT_TRUE(tested.count(list)) << list << " (" << header << ") has no " << kMacro << " line in tests/";
}

} // namespace declaredmessagelisttest
