// The update site's and the persistent folder's small formats: "resversion.html",
// "version.txt" and "RawFile.flag", and the whole-file writer they are stored with.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "platform/PlatformIdentity.h"
#include "platform/Storage.h"
#include "resources/ResourcePath.h"
#include "resources/VersionList.h"
#include "update/GlobalRes.h"
#include "update/RawFileFlag.h"

namespace formatstest {

namespace fs = std::filesystem;
using plaf::WriteWholeFileAtomic;

namespace {

// Thirty-two hex digits that open nearly every record below. ParseResVersion must hand them back
// unchanged in _worldDbMd5.
const std::string kMd5 = "0123456789abcdef0123456789abcdef";

// Takes ints so that a row can mix hex numbers and character literals; the cast keeps the low
// eight bits of each.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Reads in binary mode, so line ends and byte counts come back as stored. A missing file gives an
// empty string, the same as an empty file, so a test that must tell them apart needs another
// check, such as fs::file_size, which throws for a missing path.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class FormatFiles : public ::testing::Test {
protected:
    FormatFiles() {
        // The process id and the test's name keep test processes running side by side out of each
        // other's folders. The folder is cleared first because an earlier run that was cut short
        // may have left files under the same name.
        root = fs::temp_directory_path() / ("uf_formats_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~FormatFiles() override {
        // The error_code overload reports a failed delete without throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

} // namespace

// --- "resversion.html" ---

struct ResVersionCase {
    const char* label;
    std::string text;
    bool ok;
    // Compared only in rows where `ok` is true; the zeros in the failing rows are fillers.
    int32_t size, dbVersion, resVersion, appVersion;
    bool customNone;
};

TEST(ResVersionFormat, ParsesByPosition) {
    // Fields by position: digest, size, database version, resource version, application version,
    // custom name. Blanks, tabs and a carriage return around a number are dropped, so " 2048 "
    // reads as 2048, but anything else left over fails the whole record, as in "35x" or "7.5".
    // 2147483648 is one above the largest int32_t and must fail, not wrap to a negative version.
    const std::vector<ResVersionCase> cases = {
        {"example of the format", kMd5 + ",2048,7,120,35,none", true, 2048, 7, 120, 35, true},
        {"line end after field 6", kMd5 + ",2048,7,120,35,none\r\n", true, 2048, 7, 120, 35, true},
        {"blanks around numbers", kMd5 + ", 2048 ,\t7, 120\r, 35 ,1.2.9", true, 2048, 7, 120, 35, false},
        {"further fields ignored", kMd5 + ",1,0,-1,0,none,extra,7", true, 1, 0, -1, 0, true},
        {"custom name", kMd5 + ",5,1,2,3,2.0 beta\n", true, 5, 1, 2, 3, false},
        {"five fields", kMd5 + ",2048,7,120,35", false, 0, 0, 0, 0, false},
        {"one field", "nothing here", false, 0, 0, 0, 0, false},
        {"empty body", "", false, 0, 0, 0, 0, false},
        {"size not a number", kMd5 + ",big,7,120,35,none", false, 0, 0, 0, 0, false},
        {"version with a fraction", kMd5 + ",2048,7.5,120,35,none", false, 0, 0, 0, 0, false},
        {"empty number", kMd5 + ",2048,,120,35,none", false, 0, 0, 0, 0, false},
        {"number beyond 32 bits", kMd5 + ",2048,7,2147483648,35,none", false, 0, 0, 0, 0, false},
        {"trailing garbage", kMd5 + ",2048,7,120,35x,none", false, 0, 0, 0, 0, false},
    };
    for (const ResVersionCase& c : cases) {
        SCOPED_TRACE(c.label);
        GlobalRes res;
        // Set before parsing so that the failing rows can tell an untouched record from one the
        // parser cleared.
        res._customVersionStr = "kept";
        std::string error;
        EXPECT_EQ(res.ParseResVersion(c.text, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(res._worldDbMd5, kMd5);
            EXPECT_EQ(res._worldDbSize, c.size);
            EXPECT_EQ(res._worldDbVersion, c.dbVersion);
            EXPECT_EQ(res._resVersion, c.resVersion);
            EXPECT_EQ(res._appVersion, c.appVersion);
            EXPECT_EQ(res.IsCustomVersionNone(), c.customNone);
        } else {
            EXPECT_FALSE(error.empty());
            // A malformed record changes nothing already held.
            EXPECT_EQ(res._resVersion, -1);
            // In the "trailing garbage" row the resource version 120 is sound and only the later
            // 35x is bad. Finding -1 in both fields shows that nothing is stored until every
            // number has parsed.
            EXPECT_EQ(res._appVersion, -1);
            EXPECT_EQ(res._customVersionStr, "kept");
        }
    }
}

TEST(ResVersionFormat, FreshRecordAndLogLine) {
    GlobalRes res;
    EXPECT_EQ(res._resVersion, -1);
    EXPECT_EQ(res._appVersion, -1);
    // Each field gets a different value, so two fields swapped in LogLine would change the text.
    res._id = 3;
    res._resName = "main";
    res._resVersion = 120;
    res._resUrl = "http://x/";
    res._dllVersion = 4;
    res._dllName = "logic.dll";
    res._dllSize = 99;
    res._appVersion = 35;
    res._appName = "qir";
    res._appSize = 1000;
    EXPECT_EQ(res.LogLine(), "3 main 120 http://x/ 4 logic.dll 99 35 qir 1000");
}

// --- "version.txt" ---

TEST(VersionListFormat, EdgeCases) {
    struct Case {
        const char* label;
        std::string text;
        std::vector<FileHeadInfo> expected;
    };
    // Members stand in the order of a line's fields: name, digest, size, step, order. `b` has an
    // empty digest, so "CSV/csv.zip,,20,5,30" still counts as five fields.
    const FileHeadInfo a{"Gui/gui.plaf3d", "ab12", 300, 3, 1};
    const FileHeadInfo b{"CSV/csv.zip", "", 20, 5, 30};
    const std::vector<Case> cases = {
        {"five fields, blank and four fields",
         "Gui/gui.plaf3d,ab12,300,3,1\n\nCSV/x.plaf3d,1,2,3\n", {a}},
        {"LF lines", "Gui/gui.plaf3d,ab12,300,3,1\nCSV/csv.zip,,20,5,30\n", {a, b}},
        {"CRLF lines", "Gui/gui.plaf3d,ab12,300,3,1\r\nCSV/csv.zip,,20,5,30\r\n", {a, b}},
        {"no final line end", "Gui/gui.plaf3d,ab12,300,3,1\nCSV/csv.zip,,20,5,30", {a, b}},
        {"bad size reads as 0", "Gui/gui.plaf3d,ab12,many,3,1\n", {{"Gui/gui.plaf3d", "ab12", 0, 3, 1}}},
        {"six fields skipped", "Gui/gui.plaf3d,ab12,300,3,1,9\n", {}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FileHeadInfoMap map;
        ParseVersionFile(c.text, map);
        // The map yields its entries in line order: "Gui/..." is expected ahead of "CSV/...",
        // which sorting by name would turn round.
        std::vector<FileHeadInfo> got(map.begin(), map.end());
        EXPECT_EQ(got, c.expected);
    }
}

// --- "RawFile.flag" ---

TEST(RawFileFlagFormat, EncodesTheEighteenByteExample) {
    // Layout: stamp (4 bytes, low byte first), resource type (4), text length (1 here), the text
    // (5), database version (4), which adds up to 18.
    RawFileFlag flag{0x01020304, 2, "1.0.3", 7};
    EXPECT_EQ(flag.Encode(), Bytes({0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0x00, 0x00, 0x05, '1', '.', '0', '.', '3',
                                    0x07, 0x00, 0x00, 0x00}));
}

TEST(RawFileFlagFormat, DecodesWhatTheLayoutDescribes) {
    // 200-byte text: the count takes two bytes (0xC8 0x01), low group first.
    std::vector<uint8_t> bytes = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xC8, 0x01});
    // 0xC8 gives its low seven bits, 72, and its high bit says that another byte follows; 0x01
    // adds 1 << 7 = 128, so the count is 200.
    bytes.insert(bytes.end(), 200, 'v');
    for (int b : {0x2A, 0x00, 0x00, 0x80}) bytes.push_back(static_cast<uint8_t>(b));
    RawFileFlag flag = RawFileFlag::Decode(bytes);
    EXPECT_EQ(flag.stamp, -1);
    EXPECT_EQ(flag.resType, 1);
    EXPECT_EQ(flag.appVersion, std::string(200, 'v'));
    // The last four bytes have the top bit set and must come back as a negative int32_t, just as
    // four 0xFF bytes give the stamp -1.
    EXPECT_EQ(flag.worldDbVersion, static_cast<int32_t>(0x8000002A));
    // Encoding again must also write the two-byte count, or the 200 characters would not survive
    // the round trip.
    EXPECT_EQ(RawFileFlag::Decode(flag.Encode()).appVersion, flag.appVersion);
}

TEST(RawFileFlagFormat, ShortOrDamagedFilesAreErrors) {
    const std::vector<uint8_t> good = RawFileFlag{1, 2, "1.0.3", 7}.Encode();
    // Tries every proper prefix of the 18 bytes, from the empty one to 17, so a cut inside any
    // field must throw.
    for (size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(RawFileFlag::Decode(std::span(good.data(), length)), RawFileFlagError);
    }
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
    };
    // 0x7F asks for 127 bytes where 6 are left. FF FF FF FF 07 decodes to 2147483647, which would
    // overflow a signed 32-bit sum with the offset. The third row still has its high bit set in
    // the fifth byte, and the last one promises another count byte that never comes.
    const std::vector<Case> cases = {
        {"count beyond the bytes left", Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0x7F, 'a', 'b', 7, 0, 0, 0})},
        {"huge multi-byte count", Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'})},
        {"count longer than five bytes", Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00})},
        {"count ends the file", Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0x85})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_THROW(RawFileFlag::Decode(c.bytes), RawFileFlagError);
    }
}

