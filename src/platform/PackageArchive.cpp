/*
 * Reads files and package entries whole into memory and turns failures into error texts. ReadUri
 * either loads the zip with ReadFile and inflates one entry through a temporary ZipArchive, or
 * loads a plain file. ZipArchive reports trouble by throwing; ReadUri catches that and returns a
 * text, the empty one meaning success. PackageRequest puts ReadUri behind polling: Get notes the
 * URL and the frame, and the first IsDone on a later frame does the whole read.
 */
#include "platform/PackageArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/FrameDriver.h"
#include "platform/MinizipMemory.h"

namespace plaf {

// --- zip over memory -------------------------------------------------------------

struct ZipArchive::Memory {
    // Members are destroyed in reverse order, so the reader goes before the bytes it was built
    // over.
    std::vector<uint8_t> bytes;
    std::unique_ptr<MinizipMemory> file;
};

namespace {

constexpr std::string_view kJarScheme = "jar:file://";
constexpr std::string_view kPackageArchiveFileScheme = "file://";
constexpr std::string_view kJarSeparator = "!/";

std::string PackageArchiveErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

} // namespace

ZipArchive::ZipArchive(std::vector<uint8_t> bytes) : mMemory(std::make_unique<Memory>()) {
    mMemory->bytes = std::move(bytes);
    mMemory->file = std::make_unique<MinizipMemory>(mMemory->bytes);
    zlib_filefunc64_def funcs = mMemory->file->Functions();
    mZip = unzOpen2_64("memory", &funcs);
    if (!mZip) throw ZipError("not a zip archive");
    for (int rc = unzGoToFirstFile(mZip); rc == UNZ_OK; rc = unzGoToNextFile(mZip)) {
        char name[1024];
        unz_file_info info{};
        if (unzGetCurrentFileInfo(mZip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            // The destructor does not run when the constructor throws, so the handle is closed
            // here.
            unzClose(mZip);
            mZip = nullptr;
            throw ZipError("damaged zip directory");
        }
        mNames.emplace_back(name);
    }
}

ZipArchive::~ZipArchive() {
    // mMemory still exists at this point, which unzClose needs because it calls the memory file's
    // functions.
    if (mZip) unzClose(mZip);
}

bool ZipArchive::HasEntry(std::string_view name) const {
    return std::find(mNames.begin(), mNames.end(), name) != mNames.end();
}

// Though const, it moves the shared handle's current entry, so two reads of one archive must not
// overlap.
std::vector<uint8_t> ZipArchive::Read(std::string_view name) const {
    std::string entry(name);
    if (!HasEntry(name) || unzLocateFile(mZip, entry.c_str(), 1) != UNZ_OK)
        throw ZipError("missing entry '" + entry + "'");
    unz_file_info info{};
    if (unzGetCurrentFileInfo(mZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(mZip) != UNZ_OK)
        throw ZipError("cannot open entry '" + entry + "'");
    std::vector<uint8_t> out;
    // The size is the archive's own claim, so at most 64 MiB is reserved up front; a larger entry
    // grows the vector as its data arrives.
    out.reserve(std::min<uLong>(info.uncompressed_size, 64u << 20));
    uint8_t chunk[16 * 1024];
    int n;
    while ((n = unzReadCurrentFile(mZip, chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + n);
    int closeRc = unzCloseCurrentFile(mZip);  // checks the CRC once the whole entry was read
    if (n < 0 || closeRc != UNZ_OK) throw ZipError("damaged entry '" + entry + "'");
    return out;
}

// --- package URLs ----------------------------------------------------------------

namespace PackageArchive {

bool IsPackageUri(std::string_view uri) {
    return uri.substr(0, kJarScheme.size()) == kJarScheme && uri.find(kJarSeparator) != std::string_view::npos;
}

// The first "!/" ends the zip path: after the scheme, /data/app.zip!/assets//a.txt gives
// /data/app.zip and assets/a.txt. When it returns false, both outputs are untouched.
bool SplitPackageUri(std::string_view uri, std::string& zipPath, std::string& entry) {
    if (!IsPackageUri(uri)) return false;
    std::string_view rest = uri.substr(kJarScheme.size());
    size_t sep = rest.find(kJarSeparator);
    zipPath = std::string(rest.substr(0, sep));
    entry = std::string(rest.substr(sep + kJarSeparator.size()));
    // "assets//name" and "assets/name" name the same entry.
    std::string clean;
    // Drops leading slashes and shortens each later run to one.
    for (char c : entry)
        if (!(c == '/' && (clean.empty() || clean.back() == '/'))) clean += c;
    entry = clean;
    return true;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, std::string& error) {
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) {
        // An empty path never reaches fopen, so errno would be stale; ENOENT stands in for it.
        error = "Cannot open file '" + path + "': " + PackageArchiveErrnoText(path.empty() ? ENOENT : errno);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    try {
        for (;;) {
            size_t n = std::fread(chunk, 1, sizeof chunk, file);
            bytes.insert(bytes.end(), chunk, chunk + n);
            // A short read means end of file or an error, which ferror tells apart below. A file
            // of exactly 128 KiB takes a third read that returns 0.
            if (n < sizeof chunk) break;
        }
    } catch (const std::exception& e) {  // a file too large for memory
        std::fclose(file);
        error = "Cannot read file '" + path + "': " + e.what();
        return std::nullopt;
    }
    bool failed = std::ferror(file) != 0;
    // Saved before fclose can overwrite it.
    int err = errno;
    std::fclose(file);
    if (failed) {
        error = "Cannot read file '" + path + "': " + PackageArchiveErrnoText(err);
        return std::nullopt;
    }
    return bytes;
}

std::string ReadUri(const std::string& uri, std::vector<uint8_t>& out) {
    std::string error;
    std::string zipPath, entry;
    if (SplitPackageUri(uri, zipPath, entry)) {
        auto zip = ReadFile(zipPath, error);
        if (!zip) return error;
        try {
            ZipArchive archive(std::move(*zip));
            // Assigned only once Read has returned, so a failure leaves `out` as it was.
            out = archive.Read(entry);
            return {};
        } catch (const std::exception& e) {  // a damaged archive, or an entry too large for memory
            return "Cannot read '" + entry + "' from package '" + zipPath + "': " + e.what();
        }
    }
    std::string path = uri.compare(0, kPackageArchiveFileScheme.size(), kPackageArchiveFileScheme) == 0 ? uri.substr(kPackageArchiveFileScheme.size()) : uri;
    auto bytes = ReadFile(path, error);
    if (!bytes) return error;
    out = std::move(*bytes);
    return {};
}

} // namespace PackageArchive

// --- the request -----------------------------------------------------------------

std::shared_ptr<PackageRequest> PackageRequest::Get(const std::string& uri) {
    auto request = std::make_shared<PackageRequest>();
    request->mUri = uri;
    if (auto* driver = FrameDriver::Instance()) request->mStartFrame = driver->FrameCount();
    return request;
}

// For a request made in frame 10, polls in that frame return false; a poll in frame 11 reads
// synchronously and returns true. Without a driver the first poll reads at once. A failed read
// also counts as done and is not repeated, so check Error afterwards.
bool PackageRequest::IsDone() const {
    if (mRead) return true;
    auto* driver = FrameDriver::Instance();
    if (driver && driver->FrameCount() <= mStartFrame) return false;
    auto* self = const_cast<PackageRequest*>(this);
    self->mError = PackageArchive::ReadUri(mUri, self->mBytes);
    if (!mError.empty()) self->mBytes.clear();
    self->mRead = true;
    return true;
}

} // namespace plaf
