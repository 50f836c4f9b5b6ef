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

namespace declaredmessagelisttest {

namespace {

// Spelled in two halves, so that this file holds no line of its own.
const std::string kMacro = std::string("DECLARED_") + "MESSAGE_TESTS";
const std::string kTypeList = "netmsg::TypeList<";

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

size_t SkipSpace(const std::string& text, size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// The word at `i` (empty when none); `i` moves past it.
std::string ReadWord(const std::string& text, size_t& i) {
    const size_t start = i;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    return text.substr(start, i - start);
}

bool StartsWord(const std::string& text, size_t at) { return at == 0 || !IsWordChar(text[at - 1]); }

// The names of the `using Name = netmsg::TypeList<...>` declarations of a source text.
std::vector<std::string> DeclaredLists(const std::string& text) {
    std::vector<std::string> names;
    for (size_t at = text.find("using"); at != std::string::npos; at = text.find("using", at + 1)) {
        size_t i = at + 5;
        if (!StartsWord(text, at) || i >= text.size() || !std::isspace(static_cast<unsigned char>(text[i]))) continue;
        i = SkipSpace(text, i);
        const std::string name = ReadWord(text, i);
        i = SkipSpace(text, i);
        if (name.empty() || i >= text.size() || text[i] != '=') continue;
        i = SkipSpace(text, i + 1);
        if (text.compare(i, kTypeList.size(), kTypeList) == 0) names.push_back(name);
    }
    return names;
}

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
        EXPECT_EQ(DeclaredLists(c.text), c.lists) << c.text;
        EXPECT_EQ(TestedLists(c.text), c.lines) << c.text;
    }
}

TEST(DeclaredMessageLists, EveryListOfTheSourcesHasItsCodecTestLine) {
    std::map<std::string, std::string> declared;  // list -> the header declaring it
    for (const auto& [file, text] : Files("src", ".h"))
        for (const std::string& list : DeclaredLists(text)) declared.emplace(list, file);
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
