#include "resources/update/DownLoadManagerZip.h"

#include <algorithm>
#include <cstring>

#include <minizip/unzip.h>

// The in-memory archive, served through minizip's file functions.
struct ZipEntryReader::Memory {
    std::vector<uint8_t> data;
    ZPOS64_T position = 0;

    static voidpf ZCALLBACK Open(voidpf opaque, const void*, int) { return opaque; }
    static uLong ZCALLBACK ReadFn(voidpf, voidpf stream, void* buf, uLong size) {
        auto* self = static_cast<Memory*>(stream);
        ZPOS64_T left = self->position < self->data.size() ? self->data.size() - self->position : 0;
        uLong n = static_cast<uLong>(std::min<ZPOS64_T>(size, left));
        if (n > 0) std::memcpy(buf, self->data.data() + self->position, n);
        self->position += n;
        return n;
    }
    static uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }
    static ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<Memory*>(stream)->position; }
    static long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
        auto* self = static_cast<Memory*>(stream);
        ZPOS64_T base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = self->position;
        else if (origin == ZLIB_FILEFUNC_SEEK_END) base = self->data.size();
        else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
        ZPOS64_T target = base + offset;  // negative offsets arrive wrapped to 64 bits
        if (target > self->data.size()) return -1;
        self->position = target;
        return 0;
    }
    static int ZCALLBACK Close(voidpf, voidpf) { return 0; }
    static int ZCALLBACK Error(voidpf, voidpf) { return 0; }
};

std::unique_ptr<ZipEntryReader> ZipEntryReader::FromBytes(std::vector<uint8_t> bytes) {
    std::unique_ptr<ZipEntryReader> reader(new ZipEntryReader());
    reader->mMemory = std::make_unique<Memory>();
    reader->mMemory->data = std::move(bytes);
    zlib_filefunc64_def functions{Memory::Open, Memory::ReadFn, Memory::Write, Memory::Tell,
                                  Memory::Seek, Memory::Close, Memory::Error, reader->mMemory.get()};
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
