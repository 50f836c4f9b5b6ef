// Small helpers of the world tests: a written body as a packet, whole or cut, and the reads
// of a whole block and of every cut of it.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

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

} // namespace worldtest
