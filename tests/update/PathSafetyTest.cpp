// The check of every site-provided name before it becomes a path in the persistent folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/Storage.h"
#include "resources/ResourcePath.h"
#include "resources/SafeRelativePath.h"

namespace fs = std::filesystem;

namespace {

// Fixture holding a real folder on disk, because the check follows links and a made-up path could
// not show that.
class PathSafety : public ::testing::Test {
protected:
    // The root sits one level below a per-process folder, so a test can put a sibling folder
    // outside the root that is still removed with the rest.
    PathSafety() {
        root = fs::temp_directory_path() / ("uf_paths_" + std::to_string(::getpid())) / "data";
        fs::remove_all(root.parent_path());
        fs::create_directories(root);
        rootText = root.string() + "/";
    }
    ~PathSafety() override {
        std::error_code ec;
        // The error_code overload does not throw on a file system error, and an exception leaving
        // a destructor would end the whole test run.
        fs::remove_all(root.parent_path(), ec);
        ResourcePath::ResetForTests();
    }
    fs::path root;
    std::string rootText;
};

} // namespace

TEST_F(PathSafety, NamesFromTheSite) {
    struct Case {
        std::string name;
        std::optional<std::string> expected;
    };
    // Accepted names come back normalised: "." parts and empty parts are dropped, so "a//b" gives
    // "a/b". A name with nothing left after that, such as "./", is refused. The name with a zero
    // byte needs its explicit length 3, since a plain literal would stop at the zero and become
    // the acceptable name "a".
    const std::vector<Case> cases = {
        {"Gui/gui.plaf3d", "Gui/gui.plaf3d"},
        {"a/./b", "a/b"},
        {"a//b", "a/b"},
        {"./a", "a"},
        {"dir/", "dir"},
        {"a..b/c...", "a..b/c..."},
        {"../x", std::nullopt},
        {"/abs/x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/../b", std::nullopt},  // no ".." at all, even one that would stay inside
        {"..", std::nullopt},
        {"a\\b", std::nullopt},
        {"..\\x", std::nullopt},
        {"C:x", std::nullopt},
        {"c:/x", std::nullopt},
        {"", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {".", std::nullopt},
        {"./", std::nullopt},
        {"//", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        std::string reason;
        std::optional<std::string> got = SafeRelativePath(c.name, rootText, &reason);
        EXPECT_EQ(got, c.expected);
        // A reason is given exactly when the name is refused, so the string must start empty for
        // each case.
        EXPECT_EQ(reason.empty(), c.expected.has_value());
    }
}

TEST_F(PathSafety, LinksLeadingOutsideAreRefused) {
    fs::create_directories(root.parent_path() / "outside");
    fs::create_directory_symlink(root.parent_path() / "outside", root / "link");
    fs::create_directories(root / "real");
    fs::create_directory_symlink(root / "real", root / "inner");
    std::string reason;
    EXPECT_EQ(SafeRelativePath("link/x.bin", rootText, &reason), std::nullopt);
    EXPECT_NE(reason.find("outside"), std::string::npos);
    // A link that stays inside the root is accepted, and the result keeps the name as given,
    // "inner/x.bin", not the link's target "real/x.bin". The file x.bin need not exist.
    EXPECT_EQ(SafeRelativePath("inner/x.bin", rootText), "inner/x.bin");
}

TEST_F(PathSafety, FullPathIsUnderThePersistentFolder) {
    plaf::Storage::SetPersistentDataPath(root.string());
    ResourcePath::ResetForTests();
    ResourcePath::InitPersistentPath();
    const std::string& persistent = ResourcePath::PersistentPath();
    // The expected value is a plain concatenation, so it relies on PersistentPath() ending in "/".
    EXPECT_EQ(SafePersistentPath("CSV//csv.zip"), persistent + "CSV/csv.zip");
    EXPECT_EQ(SafePersistentPath("../../etc/passwd"), std::nullopt);
    EXPECT_EQ(SafeRelativePath("a/./b"), "a/b");
}
