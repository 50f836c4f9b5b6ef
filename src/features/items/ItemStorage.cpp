/*
 * Records each reader's name and unread byte count before skipping the rest.
 */
#include "features/items/ItemStorage.h"

#include "buffer/NetBuffer.h"

void ItemStorage::Note(const char* reader, NetBuffer& packet) {
    m_readerCalls.push_back({reader, packet.ReadableBytes()});
    packet.Skip(packet.ReadableSize());
}
