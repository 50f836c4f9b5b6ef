// Packs a file or a directory tree into a zip archive and unpacks an archive, from a
// file or from memory, into a directory. Entry names use "/" between components.
// Extraction never writes outside its target directory: an entry whose name is
// absolute or climbs out with ".." is skipped, and an existing symbolic link at a
// target path is replaced, never followed.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <minizip/zip.h>

// A missing source file of ZipFile: "file not exist: " + path.
class FileNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of the zip archive library (a damaged archive, a wrong password, a write error).
class ZipHelperError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipHelper {
public:
    ZipHelper() = default;

    // Writes `zipedFile` with one entry `filePathInZip` holding `fileToZip`, streamed in
    // 4,096-byte chunks at `compressionLevel`.
    static void ZipFile(const std::string& fileToZip, const std::string& filePathInZip, const std::string& zipedFile,
                        int32_t compressionLevel);
    // Writes `zipedFile` with one entry named by the last path component of `fileToZip`, level 5.
    static void ZipFile(const std::string& fileToZip, const std::string& zipedFile);
    // Writes `zipedFile` holding every file below `strDirectory` (file entries only), named
    // relative to it.
    static void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile);
    // Adds every file below `strDirectory` to the open archive writer `s`, the entry names
    // prefixed with `parentPath`: the recursive step of ZipFileDirectory.
    static void ZipSetp(const std::string& strDirectory, zipFile s, const std::string& parentPath);

    // Extracts the archive file `zipedFile` into `strDirectory` ("" is the current
    // directory). An empty `password` stands for none. Existing files are kept unless
    // `overWrite`.
    static void UnZip(const std::string& zipedFile, const std::string& strDirectory, const std::string& password,
                      bool overWrite);
    // Extracts the archive held in `zipedContent`, as UnZip.
    static void UnZipBytes(const std::vector<uint8_t>& zipedContent, const std::string& strDirectory,
                           const std::string& password, bool overWrite);
};