TEST_F(FormatFiles, FlagWriterReplacesTheWholeFile) {
    // The data folder must be set before ResourcePath is reset and initialised, so that the flag's
    // path is built from this test's own folder.
    plaf::Storage::SetPersistentDataPath(root.string());
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
    plaf::Application::SetVersion("1.0.3", 12);
    std::string path = RawFileFlag::Path();
    ASSERT_EQ(path, ResourcePath::PersistentPath() + "RawFile.flag");
    // The unnamed stream closes at the end of the statement, so all 64 bytes are on disk before
    // the writer runs.
    std::ofstream(path, std::ios::binary) << std::string(64, 'x');  // an older, longer file

    // The arguments are stamp, resource type and database version; the version text "1.0.3" comes
    // from Application::SetVersion above.
    ASSERT_TRUE(RawFileFlag::WriteCurrent(5, 2, 7));
    std::string bytes = ReadAll(path);
    // 4 + 4 + 1 + 5 + 4 = 18. Writing over the old file without cutting it would leave 64.
    ASSERT_EQ(bytes.size(), 18u);
    RawFileFlag flag = RawFileFlag::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(flag.stamp, 5);
    EXPECT_EQ(flag.resType, 2);
    EXPECT_EQ(flag.appVersion, "1.0.3");
    EXPECT_EQ(flag.worldDbVersion, 7);
    // Drops the path state, which would otherwise still name a folder that the fixture's
    // destructor deletes.
    ResourcePath::ResetForTests();
}

