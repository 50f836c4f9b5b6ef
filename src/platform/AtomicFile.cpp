/*
 * Reads files whole, and replaces them through a temporary file beside the target.
 * AtomicFileWriter opens that file in its constructor, fills it in Write and moves it into place
 * in Commit. The first failure stays in mError, which turns the later steps into no-ops until
 * Commit reports it. WriteWholeFileAtomic runs the same steps for a single block of bytes.
 */
#include "platform/AtomicFile.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/OutputFile.h"

namespace plaf {

namespace fs = std::filesystem;

namespace {

// A name in the target's folder that no other writer (thread or process) uses at the same time.
std::string TempNameFor(const std::string& path) {
    // The process id keeps processes apart and the atomic counter the threads of one: in process
    // 41 the first two writers of "a.json" get "a.json.tmp41_0" and "a.json.tmp41_1".
    static std::atomic<uint64_t> counter{0};
    return path + ".tmp" + std::to_string(ProcessId()) + "_" + std::to_string(counter++);
}

} // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {  // opens, but reads as if it were empty
        error = "cannot read " + path + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

AtomicFileWriter::AtomicFileWriter(std::string path, uint32_t permissions) : mPath(std::move(path)) {
    fs::path target(mPath);
    std::error_code ec;
    // A bare file name has no folder to create. A return from this block leaves mTemp empty, which
    // tells the destructor that there is nothing to remove.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            mError = "cannot create the folder of " + mPath + ": " + ec.message();
            return;
        }
    }
    mTemp = TempNameFor(mPath);
    RemoveLinkAt(mTemp, "temporary file");
    mFile = OutputFile::Create(mTemp, LinkPolicy::Refuse, ec, permissions);
    if (!mFile.IsOpen()) mError = "cannot create " + mTemp + ": " + ec.message();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (mCommitted || mTemp.empty()) return;
    // Lets go of the open file first, as Windows can refuse to remove a file that is still open.
    // The removal takes an error code so that the destructor does not throw.
    mFile = OutputFile();
    std::error_code ec;
    fs::remove(mTemp, ec);
}

void AtomicFileWriter::Write(std::span<const uint8_t> bytes) {
    if (!mError.empty()) return;
    if (std::error_code ec = mFile.Write(bytes)) mError = "cannot write " + mTemp + ": " + ec.message();
}

bool AtomicFileWriter::Commit(std::string& error) {
    if (mError.empty()) {
        // The bytes must reach the disk before the rename, or a crash could leave the target's
        // name on incomplete content. The file is closed even when the flush fails, and the
        // flush's error is then the one reported.
        std::error_code ec = mFile.Sync();
        std::error_code closed = mFile.Close();
        if (!ec) ec = closed;
        if (ec) mError = "cannot write " + mTemp + ": " + ec.message();
    }
    if (mError.empty()) {
        if (std::error_code ec = RenameFile(mTemp, mPath, LinkPolicy::Refuse))
            mError = "cannot replace " + mPath + ": " + ec.message();
    }
    if (!mError.empty()) {
        error = mError;
        return false;
    }
    // The temporary name no longer exists after the rename, so the destructor has to leave it
    // alone. The rename itself is a change to the folder, which is why the folder is synced as
    // well.
    mCommitted = true;
    SyncFolder(fs::path(mPath).parent_path().string());
    return true;
}

bool WriteWholeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                          uint32_t permissions) {
    AtomicFileWriter writer(path, permissions);
    writer.Write(bytes);
    return writer.Commit(error);
}

bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string& error,
                          uint32_t permissions) {
    return WriteWholeFileAtomic(
        path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error, permissions);
}

} // namespace plaf
