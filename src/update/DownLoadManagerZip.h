// Reads a zip archive entry by entry, from bytes in memory or from a file, so the update can
// store one entry per frame. Entry data is handed over in pieces of at most 2048 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class ZipEntryReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipEntryReader {
public:
    // Throws ZipEntryReaderError when the bytes or the file are not a readable archive.
    static std::unique_ptr<ZipEntryReader> FromBytes(std::vector<uint8_t> bytes);
    static std::unique_ptr<ZipEntryReader> FromFile(const std::string& path);
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    uint64_t EntryCount() const { return mCount; }
    // Moves to the next entry (the first on the first call); false after the last one.
    bool Next();
    const std::string& Name() const { return mName; }
    // A folder entry: its name ends in "/".
    bool IsFolder() const { return !mName.empty() && mName.back() == '/'; }
    // Reads the current entry's data, calling `piece` for each part of at most 2048 bytes.
    // Throws ZipEntryReaderError on a damaged entry.
    void Read(const std::function<void(std::span<const uint8_t>)>& piece);

    static constexpr size_t kPieceSize = 2048;

private:
    struct Memory;
    ZipEntryReader() = default;
    void OpenWith(const char* path, void* functions);

    std::unique_ptr<Memory> mMemory;
    void* mUnz = nullptr;
    uint64_t mCount = 0;
    bool mStarted = false;
    std::string mName;
};
