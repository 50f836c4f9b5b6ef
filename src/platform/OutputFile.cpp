#include "platform/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace plaf {

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

} // namespace

OutputFile OutputFile::Create(const std::string& path, LinkPolicy links, std::error_code& ec,
                              uint32_t permissions) {
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    if (links == LinkPolicy::Refuse) flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags, static_cast<mode_t>(permissions & 07777));
    ec = fd < 0 ? LastError() : std::error_code();
    return OutputFile(fd);
}

OutputFile::~OutputFile() {
    if (mFd >= 0) ::close(mFd);
}

OutputFile::OutputFile(OutputFile&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (mFd >= 0) ::close(mFd);
        mFd = std::exchange(other.mFd, -1);
    }
    return *this;
}

std::error_code OutputFile::Write(std::span<const uint8_t> bytes) {
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(mFd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LastError();
        if (n == 0) return std::make_error_code(std::errc::io_error);
        data += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}

std::error_code OutputFile::Sync() { return ::fsync(mFd) == 0 ? std::error_code() : LastError(); }

std::error_code OutputFile::Close() {
    int fd = std::exchange(mFd, -1);
    return ::close(fd) == 0 ? std::error_code() : LastError();
}

std::error_code RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

uint32_t ProcessId() { return static_cast<uint32_t>(::getpid()); }

} // namespace plaf
