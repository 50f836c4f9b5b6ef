// The decoders of a finished web body, as the engine's download handlers give them: a
// texture (PNG), an asset bundle (the bundle format, read from memory) and an audio clip
// (RIFF/WAV). A body a decoder does not understand gives nothing and an error text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bundle.h"
#include "platform/BundleAssets.h"

namespace plaf {

// The engine's audio formats (the values it numbers them with).
enum class AudioType { UNKNOWN = 0, MPEG = 13, OGGVORBIS = 14, WAV = 20 };

// A texture of the PNG's size (from its signature and header chunk). The headless engine
// keeps no pixels of it; `readable` says whether the CPU may still read it.
std::shared_ptr<Texture2D> DecodeTexture(const std::vector<uint8_t>& body, const std::string& name, bool readable,
                                         std::string& error);
// A bundle opened from the body's bytes.
std::shared_ptr<AssetBundle> DecodeAssetBundle(std::vector<uint8_t> body, const std::string& name, std::string& error);
// A clip whose length is the WAV data size over its byte rate. WAV (or UNKNOWN, taken as
// WAV) only; another type is an error.
std::shared_ptr<AudioClip> DecodeAudioClip(const std::vector<uint8_t>& body, const std::string& name, AudioType type,
                                           std::string& error);

} // namespace plaf