// --- whole-file writer ---

TEST_F(FormatFiles, AtomicWriterCreatesFoldersAndLeavesNoTemporaryFile) {
    // Neither "a" nor "b" exists yet, so the writer has to create both levels.
    std::string path = (root / "a/b/file.bin").string();
    std::string error;
    ASSERT_TRUE(WriteWholeFileAtomic(path, std::string(100, 'L'), error)) << error;
    ASSERT_TRUE(WriteWholeFileAtomic(path, std::string("short"), error)) << error;
    EXPECT_EQ(ReadAll(path), "short");
    // Empty content is a valid write: it must leave an empty file, not remove the old one or
    // report an error.
    ASSERT_TRUE(WriteWholeFileAtomic(path, std::string(), error)) << error;
    EXPECT_EQ(fs::file_size(path), 0u);
    // Counts everything beside the target, so a temporary file left there by any of the three
    // writes would make it more than 1.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(root / "a/b")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}

TEST_F(FormatFiles, AtomicWriterFailureKeepsTheOldContent) {
    // The target is a folder that holds a file: the rename fails and nothing is lost.
    fs::create_directories(root / "target");
    std::ofstream(root / "target/inner") << "old";
    std::string error;
    EXPECT_FALSE(WriteWholeFileAtomic((root / "target").string(), std::string("new"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadAll((root / "target/inner").string()), "old");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 1u);  // no temporary file left
    // A folder that cannot be created (a file is in the way).
    std::ofstream(root / "plain") << "x";
    // "plain" is a regular file, so "plain/sub" cannot be made; the writer must answer false and
    // not throw.
    EXPECT_FALSE(WriteWholeFileAtomic((root / "plain/sub/f").string(), std::string("new"), error));
}

} // namespace formatstest
