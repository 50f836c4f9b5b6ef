/*
 * Decrypts a password-protected entry and hands its plain bytes to the caller's sink.
 * ReadEncryptedEntry opens the entry raw, seeds ZipCryptoKeys from the password and passes through
 * it what ReadRaw returns: first the header, then the body, which is inflated if deflated. The
 * keys advance with each byte, so bytes must be decrypted once and in stored order. The sink
 * receives chunks before the final size and CRC test, so an exception can follow partial output.
 */
#include "data/ZipHelperCrypt.h"

#include <zlib.h>

#include <vector>

#include "data/ZipHelper.h"
#include "data/ZipHelperMinizip.h"

namespace {

constexpr size_t kHeaderSize = 12;
constexpr uLong kDataDescriptorFlag = 8;

// The three keys of the traditional zip encryption.
class ZipCryptoKeys {
public:
    explicit ZipCryptoKeys(const std::string& password) : mTable(get_crc_table()) {
        for (unsigned char c : password) Update(c);
    }
    uint8_t Decrypt(uint8_t b) {
        uint32_t temp = (mKey2 | 2) & 0xFFFF;
        uint8_t plain = static_cast<uint8_t>(b ^ ((temp * (temp ^ 1)) >> 8));
        // The keys advance on the plain byte, not the encrypted one, so one wrong byte spoils
        // those after it.
        Update(plain);
        return plain;
    }

private:
    uint32_t Crc(uint32_t crc, uint8_t b) const { return static_cast<uint32_t>(mTable[(crc ^ b) & 0xFF]) ^ (crc >> 8); }
    void Update(uint8_t c) {
        mKey0 = Crc(mKey0, c);
        mKey1 = (mKey1 + (mKey0 & 0xFF)) * 134775813u + 1;
        mKey2 = Crc(mKey2, static_cast<uint8_t>(mKey1 >> 24));
    }

    const z_crc_t* mTable;
    uint32_t mKey0 = 0x12345678u, mKey1 = 0x23456789u, mKey2 = 0x34567890u;
};

[[noreturn]] void Fail(const std::string& what, const std::string& name) {
    throw ZipHelperError(what + ": " + name);
}

// Raw entry bytes from minizip; `n` 0 at the end.
size_t ReadRaw(unzFile unz, uint8_t* out, size_t size, const std::string& name) {
    int n = Minizip().unzReadCurrentFile(unz, out, static_cast<unsigned>(size));
    if (n < 0) Fail("cannot read the entry (zip error " + std::to_string(n) + ")", name);
    return static_cast<size_t>(n);
}

} // namespace

void ReadEncryptedEntry(unzFile unz, const unz_file_info64& info, const std::string& password, size_t chunk,
                        const std::function<void(const uint8_t*, size_t)>& sink, const std::string& name) {
    if (password.empty()) Fail("the entry needs a password", name);
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        Fail("unsupported compression method " + std::to_string(info.compression_method), name);
    int method = 0, level = 0;
    int rc = Minizip().unzOpenCurrentFile2(unz, &method, &level, 1);
    if (rc != UNZ_OK) Fail("cannot open the entry (zip error " + std::to_string(rc) + ")", name);
    // Closes the entry on every exit, including exceptions from the sink.
    struct Current {
        unzFile unz;
        ~Current() { Minizip().unzCloseCurrentFile(unz); }
    } current{unz};

    ZipCryptoKeys keys(password);
    uint8_t header[kHeaderSize];
    size_t got = 0;
    // A read may return fewer bytes than asked for, so the header is gathered until full.
    while (got < kHeaderSize) {
        size_t n = ReadRaw(unz, header + got, kHeaderSize - got, name);
        if (n == 0) Fail("the entry is damaged", name);
        got += n;
    }
    for (uint8_t& b : header) b = keys.Decrypt(b);
    // The last header byte repeats one known byte: for a crc of 0xA1B2C3D4 without the descriptor
    // flag, 0xA1. A wrong password matches by chance about once in 256, and is then left to the
    // checks below.
    uint8_t check = (info.flag & kDataDescriptorFlag) ? static_cast<uint8_t>(info.dosDate >> 8)
                                                       : static_cast<uint8_t>(info.crc >> 24);
    if (header[kHeaderSize - 1] != check) Fail("wrong password", name);

    z_stream z{};
    bool deflated = info.compression_method == Z_DEFLATED;
    // Negative window bits select raw deflate, since zip entries carry no zlib header.
    if (deflated && inflateInit2(&z, -MAX_WBITS) != Z_OK) Fail("cannot start inflating", name);
    struct Inflater {
        z_stream* z;
        bool active;
        ~Inflater() {
            if (active) inflateEnd(z);
        }
    } inflater{&z, deflated};

    std::vector<uint8_t> in(chunk), out(chunk);
    uLong crc = crc32(0L, Z_NULL, 0);
    ZPOS64_T total = 0;
    auto emit = [&](const uint8_t* data, size_t size) {
        crc = crc32(crc, data, static_cast<uInt>(size));
        total += size;
        sink(data, size);
    };
    // A stored entry has no end marker, so it counts as ended from the start.
    bool ended = !deflated;
    for (;;) {
        size_t n = ReadRaw(unz, in.data(), in.size(), name);
        if (n == 0) break;
        for (size_t i = 0; i < n; ++i) in[i] = keys.Decrypt(in[i]);
        if (!deflated) {
            emit(in.data(), n);
            continue;
        }
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        while (!ended) {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            int zr = inflate(&z, Z_NO_FLUSH);
            if (zr == Z_BUF_ERROR) break;  // needs more input
            if (zr != Z_OK && zr != Z_STREAM_END) Fail("the entry is damaged", name);
            emit(out.data(), out.size() - z.avail_out);
            if (zr == Z_STREAM_END) ended = true;
            else if (z.avail_in == 0 && z.avail_out != 0) break;
        }
    }
    // Catches a deflate stream cut short as well as wrong content.
    if (!ended || crc != info.crc || total != info.uncompressed_size) Fail("the entry is damaged", name);
}
