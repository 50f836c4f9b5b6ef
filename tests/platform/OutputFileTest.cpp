/*
 * Checks the writing, appending and renaming of files against real files and symbolic links on
 * disk. Each test works in its own randomly named folder under the system's temporary directory
 * and removes it at the end. Content is read back by path after the writer is closed, so the
 * checks see what reached the file and not what the writer believes. Operations report failure
 * through an error code, which is why success is written as EXPECT_FALSE.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/OutputFile.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string, just
// like an empty file.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The span only borrows the text's memory. Bytes("new") works because the temporary string lives
// until the end of the full expression, so the span must not be kept beyond the call it is passed
// to.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

// A link at the path is written through only when the caller allows it.
TEST(OutputFile, LinkPolicyDecidesWhetherALinkIsFollowed) {
    fs::path dir = fs::temp_directory_path() / ("outputfile_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes it
    // before the link is made.
    std::ofstream(dir / "victim.txt") << "kept";
    fs::create_symlink(dir / "victim.txt", dir / "link.txt");

    std::error_code ec;
    plaf::OutputFile refused = plaf::OutputFile::Create((dir / "link.txt").string(), plaf::LinkPolicy::Refuse, ec);
    EXPECT_FALSE(refused.IsOpen());
    // This is POSIX ELOOP, the error a no-follow open gives when the last part of the path is a
    // link.
    EXPECT_EQ(ec, std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(Text(dir / "victim.txt"), "kept");

    plaf::OutputFile followed = plaf::OutputFile::Create((dir / "link.txt").string(), plaf::LinkPolicy::Follow, ec);
    ASSERT_TRUE(followed.IsOpen()) << ec.message();
    EXPECT_FALSE(followed.Write(Bytes("new")));
    EXPECT_FALSE(followed.Sync());
    EXPECT_FALSE(followed.Close());
    // The old text is one byte longer than the new one, so a file opened without being emptied
    // would read "newt" here.
    EXPECT_EQ(Text(dir / "victim.txt"), "new");

    // A rename replaces the target in one step.
    std::ofstream(dir / "next.txt") << "next";
    EXPECT_FALSE(plaf::RenameFile((dir / "next.txt").string(), (dir / "victim.txt").string()));
    EXPECT_EQ(Text(dir / "victim.txt"), "next");
    EXPECT_EQ(plaf::RenameFile((dir / "gone.txt").string(), (dir / "x.txt").string()), std::errc::no_such_file_or_directory);
    fs::remove_all(dir);
}

// An append keeps what the file holds, reports its length and empties it on demand; a
// rename that refuses links leaves a link where it is.
TEST(OutputFile, AppendKeepsTheBytesAndARefusingRenameLeavesALink) {
    fs::path dir = fs::temp_directory_path() / ("outputfile_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::ofstream(dir / "resume.bin") << "abc";
    std::error_code ec;
    plaf::OutputFile file = plaf::OutputFile::Append((dir / "resume.bin").string(), plaf::LinkPolicy::Refuse, ec);
    ASSERT_TRUE(file.IsOpen()) << ec.message();
    EXPECT_EQ(file.Size(), 3);
    EXPECT_FALSE(file.Write(Bytes("def")));
    EXPECT_EQ(file.Size(), 6);
    // The next write must land at offset 0: the file ends as the two bytes "xy", with nothing left
    // of "abcdef" and no gap before them.
    EXPECT_FALSE(file.Truncate());
    EXPECT_FALSE(file.Write(Bytes("xy")));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(Text(dir / "resume.bin"), "xy");

    std::ofstream(dir / "victim.txt") << "kept";
    fs::create_symlink(dir / "victim.txt", dir / "link.bin");
    plaf::OutputFile refused = plaf::OutputFile::Append((dir / "link.bin").string(), plaf::LinkPolicy::Refuse, ec);
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_EQ(ec, std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(plaf::RenameFile((dir / "link.bin").string(), (dir / "stored.bin").string(), plaf::LinkPolicy::Refuse),
              std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
    // symlink_status looks at the name itself, so a link moved here would be noticed even if its
    // target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "stored.bin")));
    // The same policy lets an ordinary file through, so the refusal above was due to the link
    // alone.
    EXPECT_FALSE(plaf::RenameFile((dir / "resume.bin").string(), (dir / "stored.bin").string(), plaf::LinkPolicy::Refuse));
    EXPECT_EQ(Text(dir / "stored.bin"), "xy");
    EXPECT_EQ(Text(dir / "victim.txt"), "kept");
    fs::remove_all(dir);
}
