// "RawFile.flag": the record in the persistent folder that remembers which application
// version the local files belong to and which table database version they hold.
// Layout, little-endian: int32 resource version stamp, int32 resource set (NONE 0, LV20 1,
// ALL 2), the application version text (7-bit variable-length byte count, then UTF-8 bytes),
// int32 table database version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A short or damaged flag file.
class RawFileFlagError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields one by one, as the reader of the flag does; every read checks the bytes
// left and throws RawFileFlagError instead of reading past the end.
class RawFileFlagReader {
public:
    explicit RawFileFlagReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}
    int32_t ReadInt32();
    std::string ReadString();
    size_t Remaining() const { return mBytes.size() - mPos; }

private:
    std::span<const uint8_t> mBytes;
    size_t mPos = 0;
};

struct RawFileFlag {
    static inline const std::string FileName = "RawFile.flag";

    int32_t stamp = 0;
    int32_t resType = 0;
    std::string appVersion;
    int32_t worldDbVersion = 0;

    std::vector<uint8_t> Encode() const;
    // The whole record; throws RawFileFlagError for a short or damaged one.
    static RawFileFlag Decode(std::span<const uint8_t> bytes);

    // PersistentPath + "RawFile.flag".
    static std::string Path();
    // Writes the record as the file's whole content (temporary file, flush, rename).
    bool Write(const std::string& path, std::string& error) const;
    // Writes the flag of the running application (its version text) into the persistent
    // folder; a failure is logged and gives false.
    static bool WriteCurrent(int32_t stamp, int32_t resType, int32_t worldDbVersion);
};
