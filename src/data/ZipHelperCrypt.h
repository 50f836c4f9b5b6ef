// Reading of entries under the traditional zip password protection. The system's
// minizip writes such entries but is built without their decryption, so the helper
// takes the entry's raw bytes from minizip, decrypts them here and inflates them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <minizip/unzip.h>

// Reads the current entry of `unz` (opened here, raw) and passes its plain content to
// `sink` in chunks of at most `chunk` bytes. Throws ZipHelperError for a wrong password,
// a damaged entry or a compression method other than stored and deflate.
void ReadEncryptedEntry(unzFile unz, const unz_file_info64& info, const std::string& password, size_t chunk,
                        const std::function<void(const uint8_t*, size_t)>& sink, const std::string& name);
