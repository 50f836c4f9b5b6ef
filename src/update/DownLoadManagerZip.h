// Reads a zip archive file entry by entry, so the update can store one entry per frame. Entry data is handed over in pieces of at most 2048 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

class ZipEntryReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipEntryReader {
public:
    // Throws ZipEntryReaderError when the file is not a readable archive.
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
    ZipEntryReader() = default;

    void* mUnz = nullptr;
    uint64_t mCount = 0;
    bool mStarted = false;
    std::string mName;
};

// Writes the current entry of `zip` as the whole content of `path`, piece by piece (the entry
// is never held whole); `onPiece` gets each piece's length. A write failure is logged and
// gives false (the file keeps its old content); a damaged entry throws ZipEntryReaderError.
bool StoreZipEntry(ZipEntryReader& zip, const std::string& path, const std::function<void(size_t)>& onPiece = {});
