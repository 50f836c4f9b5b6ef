/*
 * Reads and writes scalars, strings and byte arrays on a MemoryStream in one fixed little-endian
 * layout. Signed, character, boolean and floating-point values pass through unsigned integers, so
 * ReadLE and WriteLE alone decide the byte order. Strings and byte arrays are a 32-bit byte count
 * followed by the raw bytes. Each FromStream mirrors the ToStream of its type, so a change to one
 * needs the same change in the other.
 */
#include "data/StreamHelper.h"

#include <cstring>
#include <limits>

namespace {

// Fixed-width little-endian integers of N bytes.
template <class U> U ReadLE(MemoryStream& stream) {
    uint8_t bytes[sizeof(U)];
    stream.ReadExact(bytes, sizeof(U));
    U value = 0;
    // The inner cast widens the byte before the shift; shifting a plain int by 32 or more would be
    // undefined for 64-bit values. The bytes 34 12 (hex) give 0x1234.
    for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return value;
}

template <class U> void WriteLE(U value, MemoryStream& stream) {
    uint8_t bytes[sizeof(U)];
    // Shifting picks bytes by value, lowest first, whatever the host's byte order: 0x1234 is
    // written as 34 12.
    for (size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    stream.Write(bytes, sizeof(U));
}

// Copies the bit pattern rather than converting the number, so 1.0f becomes 0x3F800000; memcpy
// does this without breaking the aliasing rules.
template <class T, class U> T BitCast(U bits) {
    static_assert(sizeof(T) == sizeof(U));
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

} // namespace

uint32_t StreamHelper::ReadCount(MemoryStream& stream) { return ReadLE<uint32_t>(stream); }

void StreamHelper::WriteCount(size_t count, MemoryStream& stream) {
    // The count field has 32 bits, and a silent cut would leave a count that disagrees with the
    // bytes after it.
    if (count > std::numeric_limits<uint32_t>::max())
        throw StreamArgumentError("count too large for the stream codec: " + std::to_string(count));
    WriteLE(static_cast<uint32_t>(count), stream);
}

void StreamHelper::FromStream(char16_t& entity, MemoryStream& stream) { entity = ReadLE<uint16_t>(stream); }
// Any nonzero byte reads as true, though ToStream writes only 0 or 1.
void StreamHelper::FromStream(bool& entity, MemoryStream& stream) { entity = ReadLE<uint8_t>(stream) != 0; }
void StreamHelper::FromStream(float& entity, MemoryStream& stream) { entity = BitCast<float>(ReadLE<uint32_t>(stream)); }
void StreamHelper::FromStream(double& entity, MemoryStream& stream) {
    entity = BitCast<double>(ReadLE<uint64_t>(stream));
}
void StreamHelper::FromStream(int8_t& entity, MemoryStream& stream) { entity = static_cast<int8_t>(ReadLE<uint8_t>(stream)); }
void StreamHelper::FromStream(uint8_t& entity, MemoryStream& stream) { entity = ReadLE<uint8_t>(stream); }
// The cast from unsigned keeps the two's complement bits, so 0xFFFF reads as -1.
void StreamHelper::FromStream(int16_t& entity, MemoryStream& stream) {
    entity = static_cast<int16_t>(ReadLE<uint16_t>(stream));
}
void StreamHelper::FromStream(uint16_t& entity, MemoryStream& stream) { entity = ReadLE<uint16_t>(stream); }
void StreamHelper::FromStream(int32_t& entity, MemoryStream& stream) {
    entity = static_cast<int32_t>(ReadLE<uint32_t>(stream));
}
void StreamHelper::FromStream(uint32_t& entity, MemoryStream& stream) { entity = ReadLE<uint32_t>(stream); }
void StreamHelper::FromStream(int64_t& entity, MemoryStream& stream) {
    entity = static_cast<int64_t>(ReadLE<uint64_t>(stream));
}
void StreamHelper::FromStream(uint64_t& entity, MemoryStream& stream) { entity = ReadLE<uint64_t>(stream); }

void StreamHelper::FromStream(std::string& entity, MemoryStream& stream) {
    // Remembered from before the count, so that a failed read can put the stream back to the start
    // of the whole field.
    size_t start = stream.Position();
    uint32_t count = ReadCount(stream);
    // Capping the size at what remains keeps a damaged count from causing a huge allocation. A
    // count of 10 with 6 bytes left makes a text of 6, which the next check rejects.
    std::string text(std::min<size_t>(count, stream.Remaining()), '\0');
    if (count > text.size()) {
        stream.SetPosition(start);
        throw StreamArgumentError("string of " + std::to_string(count) + " bytes runs past the end of the stream");
    }
    stream.ReadExact(reinterpret_cast<uint8_t*>(text.data()), text.size());
    // Assigned last, so a read that throws leaves the caller's string as it was.
    entity = std::move(text);
}

void StreamHelper::FromStream(Bytes& entity, MemoryStream& stream) {
    size_t start = stream.Position();
    uint32_t count = ReadCount(stream);
    // Checked before the buffer is allocated, so its size never exceeds the bytes actually left.
    if (count > stream.Remaining()) {
        stream.SetPosition(start);
        throw StreamArgumentError("byte array of " + std::to_string(count) + " bytes runs past the end of the stream");
    }
    Bytes bytes(count);
    stream.ReadExact(bytes.data(), count);
    entity = std::move(bytes);
}

void StreamHelper::ToStream(char16_t entity, MemoryStream& stream) { WriteLE(static_cast<uint16_t>(entity), stream); }
void StreamHelper::ToStream(bool entity, MemoryStream& stream) { WriteLE(static_cast<uint8_t>(entity ? 1 : 0), stream); }
void StreamHelper::ToStream(float entity, MemoryStream& stream) { WriteLE(BitCast<uint32_t>(entity), stream); }
void StreamHelper::ToStream(double entity, MemoryStream& stream) { WriteLE(BitCast<uint64_t>(entity), stream); }
void StreamHelper::ToStream(int8_t entity, MemoryStream& stream) { WriteLE(static_cast<uint8_t>(entity), stream); }
void StreamHelper::ToStream(uint8_t entity, MemoryStream& stream) { WriteLE(entity, stream); }
void StreamHelper::ToStream(int16_t entity, MemoryStream& stream) { WriteLE(static_cast<uint16_t>(entity), stream); }
void StreamHelper::ToStream(uint16_t entity, MemoryStream& stream) { WriteLE(entity, stream); }
void StreamHelper::ToStream(int32_t entity, MemoryStream& stream) { WriteLE(static_cast<uint32_t>(entity), stream); }
void StreamHelper::ToStream(uint32_t entity, MemoryStream& stream) { WriteLE(entity, stream); }
void StreamHelper::ToStream(int64_t entity, MemoryStream& stream) { WriteLE(static_cast<uint64_t>(entity), stream); }
void StreamHelper::ToStream(uint64_t entity, MemoryStream& stream) { WriteLE(entity, stream); }

// The count is in bytes, not characters, and no terminator is written; an empty string is just
// four zero bytes.
void StreamHelper::ToStream(const std::string& entity, MemoryStream& stream) {
    WriteCount(entity.size(), stream);
    stream.Write(reinterpret_cast<const uint8_t*>(entity.data()), entity.size());
}

// Same layout as a string, so the stream itself does not tell the two apart.
void StreamHelper::ToStream(const Bytes& entity, MemoryStream& stream) {
    WriteCount(entity.size(), stream);
    stream.Write(entity.data(), entity.size());
}
