/*
 * Computes a CRC-32 byte by byte from a 256-entry table that the first call builds.
 */
#include "resources/ResourceManager.h"

void ResourceManager::make_table() {
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? POLYNOMIAL ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    have_table = 1;
}

// Start with 0; to go on over a further block, pass in the previous result, since the inversions
// at both ends cancel out. A zero length returns crc unchanged.
uint32_t ResourceManager::crc32(uint32_t crc, const uint8_t* buff, size_t len) {
    if (!have_table) make_table();
    crc = ~crc;
    for (size_t i = 0; i < len; ++i) crc = table[(crc ^ buff[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
