#include "update/DownLoadManagerZip.h"

#include <algorithm>
#include <cstring>

#include <minizip/unzip.h>

#include "platform/Log.h"
#include "platform/AtomicFile.h"

std::unique_ptr<ZipEntryReader> ZipEntryReader::FromFile(const std::string& path) {
    std::unique_ptr<ZipEntryReader> reader(new ZipEntryReader());
    reader->mUnz = unzOpen64(path.c_str());
    if (!reader->mUnz) throw ZipEntryReaderError("not a readable zip archive: " + path);
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(reader->mUnz, &info) != UNZ_OK) throw ZipEntryReaderError("damaged zip archive: " + path);
    reader->mCount = info.number_entry;
    return reader;
}

ZipEntryReader::~ZipEntryReader() {
    if (mUnz) unzClose(mUnz);
}

bool ZipEntryReader::Next() {
    int rc = mStarted ? unzGoToNextFile(mUnz) : unzGoToFirstFile(mUnz);
    mStarted = true;
    if (rc == UNZ_END_OF_LIST_OF_FILE) return false;
    if (rc != UNZ_OK) throw ZipEntryReaderError("damaged zip directory");
    unz_file_info64 info{};
    char name[4096];
    if (unzGetCurrentFileInfo64(mUnz, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw ZipEntryReaderError("damaged zip entry");
    mName.assign(name, std::min<size_t>(info.size_filename, sizeof name - 1));
    return true;
}

void ZipEntryReader::Read(const std::function<void(std::span<const uint8_t>)>& piece) {
    if (unzOpenCurrentFile(mUnz) != UNZ_OK) throw ZipEntryReaderError("cannot open zip entry " + mName);
    uint8_t buffer[kPieceSize];
    int n = 0;
    while ((n = unzReadCurrentFile(mUnz, buffer, sizeof buffer)) > 0) piece(std::span<const uint8_t>(buffer, static_cast<size_t>(n)));
    int closed = unzCloseCurrentFile(mUnz);  // checks the entry's CRC
    if (n < 0 || closed != UNZ_OK) throw ZipEntryReaderError("damaged zip entry " + mName);
}

bool StoreZipEntry(ZipEntryReader& zip, const std::string& path, const std::function<void(size_t)>& onPiece) {
    plaf::AtomicFileWriter out(path);
    zip.Read([&](std::span<const uint8_t> piece) {
        out.Write(piece);
        if (onPiece) onPiece(piece.size());
    });
    std::string error;
    if (out.Commit(error)) return true;
    plaf::Log::Error("write failed: " + path + ": " + error);
    return false;
}
