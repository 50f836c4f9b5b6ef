// Small helpers of the world tests: a written body as a packet, whole or cut, the reads
// of a whole block and of every cut of it, and vectors compared within a tolerance.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "platform/Math.h"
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

// Reads a whole create block into `object`; true when every byte was read.
template <class T> bool ReadWhole(T& object, const worldwire::BodyWriter& block) {
    NetBuffer packet = Packet(block);
    object.ReadFromCreatePacket(packet);
    return packet.IsReadableEmpty();
}

// Every shorter cut of `block` makes a new T's read throw the buffer's out-of-range error.
template <class T> void ExpectEveryCutRefused(const worldwire::BodyWriter& block) {
    for (size_t n = 0; n < block.Size(); ++n) {
        T object;
        NetBuffer packet = Cut(block, n);
        EXPECT_THROW(object.ReadFromCreatePacket(packet), NetBufferOutOfRange) << "cut at " << n;
    }
}

// Each axis of `got` within `eps` of `want`.
inline void ExpectNear(const plaf::Vector3& got, const plaf::Vector3& want, double eps = 1e-4) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

} // namespace worldtest
