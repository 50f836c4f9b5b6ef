/*
 * Reads files whole and replaces them through a temporary sibling. A write runs in a fixed order:
 * create, write, sync, close, rename, then sync the folder; a failure before the rename completes
 * removes the temporary file.
 */
#include "resources/AtomicFile.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/OutputFile.h"

namespace fs = std::filesystem;

namespace {

// A name in the target's folder that no other writer (thread or process) uses at the same time.
std::string TempNameFor(const std::string& path) {
    // The process id separates processes and the atomic counter separates threads: in process 41
    // the first two writes of "a.txt" use "a.txt.tmp41_0" and "a.txt.tmp41_1".
    static std::atomic<uint64_t> counter{0};
    return path + ".tmp" + std::to_string(plaf::ProcessId()) + "_" + std::to_string(counter++);
}

} // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string& error) {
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

bool WriteWholeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    fs::path target(path);
    std::error_code ec;
    // A bare file name has no parent path, so there is no folder to create.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error = "cannot create the folder of " + path + ": " + ec.message();
            return false;
        }
    }
    std::string temp = TempNameFor(path);
    plaf::OutputFile file = plaf::OutputFile::Create(temp, plaf::LinkPolicy::Follow, ec);
    if (!file.IsOpen()) {
        error = "cannot create " + temp + ": " + ec.message();
        return false;
    }
    ec = file.Write(bytes);
    if (!ec) ec = file.Sync();
    bool ok = !ec;
    if (!ok) error = "cannot write " + temp + ": " + ec.message();
    // Close runs even after a failed write. Its own error counts only if nothing failed earlier,
    // so the message names the first cause.
    ec = file.Close();
    if (ec && ok) {
        ok = false;
        error = "cannot write " + temp + ": " + ec.message();
    }
    if (ok) {
        ec = plaf::RenameFile(temp, path);
        if (ec) {
            ok = false;
            error = "cannot replace " + path + ": " + ec.message();
        }
    }
    if (!ok) {
        // The result of the removal goes into ec alone, leaving the caller's error text intact.
        fs::remove(temp, ec);
        return false;
    }
    // Comes after the rename, since it is the folder entry that has just changed. Its outcome does
    // not affect the result.
    plaf::SyncFolder(target.parent_path().string());
    return true;
}

bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string& error) {
    return WriteWholeFileAtomic(
        path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
}
