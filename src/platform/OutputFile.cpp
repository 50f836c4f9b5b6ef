/*
 * Wraps POSIX file calls and hands their failures back as std::error_code. Create and Append open
 * through one helper that applies the link policy; Write, Sync and Close then work on the single
 * descriptor the object owns, and a move hands it over. To replace a file durably, call Write,
 * Sync, Close, RenameFile and SyncFolder in that order.
 */
#include "platform/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/Log.h"

namespace plaf {

namespace {

// Must run straight after the failed call, since a later one may overwrite errno.
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// O_NOFOLLOW covers just the last path component; links among the parent folders are still
// followed.
int OpenForWriting(const std::string& path, int flags, LinkPolicy links, std::error_code& ec,
                   uint32_t permissions = 0644) {
    flags |= O_WRONLY | O_CREAT | O_CLOEXEC;
    if (links == LinkPolicy::Refuse) flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags, static_cast<mode_t>(permissions & 07777));
    ec = fd < 0 ? LastError() : std::error_code();
    return fd;
}

} // namespace

OutputFile OutputFile::Create(const std::string& path, LinkPolicy links, std::error_code& ec,
                              uint32_t permissions) {
    return OutputFile(OpenForWriting(path, O_TRUNC, links, ec, permissions));
}

OutputFile OutputFile::Append(const std::string& path, LinkPolicy links, std::error_code& ec) {
    return OutputFile(OpenForWriting(path, O_APPEND, links, ec));
}

int64_t OutputFile::Size() const {
    struct stat info {};
    return ::fstat(mFd, &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

std::error_code OutputFile::Truncate() { return ::ftruncate(mFd, 0) == 0 ? std::error_code() : LastError(); }

OutputFile::~OutputFile() {
    if (mFd >= 0) ::close(mFd);
}

// Leaves -1 behind, so the moved-from object's destructor closes nothing.
OutputFile::OutputFile(OutputFile&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (mFd >= 0) ::close(mFd);
        mFd = std::exchange(other.mFd, -1);
    }
    return *this;
}

// The system may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with the
// other 6. An empty span succeeds without a system call.
std::error_code OutputFile::Write(std::span<const uint8_t> bytes) {
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(mFd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastError();
        // No progress and no error would otherwise loop forever.
        if (n == 0) return std::make_error_code(std::errc::io_error);
        data += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}

std::error_code OutputFile::Sync() { return ::fsync(mFd) == 0 ? std::error_code() : LastError(); }

std::error_code OutputFile::Close() {
    // Cleared first, so the destructor does not close the number again even when close fails; by
    // then it may belong to another file.
    int fd = std::exchange(mFd, -1);
    return ::close(fd) == 0 ? std::error_code() : LastError();
}

std::error_code RenameFile(const std::string& from, const std::string& to, LinkPolicy links) {
    if (links == LinkPolicy::Refuse) {
        struct stat info {};
        // lstat examines the link itself; stat would report its target.
        if (::lstat(from.c_str(), &info) != 0) return LastError();
        if (S_ISLNK(info.st_mode)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code SyncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return LastError();
    std::error_code ec = ::fsync(fd) == 0 ? std::error_code() : LastError();
    ::close(fd);
    return ec;
}

bool RemoveLinkAt(const std::string& path, std::string_view what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return false;
    // Read while the link still exists, because the log names its target.
    fs::path target = fs::read_symlink(path, ec);
    fs::remove(path, ec);
    Log::Error("removed a symbolic link at " + path + " (" + std::string(what) + ", pointing to " + target.string() +
               ")" + (ec ? "; the removal failed: " + ec.message() : std::string()));
    return true;
}

void SyncFolder(const std::string& folder) {
    // O_DIRECTORY makes the open fail when the path is not a folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

uint32_t ProcessId() { return static_cast<uint32_t>(::getpid()); }

} // namespace plaf
