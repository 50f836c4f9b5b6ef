/*
 * Writes deflate-compressed zip archives from files or directory trees, and extracts archives held
 * on disk or in memory, all through the minizip function table. Writing needs a fixed order: open
 * an ArchiveWriter, then begin, fill and end each entry, then call Close, which is the step that
 * reports a failed directory write. Both ways of extracting meet in ExtractAll, which resolves
 * each entry name against the target directory before any bytes are written through TargetFile.
 * Failures surface as exceptions, and the handle classes release what is open as they unwind.
 */
#include "data/ZipHelper.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "data/ZipHelperCrypt.h"
#include "data/ZipHelperMinizip.h"
#include "platform/Log.h"
#include "platform/MinizipMemory.h"
#include "platform/OutputFile.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kZipChunk = 4096;
constexpr size_t kUnzipChunk = 2048;
constexpr int kDefaultMemLevel = 8;
// Bit 0 of an entry's general purpose flags marks it as encrypted.
constexpr uLong kEncryptedFlag = 1;

void Check(int rc, const std::string& what) {
    if (rc != ZIP_OK) throw ZipHelperError(what + " failed (zip error " + std::to_string(rc) + ")");
}

// A path without a slash is returned whole; one that ends in a slash gives "".
std::string LastComponent(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The error_code overload keeps a failed status query from throwing its own type, so it too ends
// as FileNotFoundError. Directories are rejected as well.
void RequireFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw FileNotFoundError("file not exist: " + path);
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal here; only badbit means the read itself failed.
    if (in.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
    return data;
}

zip_fileinfo LocalTimeInfo() {
    // Zeroing the struct leaves its DOS date at 0, which makes minizip take the time from
    // tmz_date.
    zip_fileinfo info{};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    // std::tm counts years from 1900 while minizip is given the full year; months stay 0 to 11 in
    // both.
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return info;
}

// An archive writer on a newly created file; closed (which writes the directory) by
// Close, or released without an error on every other path.
class ArchiveWriter {
public:
    explicit ArchiveWriter(const std::string& path) : mApi(Minizip()) {
        mZip = mApi.zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, nullptr);
        if (!mZip) throw ZipHelperError("cannot create the archive " + path);
    }
    // Reached with an open handle only when Close was not called, usually while an exception
    // unwinds, so the result is dropped rather than thrown.
    ~ArchiveWriter() {
        if (mZip) mApi.zipClose(mZip, nullptr);
    }
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    zipFile Handle() const { return mZip; }

    void Close() {
        zipFile zip = mZip;
        // Cleared before the check, since a throw from Check would otherwise let the destructor
        // close the same handle again.
        mZip = nullptr;
        Check(mApi.zipClose(zip, nullptr), "finishing the archive");
    }

private:
    const MinizipApi& mApi;
    zipFile mZip = nullptr;
};

// Begins an entry stamped with the current local time; `crc` is the CRC-32 of its content when known.
void BeginEntry(zipFile zip, const std::string& name, int level, uLong crc, bool large) {
    zip_fileinfo info = LocalTimeInfo();
    // The negative window size asks for raw deflate without a zlib header, as zip entries require.
    // The null password leaves the entry unencrypted; minizip needs `crc` in advance only for
    // encryption, which is why the streaming ZipFile can pass 0. `large` reserves zip64 size
    // fields and must be decided before any data is written.
    Check(Minizip().zipOpenNewFileInZip3_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                            level, 0, -MAX_WBITS, kDefaultMemLevel, Z_DEFAULT_STRATEGY, nullptr, crc,
                                            large ? 1 : 0),
          "adding the entry " + name);
}

void WriteEntryData(zipFile zip, const uint8_t* data, size_t size, const std::string& name) {
    while (size > 0) {
        // Minizip takes an unsigned length, so larger buffers are split: 2.5 GiB goes out as 1, 1
        // and 0.5 GiB. Empty content makes no call.
        unsigned part = static_cast<unsigned>(std::min<size_t>(size, 1u << 30));
        Check(Minizip().zipWriteInFileInZip(zip, data, part), "writing the entry " + name);
        data += part;
        size -= part;
    }
}

