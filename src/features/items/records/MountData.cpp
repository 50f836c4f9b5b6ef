/*
 * Reads a mount record into a local copy, field by field in wire order, and replaces the object's
 * state after the last read.
 */
#include "features/items/records/MountData.h"

#include <utility>

#include "buffer/NetBuffer.h"

void MountData::Pack2Data(NetBuffer& packet) {
    MountData read;
    packet.Read(read.isActive);
    packet.Read(read.mountId);
    packet.Read(read.level);
    packet.Read(read.rideName);
    packet.Read(read.isRide);
    *this = std::move(read);
}
