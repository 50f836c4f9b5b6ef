// Shared pieces of the hot-fix tests: the built test patches, an Ed25519 signing key made
// with libcrypto at test time, and file helpers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "peers/SigningKey.h"

namespace hftest {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::span<const uint8_t> bytes);
std::string Md5Hex(std::span<const uint8_t> bytes);

// The test patches built beside this test program.
inline Bytes PatchA() { return ReadBytes(HOTFIX_PATCH_A); }
inline Bytes PatchB() { return ReadBytes(HOTFIX_PATCH_B); }
inline Bytes PatchWithoutEntry() { return ReadBytes(HOTFIX_PATCH_NOENTRY); }
inline Bytes PatchFailingInit() { return ReadBytes(HOTFIX_PATCH_FAILS); }
// The patch that adds PatchWindow, PatchCell and PatchComponent through the registry.
inline Bytes RegistryPatch() { return ReadBytes(HOTFIX_REGISTRY_PATCH); }
// The line each test patch's entry point logs.
inline std::string InitLine(const std::string& tag) { return "hotfix test patch " + tag + ": init"; }

// A fresh Ed25519 key pair.
using SigningKey = peertest::SigningKey;

} // namespace hftest
