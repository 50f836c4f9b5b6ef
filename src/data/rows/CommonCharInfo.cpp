/*
 * Fills a CommonCharInfo from a NetBuffer, reading its fields in stream order.
 */
#include "data/rows/CommonCharInfo.h"

#include "buffer/NetBuffer.h"

void CommonCharInfo::LoadInfo(NetBuffer& buffer) {
    buffer.Read(guid);
    buffer.Read(name);
    buffer.Read(lastlevel);
    buffer.Read(career);
    buffer.Read(gender);
}