void EndEntry(zipFile zip, const std::string& name) { Check(Minizip().zipCloseFileInZip(zip), "closing the entry " + name); }

void AddWholeEntry(zipFile zip, const std::string& name, const std::vector<uint8_t>& content, int level) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t done = 0; done < content.size();) {
        uInt part = static_cast<uInt>(std::min<size_t>(content.size() - done, 1u << 30));
        crc = crc32(crc, content.data() + done, part);
        done += part;
    }
    // 0xFFFFFFFF in a 32-bit size field is itself the zip64 marker, so a size equal to it already
    // needs the large form.
    BeginEntry(zip, name, level, crc, content.size() >= 0xFFFFFFFFu);
    try {
        WriteEntryData(zip, content.data(), content.size(), name);
    } catch (...) {
        // Closing releases the entry's compression state; its result is ignored so that the first
        // error is the one reported.
        Minizip().zipCloseFileInZip(zip);
        throw;
    }
    EndEntry(zip, name);
}

// ---------------------------------------------------------------- reading

class ArchiveReader {
public:
    // `what` only names the archive in the message. If opening fails the constructor throws, so
    // the destructor never sees a null handle.
    ArchiveReader(const char* path, zlib_filefunc64_def* functions, const std::string& what) : mApi(Minizip()) {
        mUnz = mApi.unzOpen2_64(path, functions);
        if (!mUnz) throw ZipHelperError("cannot open the archive " + what);
    }
    ~ArchiveReader() { mApi.unzClose(mUnz); }
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;
    unzFile Handle() const { return mUnz; }

private:
    const MinizipApi& mApi;
    unzFile mUnz = nullptr;
};

// An open target file that a link planted at the path is never written through.
class TargetFile {
public:
    explicit TargetFile(const fs::path& path) : mPath(path) {
        std::error_code ec;
        mFile = plaf::OutputFile::Create(path.string(), plaf::LinkPolicy::Refuse, ec);
        if (!mFile.IsOpen()) throw fs::filesystem_error("cannot create the file", path, ec);
    }

    void Write(const uint8_t* data, size_t size) {
        if (std::error_code ec = mFile.Write({data, size})) throw fs::filesystem_error("cannot write the file", mPath, ec);
    }
    // Closing explicitly lets an error that shows only at close reach the caller as an exception.
    void Close() {
        if (std::error_code ec = mFile.Close()) throw fs::filesystem_error("cannot close the file", mPath, ec);
    }

private:
    fs::path mPath;
    plaf::OutputFile mFile;
};

// Compares whole path components, so "/a/bc" is not inside "/a/b" although it begins with the same
// characters.
bool Inside(const fs::path& base, const fs::path& path) {
    auto [b, p] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    if (b == base.end()) return true;
    // A trailing empty component of `base` ("dir/") matches anything.
    return std::next(b) == base.end() && b->empty();
}

// Where an entry goes: its resolved directory and its file name ("" for a directory
// entry), or nothing when the name is absolute or leaves the target.
struct EntryPlace {
    // Starts as false, so each early return in Place is a refusal.
    bool inside = false;
    fs::path directory;
    std::string fileName;
};

// `base` must already be canonical, because the result is compared with it component by component.
EntryPlace Place(const fs::path& base, const std::string& rawName) {
    EntryPlace place;
    fs::path name = fs::path(rawName).lexically_normal();
    if (name.is_absolute() || name.has_root_name() || name.has_root_directory()) return place;
    // Normalizing has folded inner steps ("a/../b.txt" is now "b.txt"), so a ".." still present
    // climbs above the target.
    for (const fs::path& part : name)
        if (part == "..") return place;
    std::string normal = name.generic_string();
    size_t slash = normal.rfind('/');
    // The slash stays with the directory part: "a/b.txt" splits into "a/" and "b.txt", and "a/"
    // leaves an empty file name, which marks a directory entry.
    std::string dirPart = slash == std::string::npos ? "" : normal.substr(0, slash + 1);
    place.fileName = slash == std::string::npos ? normal : normal.substr(slash + 1);
    // A name such as "a/.." normalizes to ".", which means the target directory itself.
    if (place.fileName == ".") place.fileName.clear();
    // Resolves links in the part of the path that exists, so a directory link leading elsewhere is
    // caught by the Inside test that the name alone would pass.
    place.directory = fs::weakly_canonical(base / dirPart);
    place.inside = Inside(base, place.directory);
    return place;
}

