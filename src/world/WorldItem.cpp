/*
 * Decodes one appearance record field by field, in the order the message carries it.
 */
#include "world/WorldItem.h"

#include "buffer/NetBuffer.h"

AppearenceRecord AppearenceRecord::Read(NetBuffer& packet) {
    AppearenceRecord record;
    packet.Read(record.slot);
    packet.Read(record.itemTypeID);
    packet.Read(record.forgeLevel);
    packet.Read(record.excellent);
    return record;
}
