// A shared library loaded from bytes held in memory, never from a path on disk: the bytes
// go to an anonymous in-memory file sealed against any change, and the system loader maps
// that file, so what the caller checked is what runs. The library stays loaded until
// Unload: dropping the object leaves it loaded (and its file open), since its code may be
// referenced from anywhere once it ran.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace plaf {

class MemoryLibrary {
public:
    // Loads `bytes`; `label` names the in-memory file. Nothing, with the cause in `error`,
    // when the bytes are not a shared library of this machine's word size whose program
    // headers and segments lie inside them, or the system cannot load it.
    static std::optional<MemoryLibrary> Load(std::span<const uint8_t> bytes, const std::string& label,
                                             std::string& error);

    MemoryLibrary(MemoryLibrary&& other) noexcept;
    MemoryLibrary& operator=(MemoryLibrary&& other) noexcept;
    MemoryLibrary(const MemoryLibrary&) = delete;
    MemoryLibrary& operator=(const MemoryLibrary&) = delete;
    ~MemoryLibrary() = default;

    // The address of an exported symbol; null when the library has none of that name.
    void* Symbol(const char* name) const;
    // Unloads the library and closes its file.
    void Unload();

private:
    MemoryLibrary(void* handle, int fd) : mHandle(handle), mFd(fd) {}

    void* mHandle = nullptr;
    // The in-memory file stays open while the library is loaded: the loader knows the
    // library by its path "/proc/self/fd/N", which a later load thus never gets again.
    int mFd = -1;
};

} // namespace plaf
