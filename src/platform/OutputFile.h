// Writing files through the operating system: a file opened for writing, a rename in one
// step and flushing a folder's entries. An open says what it does with a symbolic link at
// the path (LinkPolicy), so that a name that comes from outside is never written through a
// link planted there; further checks of the same kind (a rename, a read) take the same
// policy.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace plaf {

// What an open does when the last component of the path is a symbolic link.
enum class LinkPolicy {
    Follow,  // opens the file the link names
    Refuse,  // fails (the error says "too many levels of symbolic links")
};

// A file open for writing; the destructor closes it when Close was not called.
class OutputFile {
public:
    // Creates `path` with `permissions` less the umask, or empties it when it exists (its
    // permissions then stay). On failure the result is not open and `ec` holds the cause.
    static OutputFile Create(const std::string& path, LinkPolicy links, std::error_code& ec,
                             uint32_t permissions = 0644);
    // Opens `path` for writing at its end, creating it when missing (its bytes are kept).
    static OutputFile Append(const std::string& path, LinkPolicy links, std::error_code& ec);

    OutputFile() = default;
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return mFd >= 0; }
    // The length of the file, or -1 when the system cannot tell.
    int64_t Size() const;
    // Empties the file; what is written next starts it again.
    std::error_code Truncate();
    // Writes every byte (an interrupted write goes on); the cause on failure.
    std::error_code Write(std::span<const uint8_t> bytes);
    // Flushes what was written to the disk.
    std::error_code Sync();
    // Closes the file; the cause when the system reports a failure (a late write error).
    std::error_code Close();

private:
    explicit OutputFile(int fd) : mFd(fd) {}
    int mFd = -1;
};

// Renames `from` to `to` in one step, replacing `to` when it exists. With
// LinkPolicy::Refuse a symbolic link at `from` is not moved (the error says "too many levels
// of symbolic links").
std::error_code RenameFile(const std::string& from, const std::string& to, LinkPolicy links = LinkPolicy::Follow);

// Removes a symbolic link found at `path` (the file itself is never followed) and logs it,
// naming `what` the path is for; false when there is no link there.
bool RemoveLinkAt(const std::string& path, std::string_view what);

// Flushes a file's content to the disk (a link at `path` is refused); the cause on failure.
std::error_code SyncFile(const std::string& path);

// Flushes a folder's entries (a rename in it) to the disk; "" is the current folder. A
// folder that cannot be opened or flushed is left as it is.
void SyncFolder(const std::string& folder);

// The id of the running process.
uint32_t ProcessId();

} // namespace plaf
