/*
 * Turns downloaded bytes into engine objects, reading only as much as each object needs. The
 * texture decoder looks at the PNG signature and header for the size, the audio decoder walks the
 * WAV chunks for a length, and the bundle decoder hands the whole body to AssetBundle. Success
 * clears the error text; a rejected body sets it and returns null through one shared helper.
 */
#include "platform/WebDecoders.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plaf {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The largest side a texture may have.
constexpr uint32_t kMaxTextureSide = 16384;

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t LittleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t LittleEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

template <class T> std::shared_ptr<T> WebDecodersFail(std::string& error, std::string text) {
    error = std::move(text);
    return nullptr;
}

} // namespace

std::shared_ptr<Texture2D> DecodeTexture(const std::vector<uint8_t>& body, const std::string& name, bool readable,
                                         std::string& error) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height (big-endian).
    if (body.size() < 24 || std::memcmp(body.data(), kPngSignature.data(), kPngSignature.size()) != 0)
        return WebDecodersFail<Texture2D>(error, name + ": not a PNG image");
    // Offsets follow the 8-byte signature: chunk length at 8, type at 12, width at 16, height at
    // 20, which is why 24 bytes are required above.
    if (BigEndian32(body.data() + 8) != 13 || std::memcmp(body.data() + 12, "IHDR", 4) != 0)
        return WebDecodersFail<Texture2D>(error, name + ": the PNG image has no header chunk");
    const uint32_t width = BigEndian32(body.data() + 16), height = BigEndian32(body.data() + 20);
    // The bound also keeps both sides within int for the casts below.
    if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide)
        return WebDecodersFail<Texture2D>(error, name + ": bad PNG size " + std::to_string(width) + "x" + std::to_string(height));
    auto texture = std::make_shared<Texture2D>(name, static_cast<int>(width), static_cast<int>(height));
    texture->isReadable = readable;
    error.clear();
    return texture;
}

std::shared_ptr<AssetBundle> DecodeAssetBundle(std::vector<uint8_t> body, const std::string& name, std::string& error) {
    // Opening reports bad data by throwing; callers here expect a null result and a text, so
    // standard exceptions are converted.
    try {
        auto bundle = AssetBundle::OpenFromMemory(std::move(body), name);
        error.clear();
        return bundle;
    } catch (const std::exception& e) {
        return WebDecodersFail<AssetBundle>(error, e.what());
    }
}

std::shared_ptr<AudioClip> DecodeAudioClip(const std::vector<uint8_t>& body, const std::string& name, AudioType type,
                                           std::string& error) {
    if (type != AudioType::WAV && type != AudioType::UNKNOWN)
        return WebDecodersFail<AudioClip>(error, name + ": audio type " + std::to_string(static_cast<int>(type)) + " is not supported");
    // The four bytes between the two tags hold the RIFF size, which is not used; the walk is
    // bounded by the body itself.
    if (body.size() < 12 || std::memcmp(body.data(), "RIFF", 4) != 0 || std::memcmp(body.data() + 8, "WAVE", 4) != 0)
        return WebDecodersFail<AudioClip>(error, name + ": not a RIFF/WAV file");
    uint32_t byteRate = 0;
    // The chunks after "WAVE": "fmt " gives the byte rate, "data" the length.
    for (size_t at = 12; at + 8 <= body.size();) {
        const uint8_t* chunk = body.data() + at;
        const uint32_t size = LittleEndian32(chunk + 4);
        const size_t payload = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fixed part of the format chunk is 16 bytes, with the format tag at 0 and the
            // byte rate at 8. Leaving the loop ends in the error at the bottom.
            if (size < 16 || payload + 16 > body.size()) break;
            if (LittleEndian16(body.data() + payload) == 0) break;  // no format tag
            byteRate = LittleEndian32(body.data() + payload + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The length is a division by the byte rate, so a format chunk must have been read
            // first.
            if (byteRate == 0) return WebDecodersFail<AudioClip>(error, name + ": the WAV data comes before a usable format");
            const uint64_t available = body.size() - payload;
            // A data chunk may claim more than has arrived, so only the bytes present count. At
            // 176400 bytes a second, 352800 bytes make a clip of 2 seconds.
            const uint64_t dataSize = std::min<uint64_t>(size, available);
            error.clear();
            return std::make_shared<AudioClip>(name, static_cast<float>(static_cast<double>(dataSize) / byteRate));
        }
        // A chunk of size 5 takes 8 + 5 + 1 bytes; without the pad byte the next tag would be read
        // one byte early.
        at = payload + size + (size & 1);  // chunks are padded to an even size
        // Where size_t has 32 bits a huge size can wrap round, and the walk would go backwards and
        // might never end.
        if (at < payload) break;           // overflow
    }
    return WebDecodersFail<AudioClip>(error, name + ": the WAV file has no format and data chunks");
}

} // namespace plaf