void ExtractCurrent(unzFile unz, const unz_file_info64& info, const fs::path& target, const std::string& password,
                    const std::string& name) {
    if (info.flag & kEncryptedFlag) {
        TargetFile file(target);
        // The encrypted reader hands over decoded pieces through the callback, so both branches
        // write through the same TargetFile class.
        ReadEncryptedEntry(unz, info, password, kUnzipChunk, [&](const uint8_t* data, size_t size) { file.Write(data, size); },
                           name);
        file.Close();
        return;
    }
    const MinizipApi& api = Minizip();
    int rc = api.unzOpenCurrentFilePassword(unz, nullptr);
    if (rc != UNZ_OK) throw ZipHelperError("cannot open the entry " + name + " (zip error " + std::to_string(rc) + ")");
    // Closes the entry if creating the target, reading or writing throws; the normal path closes
    // it by hand to see the result.
    struct CurrentEntry {
        unzFile unz;
        bool open = true;
        ~CurrentEntry() {
            if (open) Minizip().unzCloseCurrentFile(unz);
        }
    } entry{unz};

    TargetFile file(target);
    uint8_t chunk[kUnzipChunk];
    for (;;) {
        // A positive result is a byte count, 0 is the end of the entry and a negative value is an
        // error code.
        int n = api.unzReadCurrentFile(unz, chunk, kUnzipChunk);
        if (n < 0) throw ZipHelperError("cannot read the entry " + name + " (zip error " + std::to_string(n) + ")");
        if (n == 0) break;
        file.Write(chunk, static_cast<size_t>(n));
    }
    file.Close();
    // Must be cleared before the close below, or the guard would close the entry a second time.
    entry.open = false;
    rc = api.unzCloseCurrentFile(unz);
    // Minizip compares the checksum when a fully read entry is closed, so this result is what
    // reveals damaged content.
    if (rc == UNZ_CRCERROR) throw ZipHelperError("the entry " + name + " is damaged or the password is wrong");
    if (rc != UNZ_OK) throw ZipHelperError("cannot close the entry " + name + " (zip error " + std::to_string(rc) + ")");
}

void ExtractAll(ArchiveReader& reader, const std::string& strDirectory, const std::string& password, bool overWrite) {
    const MinizipApi& api = Minizip();
    // An empty directory means the current one. Since `dir` is then not empty, the call to back()
    // is valid.
    std::string dir = strDirectory.empty() ? fs::current_path().string() : strDirectory;
    if (dir.back() != '/') dir += '/';
    // Made absolute and link-free once, so that Place compares like with like for every entry.
    fs::path base = fs::weakly_canonical(fs::absolute(dir));

    unzFile unz = reader.Handle();
    int rc = api.unzGoToFirstFile(unz);
    while (rc == UNZ_OK) {
        unz_file_info64 info{};
        // The first query gives the length of the name, and the second fills a buffer of exactly
        // that size.
        rc = api.unzGetCurrentFileInfo64(unz, &info, nullptr, 0, nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) throw ZipHelperError("cannot read an entry header (zip error " + std::to_string(rc) + ")");
        std::string name(info.size_filename, '\0');
        rc = api.unzGetCurrentFileInfo64(unz, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) throw ZipHelperError("cannot read an entry header (zip error " + std::to_string(rc) + ")");

        EntryPlace place = Place(base, name);
        // An entry that would land outside is logged and skipped, and the rest of the archive is
        // still extracted.
        if (!place.inside) {
            plaf::Log::Warning("zip entry outside the target directory skipped: " + name);
        } else {
            fs::create_directories(place.directory);
            if (!place.fileName.empty()) {
                fs::path target = place.directory / place.fileName;
                // Looks at the link itself, so even a link with a missing destination counts as
                // existing and is kept unless `overWrite` is set.
                fs::file_status status = fs::symlink_status(target);
                if (!fs::exists(status) || overWrite) {
                    // The link is removed rather than followed: TargetFile refuses links, and the
                    // file it pointed to stays untouched.
                    if (fs::is_symlink(status)) fs::remove(target);
                    ExtractCurrent(unz, info, target, password, name);
                }
            }
        }
        rc = api.unzGoToNextFile(unz);
    }
    // The loop leaves with this code after the last entry; any other code means the entry list
    // could not be walked.
    if (rc != UNZ_END_OF_LIST_OF_FILE) throw ZipHelperError("damaged archive (zip error " + std::to_string(rc) + ")");
}

} // namespace

