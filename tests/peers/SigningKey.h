// Test support: an Ed25519 key pair made with libcrypto at test time, to sign what the test
// update site serves (hot-fix patches, module updates) the way a publisher would.
//
//   peertest::SigningKey key;
//   plaf::Settings::Set("PatchPublicKey", key.PublicHex());
//   auto signature = key.Sign(bytes);   // the detached 64-byte signature ("<name>.sig")
#pragma once

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace peertest {

class SigningKey {
public:
    SigningKey() : mKey(NewKey(), &EVP_PKEY_free) {}

    // The raw 32-byte public key as 64 lower-case hexadecimal digits (the "PatchPublicKey" form).
    std::string PublicHex() const {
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

    // The 64-byte detached signature of `data`.
    std::vector<uint8_t> Sign(std::span<const uint8_t> data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        std::vector<uint8_t> signature(64);
        size_t length = signature.size();
        if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, mKey.get()) != 1 ||
            EVP_DigestSign(ctx.get(), signature.data(), &length, data.data(), data.size()) != 1 || length != 64)
            throw std::runtime_error("Ed25519 signing failed");
        return signature;
    }

private:
    static EVP_PKEY* NewKey() {
        EVP_PKEY* key = nullptr;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        &EVP_PKEY_CTX_free);
        if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &key) != 1)
            throw std::runtime_error("Ed25519 key generation failed");
        return key;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> mKey;
};

} // namespace peertest
