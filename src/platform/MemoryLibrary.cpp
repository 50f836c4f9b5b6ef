#include "platform/MemoryLibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace plaf {

namespace {

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// An anonymous in-memory file holding `bytes`, sealed against any change; -1 and `error` on failure.
int MemoryFileOf(std::span<const uint8_t> bytes, const std::string& label, std::string& error) {
    int fd = ::memfd_create(label.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) {
        error = ErrnoText("memfd_create");
        return -1;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = ErrnoText("write");
            ::close(fd);
            return -1;
        }
        written += static_cast<size_t>(n);
    }
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        error = ErrnoText("sealing");
        ::close(fd);
        return -1;
    }
    return fd;
}

// The system loader trusts the image it maps: a library cut short makes it read past the
// end of the file (a bus error). So the image must be a shared library of this machine's
// word size whose program headers and segments lie inside the bytes. Anything subtler is
// for the caller's checks (a signature) to rule out.
bool ImageFits(std::span<const uint8_t> bytes, std::string& error) {
    using Ehdr = ElfW(Ehdr);
    using Phdr = ElfW(Phdr);
    constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const uint64_t size = bytes.size();
    Ehdr header;
    if (size < sizeof header || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) {
        error = "not a shared library";
        return false;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.e_ident[EI_CLASS] != kClass || header.e_type != ET_DYN || header.e_phentsize != sizeof(Phdr)) {
        error = "not a shared library for this machine";
        return false;
    }
    if (header.e_phoff > size || uint64_t{header.e_phnum} * sizeof(Phdr) > size - header.e_phoff) {
        error = "cut short (program headers)";
        return false;
    }
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Phdr segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof(Phdr), sizeof segment);
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) {
            error = "cut short (segment " + std::to_string(i) + ")";
            return false;
        }
    }
    return true;
}

std::string DlError() {
    const char* text = ::dlerror();
    return text ? text : "unknown error";
}

} // namespace

std::optional<MemoryLibrary> MemoryLibrary::Load(std::span<const uint8_t> bytes, const std::string& label,
                                                 std::string& error) {
    if (!ImageFits(bytes, error)) return std::nullopt;
    int fd = MemoryFileOf(bytes, label, error);
    if (fd < 0) return std::nullopt;
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    ::dlerror();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = "cannot load: " + DlError();
        ::close(fd);
        return std::nullopt;
    }
    return MemoryLibrary(handle, fd);
}

MemoryLibrary::MemoryLibrary(MemoryLibrary&& other) noexcept
    : mHandle(std::exchange(other.mHandle, nullptr)), mFd(std::exchange(other.mFd, -1)) {}

// A library held here before stays loaded, as with a dropped object.
MemoryLibrary& MemoryLibrary::operator=(MemoryLibrary&& other) noexcept {
    mHandle = std::exchange(other.mHandle, nullptr);
    mFd = std::exchange(other.mFd, -1);
    return *this;
}

void* MemoryLibrary::Symbol(const char* name) const { return mHandle ? ::dlsym(mHandle, name) : nullptr; }

void MemoryLibrary::Unload() {
    if (mHandle) ::dlclose(mHandle);
    if (mFd >= 0) ::close(mFd);
    mHandle = nullptr;
    mFd = -1;
}

} // namespace plaf
