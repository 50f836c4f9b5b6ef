/*
 * Tests zip writing and extraction against a separate Python script, which reads the archives
 * written here and writes the ones extracted here. Peer runs the script, PeerList turns its JSON
 * listing into pairs of name and text, and Tree captures an extracted folder so that one
 * comparison covers all of it. The tests work in folders from fixtures::TempDir.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/Fixtures.h"
#include "data/ZipHelper.h"

namespace ziphelpertest {

namespace fs = std::filesystem;

namespace {

// The arguments go through the shell, so callers put quotes round paths and values with spaces.
// ASSERT_EQ leaves only this function; the calling test goes on after a failure.
void Peer(const std::string& args) {
    std::string cmd = "/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_zip.py " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight away.
    std::ofstream(path, std::ios::binary) << text;
}

std::string Text(const fs::path& path) { return fixtures::ReadText(path.string()); }

// The archive's entries as the peer reads them, name -> text, in archive order.
std::vector<std::pair<std::string, std::string>> PeerList(const std::string& zip) {
    std::string out = zip + ".json";
    Peer("list --in '" + zip + "' --out '" + out + "'");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& e : nlohmann::json::parse(Text(out))) {
        // A checksum mismatch fails the test without stopping the loop, so the remaining entries
        // are still returned.
        EXPECT_TRUE(e["crc_ok"].get<bool>()) << e["name"];
        entries.emplace_back(e["name"].get<std::string>(), e["text"].get<std::string>());
    }
    return entries;
}

// Everything below `dir`, as relative path -> text ("<dir>" for directories).
std::map<std::string, std::string> Tree(const fs::path& dir) {
    // A directory walk has no fixed order; the sorted map makes the result comparable.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string rel = fs::relative(e.path(), dir).generic_string();
        // The link test has to come first, because is_directory follows links and would report a
        // link to a folder as a folder.
        out[rel] = e.is_symlink() ? "<link>" : e.is_directory() ? "<dir>" : Text(e.path());
    }
    return out;
}

} // namespace

TEST(ZipHelper, ZipFileNamesTheEntryByArgumentOrByLastComponent) {
    fs::path dir = fixtures::TempDir();
    std::string big(10000, 'x');
    // Every seventh byte becomes a letter, for example 'h' at index 7 and 'c' at index 28, so the
    // text is repetitive but not uniform.
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    WriteText(dir / "a/b/c.txt", big);

    // This form stores the entry under the given name whatever the source path is; the shorter
    // form below keeps only c.txt of a/b/c.txt.
    ZipHelper::ZipFile((dir / "a/b/c.txt").string(), "x/y.txt", (dir / "four.zip").string(), 9);
    EXPECT_EQ(PeerList((dir / "four.zip").string()), (std::vector<std::pair<std::string, std::string>>{{"x/y.txt", big}}));

    ZipHelper::ZipFile((dir / "a/b/c.txt").string(), (dir / "two.zip").string());
    EXPECT_EQ(PeerList((dir / "two.zip").string()), (std::vector<std::pair<std::string, std::string>>{{"c.txt", big}}));
}

TEST(ZipHelper, ZipFileOfAMissingSourceRaisesBeforeCreatingTheArchive) {
    fs::path dir = fixtures::TempDir();
    std::string missing = (dir / "nope.txt").string();
    // Both forms must raise the same error, with the path as it was passed in.
    for (int form = 0; form < 2; ++form) {
        try {
            if (form == 0) ZipHelper::ZipFile(missing, "n.txt", (dir / "z.zip").string(), 5);
            else ZipHelper::ZipFile(missing, (dir / "z.zip").string());
            ADD_FAILURE() << "no error";
        } catch (const FileNotFoundError& e) {
            EXPECT_EQ(std::string(e.what()), "file not exist: " + missing);
        }
        EXPECT_FALSE(fs::exists(dir / "z.zip"));
    }
}

TEST(ZipHelper, ZipFileDirectoryHoldsFileEntriesOnly) {
    fs::path dir = fixtures::TempDir();
    WriteText(dir / "src/f1", "one");
    WriteText(dir / "src/d/f2", "two");
    fs::create_directories(dir / "src/empty");
    ZipHelper::ZipFileDirectory((dir / "src").string(), (dir / "tree.zip").string());
    auto entries = PeerList((dir / "tree.zip").string());
    std::map<std::string, std::string> got(entries.begin(), entries.end());
    // Counted on the list, since the map would hide an entry stored twice.
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(got, (std::map<std::string, std::string>{{"f1", "one"}, {"d/f2", "two"}}));

    // A missing directory raises; the archive exists and holds no entry.
    EXPECT_THROW(ZipHelper::ZipFileDirectory((dir / "none").string(), (dir / "empty.zip").string()),
                 fs::filesystem_error);
    EXPECT_TRUE(PeerList((dir / "empty.zip").string()).empty());
}

TEST(ZipHelper, UnZipKeepsOrReplacesExistingFiles) {
    fs::path dir = fixtures::TempDir();
    std::string zip = (dir / "in.zip").string();
    Peer("write --out '" + zip + "' keep.txt=new d/=  d/other.txt=other");
    // Without overwriting, the existing keep.txt is skipped silently and the entries after it are
    // still extracted.
    for (bool overWrite : {false, true}) {
        SCOPED_TRACE(overWrite);
        fs::path target = dir / (overWrite ? "over" : "keep");
        WriteText(target / "keep.txt", "old");
        ZipHelper::UnZip(zip, target.string(), "", overWrite);
        EXPECT_EQ(Tree(target), (std::map<std::string, std::string>{
                                    {"keep.txt", overWrite ? "new" : "old"}, {"d", "<dir>"}, {"d/other.txt", "other"}}));
    }
}

TEST(ZipHelper, UnZipNeverWritesOutsideTheTarget) {
    fs::path dir = fixtures::TempDir();
    std::string zip = (dir / "evil.zip").string();
    fs::path abs = dir / "abs.txt";
    // The names climb out of the target, are absolute, or run through links planted below.
    // ok/../ok.txt also contains two dots but resolves to a place inside the target, so it must be
    // extracted.
    Peer("write --out '" + zip + "' ../up.txt=up '" + abs.string() + "=abs' a/../../up2.txt=up2 ok/../ok.txt=ok " +
         "link/in.txt=through linked.txt=over");
    fs::path target = dir / "t" / "target";
    fs::create_directories(target);
    // A directory link and a file link planted in the target, both pointing outside.
    fs::create_directories(dir / "outside");
    // The links have to exist before extraction: if they were followed, link/in.txt would land in
    // outside and linked.txt would overwrite victim.txt.
    fs::create_directory_symlink(dir / "outside", target / "link");
    WriteText(dir / "victim.txt", "victim");
    fs::create_symlink(dir / "victim.txt", target / "linked.txt");

    // The call returns normally, so an entry that is refused does not stop the ones after it.
    // Overwriting is on, or linked.txt would count as already present.
    ZipHelper::UnZip(zip, target.string(), "", true);
    EXPECT_FALSE(fs::exists(dir / "t" / "up.txt"));
    EXPECT_FALSE(fs::exists(dir / "up2.txt"));
    EXPECT_FALSE(fs::exists(abs));
    EXPECT_TRUE(fs::is_empty(dir / "outside"));
    EXPECT_EQ(Text(dir / "victim.txt"), "victim");
    // The link itself is replaced by a regular file, which is why victim.txt keeps its text.
    EXPECT_FALSE(fs::is_symlink(target / "linked.txt"));
    EXPECT_EQ(Text(target / "linked.txt"), "over");
    EXPECT_EQ(Text(target / "ok.txt"), "ok");
}

TEST(ZipHelper, UnZipBytesAndTheCurrentDirectory) {
    fs::path dir = fixtures::TempDir();
    std::string zip = (dir / "m.zip").string();
    Peer("write --out '" + zip + "' a.txt=alpha b/c.txt=gamma");
    auto bytes = fixtures::ReadFile(zip);
    ZipHelper::UnZipBytes(bytes, (dir / "mem").string(), "", false);
    EXPECT_EQ(Tree(dir / "mem"), (std::map<std::string, std::string>{{"a.txt", "alpha"}, {"b", "<dir>"}, {"b/c.txt", "gamma"}}));

    fs::path cwd = fs::current_path();
    fs::create_directories(dir / "cwd");
    // An empty target stands for the current directory. That is state of the whole process, so it
    // is set back before the result is checked.
    fs::current_path(dir / "cwd");
    ZipHelper::UnZip(zip, "", "", false);
    fs::current_path(cwd);
    EXPECT_EQ(Text(dir / "cwd/b/c.txt"), "gamma");

    // A zip archive keeps its directory of entries at the end, so the first half alone cannot be
    // opened.
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    EXPECT_THROW(ZipHelper::UnZipBytes(damaged, (dir / "bad").string(), "", false), ZipHelperError);
}

TEST(ZipHelper, PasswordProtectedEntries) {
    fs::path dir = fixtures::TempDir();
    std::string zip = (dir / "pw.zip").string();
    std::string secret = std::string(3000, 's') + "the secret";
    // open.txt, marked with a plus sign, comes out under the wrong password too; only secret.txt
    // depends on the right one.
    Peer("encrypted --out '" + zip + "' --password s3cret +open.txt='plain text' 'secret.txt=" + secret + "'");

    ZipHelper::UnZip(zip, (dir / "right").string(), "s3cret", false);
    EXPECT_EQ(Text(dir / "right/open.txt"), "plain text");
    EXPECT_EQ(Text(dir / "right/secret.txt"), secret);

    EXPECT_THROW(ZipHelper::UnZip(zip, (dir / "wrong").string(), "guess", false), ZipHelperError);
    // The error undoes nothing: an entry extracted before the failing one stays on disk.
    EXPECT_EQ(Text(dir / "wrong/open.txt"), "plain text");
}

} // namespace ziphelpertest
