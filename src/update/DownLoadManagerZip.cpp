#include "update/DownLoadManagerZip.h"

#include <algorithm>
#include <cstring>

#include <minizip/unzip.h>

#include "platform/MinizipMemory.h"

// The in-memory archive and minizip's file functions over it.
struct ZipEntryReader::Memory {
    explicit Memory(std::vector<uint8_t> bytes) : data(std::move(bytes)), file(data) {}
    std::vector<uint8_t> data;
    plaf::MinizipMemory file;
};

std::unique_ptr<ZipEntryReader> ZipEntryReader::FromBytes(std::vector<uint8_t> bytes) {
    std::unique_ptr<ZipEntryReader> reader(new ZipEntryReader());
    reader->mMemory = std::make_unique<Memory>(std::move(bytes));
    zlib_filefunc64_def functions = reader->mMemory->file.Functions();
    reader->OpenWith("memory", &functions);
    return reader;
}

std::unique_ptr<ZipEntryReader> ZipEntryReader::FromFile(const std::string& path) {
    std::unique_ptr<ZipEntryReader> reader(new ZipEntryReader());
    reader->OpenWith(path.c_str(), nullptr);
    return reader;
}

void ZipEntryReader::OpenWith(const char* path, void* functions) {
    mUnz = unzOpen2_64(path, static_cast<zlib_filefunc64_def*>(functions));
    if (!mUnz) throw ZipEntryReaderError(std::string("not a readable zip archive: ") + path);
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(mUnz, &info) != UNZ_OK) throw ZipEntryReaderError(std::string("damaged zip archive: ") + path);
    mCount = info.number_entry;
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
