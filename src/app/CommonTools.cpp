/*
 * Computes MD5 digests as hexadecimal text and flags widgets for redraw. Both digest functions
 * feed a local DigestContext and then take its result once; the stream version does so in chunks,
 * so memory use does not grow with the input.
 */
#include "app/CommonTools.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"

namespace {

// Owns one OpenSSL digest run: construct, Update any number of times, then HexDigest once, since
// finalising ends the run. An OpenSSL failure is thrown as std::runtime_error.
struct DigestContext {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};

    DigestContext() {
        if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("MD5 is not available");
    }
    void Update(const void* data, size_t size) {
        // Empty input is skipped, as an empty span may carry a null pointer.
        if (size > 0 && EVP_DigestUpdate(ctx.get(), data, size) != 1) throw std::runtime_error("MD5 update failed");
    }
    std::string HexDigest() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) throw std::runtime_error("MD5 final failed");
        static constexpr char kHex[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) {
            // The high half of the byte comes first: 0xA7 becomes "a7".
            hex += kHex[digest[i] >> 4];
            hex += kHex[digest[i] & 0x0F];
        }
        return hex;
    }
};

} // namespace

std::string CommonTools::GetMD5Code(std::span<const uint8_t> data) {
    DigestContext md5;
    md5.Update(data.data(), data.size());
    return md5.HexDigest();
}

std::string CommonTools::GetMD5Code(std::istream& stream) {
    DigestContext md5;
    char chunk[64 * 1024];
    // The last, short chunk makes read fail but still leaves bytes, which gcount reports; without
    // that test the tail would be missing from the digest.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
        md5.Update(chunk, static_cast<size_t>(stream.gcount()));
        if (stream.eof()) break;
    }
    if (stream.bad()) {
        plaf::Log::Error("GetMD5Code: the stream could not be read.");
        return {};
    }
    return md5.HexDigest();
}

void CommonTools::MarkObjAsChanged(plaf::GameObject* object) {
    if (!object) return;
    for (plaf::Widget* w : plaf::UiTools::ComponentsInChildren<plaf::Widget>(*object, true)) w->MarkAsChanged();
}
