#include "resources/hotfix/HotFixEngine.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/Log.h"
#include "resources/hotfix/HotFixHostApi.h"

namespace {

void HostLog(const char* text) {
    if (text) plaf::Log::Info(text);
}

// The services of this client, the same for every patch; lives as long as the process.
const HotFixHostApi kHostApi = {HOTFIX_HOST_API_VERSION, sizeof(HotFixHostApi), &HostLog};

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// An anonymous in-memory file holding `bytes`, sealed against any change; -1 and `error` on failure.
int MemoryFileOf(std::span<const uint8_t> bytes, const std::string& name, std::string& error) {
    // The name only labels the file (the kernel takes at most 249 bytes of it).
    int fd = ::memfd_create(("hotfix:" + name.substr(0, 200)).c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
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
// for the signature to rule out.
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

bool Sha256(std::span<const uint8_t> bytes, std::array<uint8_t, 32>& out) {
    unsigned int length = 0;
    return EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, EVP_sha256(), nullptr) == 1 &&
           length == out.size();
}

std::string DlError() {
    const char* text = ::dlerror();
    return text ? text : "unknown error";
}

} // namespace

bool HotFixEngine::IsLoaded(const Digest& digest) const {
    return std::any_of(mLoaded.begin(), mLoaded.end(), [&](const Loaded& l) { return l.digest == digest; });
}

HotFixEngine::LoadResult HotFixEngine::Load(std::span<const uint8_t> bytes, const std::string& name) {
    LoadResult result;
    auto fail = [&](std::string why) {
        result.error = "hot-fix patch " + name + ": " + why;
        return result;
    };
    if (bytes.empty()) return fail("empty");
    Digest digest{};
    if (!Sha256(bytes, digest)) return fail("cannot digest the patch");
    if (IsLoaded(digest)) {
        result.loaded = result.alreadyLoaded = true;
        return result;
    }

    std::string error;
    if (!ImageFits(bytes, error)) return fail(error);
    int fd = MemoryFileOf(bytes, name, error);
    if (fd < 0) return fail(error);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    ::dlerror();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::string why = DlError();
        ::close(fd);
        return fail("cannot load: " + why);
    }
    // The loader knows the library by its path: the descriptor stays open while the library
    // is loaded, so a later patch never gets the same "/proc/self/fd/N" and is taken for it.
    auto init = reinterpret_cast<HotFixPatchInitFn>(::dlsym(handle, HOTFIX_PATCH_INIT_SYMBOL));
    if (!init) {
        ::dlclose(handle);
        ::close(fd);
        return fail(std::string("no entry point ") + HOTFIX_PATCH_INIT_SYMBOL);
    }
    int code = 0;
    try {
        code = init(&kHostApi);
    } catch (const std::exception& e) {
        return fail(std::string("entry point threw: ") + e.what());
    } catch (...) {
        return fail("entry point threw");
    }
    // A failed entry point may have left references into the library: it stays loaded
    // (and its descriptor open), only it does not count as a patch in force.
    if (code != 0) return fail("entry point returned " + std::to_string(code));
    mLoaded.push_back(Loaded{digest, handle, fd});
    result.loaded = true;
    return result;
}
