#include "resources/hotfix/PatchFiles.h"

#include "resources/update/AtomicFile.h"
#include "resources/update/SafeRelativePath.h"

#include <fstream>
#include <iterator>

std::optional<std::vector<uint8_t>> PatchFiles::Read(const std::string& path, std::string& error) {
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

bool PatchFiles::Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    return WriteWholeFileAtomic(path, bytes, error);
}

std::optional<std::string> PatchFiles::SafeName(const std::string& name) { return SafeRelativePath(name); }
