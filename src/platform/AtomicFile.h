// Whole-file reads, and whole-file writes that never leave a half-written file behind: the
// bytes go to a temporary file in the target's folder (never through a symbolic link found
// there, which is removed and logged), are flushed to the disk and then renamed over the
// target.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OutputFile.h"

namespace plaf {

// The whole content of `path`; nothing, with the cause in `error`, when it cannot be opened
// ("cannot open " + path) or read ("cannot read " + path; a folder cannot be read).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string& error);

// Creates the target's folders when missing. On failure the target keeps its old content,
// the temporary file is removed, `error` holds the cause and the result is false. The file
// is created with `permissions` (less the umask) from the start, so a secret written with
// 0600 is never readable by others, not even for a moment.
bool WriteWholeFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                          uint32_t permissions = 0644);
bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string& error,
                          uint32_t permissions = 0644);

// The same write in pieces, for content that is never held whole: Write appends, Commit
// replaces the target. Without a successful Commit the target keeps its old content and the
// temporary file is removed when the writer goes.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path, uint32_t permissions = 0644);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // A failure (also of the opening) is kept for Commit; later pieces are then ignored.
    void Write(std::span<const uint8_t> bytes);
    bool Commit(std::string& error);

private:
    std::string mPath;
    std::string mTemp;
    std::string mError;
    OutputFile mFile;
    bool mCommitted = false;
};

} // namespace plaf
