// A mask of n bits in ceil(n / 8) bytes, as the server sends it: bit i lives in byte i / 8
// at bit position i mod 8, lowest bit first. Sized once; every Load reuses the bytes.
#pragma once

#include <cstdint>
#include <vector>

class NetBuffer;

class BitMask {
public:
    explicit BitMask(uint32_t bitCount = 0);

    uint32_t BitCount() const { return m_BitCount; }
    uint32_t BlockCount() const { return m_BlockCount; }
    const std::vector<uint8_t>& Bytes() const { return m_BitMask; }

    // Reads all m_BlockCount bytes into the mask. A packet with fewer bytes throws
    // NetBufferOutOfRange and leaves the mask as it was.
    void Load(NetBuffer& packet);
    void Reset();
    // Any byte non-zero (bits past the count included, as they arrived).
    bool IsDirty() const;
    // The first set bit below m_BitCount, or -1.
    int32_t FindFirst() const { return FindFrom(0); }
    // The next set bit after `i` below m_BitCount, or -1.
    int32_t FindNext(int32_t i) const { return i < 0 ? FindFirst() : FindFrom(static_cast<uint32_t>(i) + 1); }

private:
    int32_t FindFrom(uint32_t bit) const;

    uint32_t m_BitCount;
    uint32_t m_BlockCount;
    std::vector<uint8_t> m_BitMask;
};
