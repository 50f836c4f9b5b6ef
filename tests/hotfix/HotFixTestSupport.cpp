#include "hotfix/HotFixTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/CommonTools.h"

namespace hftest {

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string Md5Hex(std::span<const uint8_t> bytes) { return CommonTools::GetMD5Code(bytes); }

namespace {
EVP_PKEY* NewEd25519Key() {
    EVP_PKEY* key = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &key) != 1)
        throw std::runtime_error("Ed25519 key generation failed");
    return key;
}
} // namespace

SigningKey::SigningKey() : mKey(NewEd25519Key(), &EVP_PKEY_free) {}

std::string SigningKey::PublicHex() const {
    uint8_t raw[32];
    size_t length = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(mKey.get(), raw, &length) != 1 || length != sizeof raw)
        throw std::runtime_error("cannot read the public key");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : raw) {
        hex += kHex[b >> 4];
        hex += kHex[b & 0x0F];
    }
    return hex;
}

Bytes SigningKey::Sign(std::span<const uint8_t> data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Bytes signature(64);
    size_t length = signature.size();
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, mKey.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &length, data.data(), data.size()) != 1 || length != 64)
        throw std::runtime_error("Ed25519 signing failed");
    return signature;
}

} // namespace hftest
