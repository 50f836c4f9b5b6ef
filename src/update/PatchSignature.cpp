#include "update/PatchSignature.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

#include "app/TextFields.h"
#include "platform/Log.h"
#include "platform/Settings.h"

std::optional<PatchSignature::PublicKey> PatchSignature::ParsePublicKey(std::string_view hex) {
    PublicKey key{};
    if (hex.size() != key.size() * 2) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        int high = HexDigitValue(hex[2 * i]), low = HexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        key[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return key;
}

std::optional<PatchSignature::PublicKey> PatchSignature::KeyFromSettings() {
    if (!plaf::Settings::Has(kKeySetting)) {
        plaf::Log::Warning(std::string("Code signature: no ") + kKeySetting + " is set");
        return std::nullopt;
    }
    auto key = ParsePublicKey(plaf::Settings::Get(kKeySetting));
    if (!key) plaf::Log::Error(std::string("Code signature: ") + kKeySetting + " is not 64 hexadecimal digits");
    return key;
}

bool PatchSignature::Verify(std::span<const uint8_t> data, std::span<const uint8_t> signature, const PublicKey& key) {
    if (signature.size() != kSignatureSize) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
}
