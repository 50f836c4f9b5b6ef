/*
 * Keeps a bit mask in whole bytes and searches it a byte at a time, so that zero bytes are skipped
 * quickly.
 */
#include "net/BitMask.h"

#include <algorithm>
#include <bit>

#include "buffer/NetBuffer.h"

BitMask::BitMask(uint32_t bitCount)
    : m_BitCount(bitCount), m_BlockCount((bitCount + 7) / 8), m_BitMask(m_BlockCount, 0) {}

void BitMask::Load(NetBuffer& packet) { packet.Take(m_BitMask.data(), 0, static_cast<int>(m_BlockCount)); }

void BitMask::Reset() { std::fill(m_BitMask.begin(), m_BitMask.end(), uint8_t{0}); }

bool BitMask::IsDirty() const {
    return std::any_of(m_BitMask.begin(), m_BitMask.end(), [](uint8_t b) { return b != 0; });
}

int32_t BitMask::FindFrom(uint32_t bit) const {
    while (bit < m_BitCount) {
        uint32_t byte = bit / 8;
        unsigned rest = static_cast<unsigned>(m_BitMask[byte]) >> (bit % 8);
        if (rest != 0) {
            uint32_t found = bit + static_cast<uint32_t>(std::countr_zero(rest));
            // Padding bits stay as they arrived: with 10 bits and byte 1 equal to 0x08, found is
            // 11, so the answer is -1.
            return found < m_BitCount ? static_cast<int32_t>(found) : -1;
        }
        bit = (byte + 1) * 8;
    }
    return -1;
}
