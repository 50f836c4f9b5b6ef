// Small helpers of the world tests: a written body as a packet, and a recorder of change
// notifications.
#pragma once

#include <cstdint>
#include <vector>

#include "buffer/NetBuffer.h"
#include "world/WorldBodyWriter.h"

namespace worldtest {

inline NetBuffer Packet(const std::vector<uint8_t>& bytes) {
    return NetBuffer(bytes, 0, static_cast<int>(bytes.size()));
}
inline NetBuffer Packet(const worldwire::BodyWriter& writer) { return Packet(writer.Bytes()); }

// The first `n` bytes of a body.
inline NetBuffer Cut(const worldwire::BodyWriter& writer, size_t n) {
    std::vector<uint8_t> bytes(writer.Bytes().begin(), writer.Bytes().begin() + static_cast<std::ptrdiff_t>(n));
    return Packet(bytes);
}

} // namespace worldtest
