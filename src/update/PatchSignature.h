// The detached Ed25519 signature of downloaded code (the hot-fix patch, the game-logic
// module update): 64 bytes over the whole file, checked against the public key of the
// setting "PatchPublicKey" (the raw 32-byte key as 64 hexadecimal digits).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class PatchSignature {
public:
    using PublicKey = std::array<uint8_t, 32>;
    static constexpr size_t kSignatureSize = 64;
    static constexpr const char* kKeySetting = "PatchPublicKey";

    // The key from 64 hexadecimal digits (either case); nothing for any other text.
    static std::optional<PublicKey> ParsePublicKey(std::string_view hex);
    // The key of the setting; nothing (logged) when it is missing or malformed.
    static std::optional<PublicKey> KeyFromSettings();
    // True when `signature` is a valid Ed25519 signature of `data` under `key`.
    static bool Verify(std::span<const uint8_t> data, std::span<const uint8_t> signature, const PublicKey& key);
};
