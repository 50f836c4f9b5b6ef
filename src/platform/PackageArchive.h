// Zip archives read from bytes in memory, and the package URLs of the installed
// application: "jar:file://<package zip>!/<entry>" names one entry of the package.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plaf {

// A zip archive that cannot be read (not a zip, damaged entry, missing entry).
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only zip archive over bytes in memory (minizip through a memory file function table).
class ZipArchive {
public:
    // Throws ZipError when the bytes are not a readable zip archive.
    explicit ZipArchive(std::vector<uint8_t> bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Entry names in archive order.
    const std::vector<std::string>& EntryNames() const { return mNames; }
    bool HasEntry(std::string_view name) const;
    // The inflated bytes of an entry; throws ZipError when it is missing or damaged.
    std::vector<uint8_t> Read(std::string_view name) const;

private:
    struct Memory;
    std::unique_ptr<Memory> mMemory;
    void* mZip = nullptr;  // unzFile
    std::vector<std::string> mNames;
};

namespace PackageArchive {

// True for "jar:file://<zip>!/<entry>".
bool IsPackageUri(std::string_view uri);
// Splits a package URL into the zip path and the entry name; false when it is not one.
bool SplitPackageUri(std::string_view uri, std::string& zipPath, std::string& entry);
// Reads a whole local file; the error text names the file. A file too large for memory is an
// error too: neither read throws.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& error);
// Reads a package URL ("jar:file://...!/entry"), a "file://" URL or a plain path.
// Returns the empty text on success, else an error text naming the file and entry.
std::string ReadUri(const std::string& uri, std::vector<uint8_t>& out);

} // namespace PackageArchive

// An asynchronous read of a local file or package entry, done on a later frame
// (polled by the caller each frame, like the engine's local web request).
class PackageRequest {
public:
    static std::shared_ptr<PackageRequest> Get(const std::string& uri);

    bool IsDone() const;
    // Empty when the read succeeded.
    const std::string& Error() const { return mError; }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }
    std::string Text() const { return std::string(mBytes.begin(), mBytes.end()); }
    const std::string& Uri() const { return mUri; }

private:
    std::string mUri;
    std::string mError;
    std::vector<uint8_t> mBytes;
    int64_t mStartFrame = 0;
    bool mRead = false;
    friend struct PackageRequestAccess;
};

} // namespace plaf
