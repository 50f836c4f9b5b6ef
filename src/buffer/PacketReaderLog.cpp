/*
 * Copies a message's unread bytes into the log before skipping them.
 */
#include "buffer/PacketReaderLog.h"

#include "buffer/NetBuffer.h"

void PacketReaderLog::Note(const char* reader, NetBuffer& packet) {
    m_calls.push_back({reader, packet.ReadableBytes()});
    packet.Skip(packet.ReadableSize());
}