// Streams the file in small chunks, so its size does not affect memory use, under an entry name
// and level chosen by the caller.
void ZipHelper::ZipFile(const std::string& fileToZip, const std::string& filePathInZip, const std::string& zipedFile,
                        int32_t compressionLevel) {
    // Checked before the writer exists, so a missing input does not create or replace the archive.
    RequireFile(fileToZip);
    ArchiveWriter writer(zipedFile);
    std::ifstream in(fileToZip, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot open " + fileToZip);
    // The size only selects the zip64 form; if the query fails, the ordinary form is used.
    std::error_code ec;
    auto size = fs::file_size(fileToZip, ec);
    BeginEntry(writer.Handle(), filePathInZip, compressionLevel, 0, !ec && size >= 0xFFFFFFFFu);
    try {
        char chunk[kZipChunk];
        for (;;) {
            in.read(chunk, kZipChunk);
            // The last read usually falls short and sets failbit, yet gcount still reports its
            // bytes, so the count decides when to stop.
            std::streamsize n = in.gcount();
            if (n <= 0) break;
            WriteEntryData(writer.Handle(), reinterpret_cast<const uint8_t*>(chunk), static_cast<size_t>(n),
                           filePathInZip);
        }
        if (in.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + fileToZip);
    } catch (...) {
        Minizip().zipCloseFileInZip(writer.Handle());
        throw;
    }
    in.close();
    EndEntry(writer.Handle(), filePathInZip);
    writer.Close();
}

void ZipHelper::ZipFile(const std::string& fileToZip, const std::string& zipedFile) {
    RequireFile(fileToZip);
    // Read completely before the archive is created, so a failed read leaves a file already at
    // `zipedFile` as it was.
    std::vector<uint8_t> content = ReadWhole(fileToZip);
    ArchiveWriter writer(zipedFile);
    AddWholeEntry(writer.Handle(), LastComponent(fileToZip), content, 5);
    writer.Close();
}

void ZipHelper::ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile) {
    ArchiveWriter writer(zipedFile);
    ZipSetp(strDirectory, writer.Handle(), "");
    writer.Close();
}

// Adds the tree to an archive the caller owns and closes. `parentPath` is "" or ends in a slash
// and grows with each level, so "sub/a.txt" under the starting directory keeps that name.
// Directories get no entry of their own, so empty ones do not appear in the archive.
void ZipHelper::ZipSetp(const std::string& strDirectory, zipFile s, const std::string& parentPath) {
    std::string dir = strDirectory;
    if (dir.empty() || dir.back() != '/') dir += '/';
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        std::string last = LastComponent(entry.path().string());
        if (entry.is_directory()) {
            ZipSetp(entry.path().string(), s, parentPath + last + "/");
        } else {
            std::vector<uint8_t> content = ReadWhole(entry.path().string());
            AddWholeEntry(s, parentPath + last, content, Z_DEFAULT_COMPRESSION);
        }
    }
}

void ZipHelper::UnZip(const std::string& zipedFile, const std::string& strDirectory, const std::string& password,
                      bool overWrite) {
    // Null functions select minizip's own file access.
    ArchiveReader reader(zipedFile.c_str(), nullptr, zipedFile);
    ExtractAll(reader, strDirectory, password, overWrite);
}

void ZipHelper::UnZipBytes(const std::vector<uint8_t>& zipedContent, const std::string& strDirectory,
                           const std::string& password, bool overWrite) {
    // `memory` and `functions` are declared before the reader and so destroyed after it, which
    // keeps them valid while the archive is being closed.
    plaf::MinizipMemory memory(zipedContent);
    zlib_filefunc64_def functions = memory.Functions();
    ArchiveReader reader("memory", &functions, "in memory");
    ExtractAll(reader, strDirectory, password, overWrite);
}
