/*
 * Holds the codec's out-of-line part: the multi-byte integer path, the scalar writes, and strings
 * and byte arrays, which go as a count followed by that many raw bytes. String and byte-array
 * reads check the count against the bytes left before they skip or allocate, so a damaged length
 * throws instead of claiming memory.
 */
#include "data/BinaryHelper.h"

#include <climits>
#include <string_view>

#include "app/Utils.h"
#include "data/Utf8.h"

// Reached when the first byte is 0x80 or more, or the buffer is empty: 300 is stored as 0xAC 0x02
// and comes here, 127 takes one byte and doesn't.
uint32_t BinaryHelper::Read7BitEncodedIntBytes(NetBuffer& buffer) { return Utils::ReadFromBuffer7BitEncodedInt(buffer); }

void BinaryHelper::Write7BitEncodedInt(uint32_t value, NetBuffer& buffer) {
    Utils::WriteToBuffer7BitEncodedInt(value, buffer);
}

void BinaryHelper::WriteCount(size_t count, NetBuffer& buffer) {
    if (count > UINT32_MAX) throw std::length_error("container too large for the row codec");
    Write7BitEncodedInt(static_cast<uint32_t>(count), buffer);
}

namespace {

// Checks that `count` bytes are left before anything is allocated for them.
void NeedBytes(NetBuffer& buffer, uint32_t count) {
    // A negative readable size counts as 0. A count of 10 with 4 bytes left throws; the reported
    // size is capped because it is passed as an int.
    if (count > static_cast<uint32_t>(std::max(buffer.ReadableSize(), 0)))
        throw NetBufferOutOfRange(buffer.GetPosition(), buffer.GetWritePosition(),
                                  static_cast<int>(std::min<uint32_t>(count, INT_MAX)));
}

} // namespace

void BinaryHelper::ReadFromBuffer(std::string& entity, NetBuffer& buffer) {
    uint32_t count = Read7BitEncodedInt(buffer);
    if (count == 0) {
        entity.clear();
        return;
    }
    NeedBytes(buffer, count);
    int start = buffer.Skip(static_cast<int>(count));
    // The text is sanitized as UTF-8, so the string may differ from the bytes on the wire.
    entity = utf8::Sanitize(
        std::string_view(reinterpret_cast<const char*>(buffer.GetBuffer().data() + start), count));
}

void BinaryHelper::ReadFromBuffer(Bytes& entity, NetBuffer& buffer) {
    uint32_t count = Read7BitEncodedInt(buffer);
    if (count == 0) {
        entity.clear();
        return;
    }
    NeedBytes(buffer, count);
    // Filled apart from entity, which keeps its old value if the allocation or Take throws.
    Bytes bytes(count);
    buffer.Take(bytes.data(), 0, static_cast<int>(count));
    entity = std::move(bytes);
}

// The parameter type picks the buffer's write, so changing a row field's type changes its wire
// form.
void BinaryHelper::WriteToBuffer(char16_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(bool entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(float entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(double entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(int8_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(uint8_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(int16_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(uint16_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(int32_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(uint32_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(int64_t entity, NetBuffer& buffer) { buffer.Write(entity); }
void BinaryHelper::WriteToBuffer(uint64_t entity, NetBuffer& buffer) { buffer.Write(entity); }

void BinaryHelper::WriteToBuffer(const std::string& entity, NetBuffer& buffer) {
    // The count is in bytes, not characters.
    WriteCount(entity.size(), buffer);
    buffer.Append(reinterpret_cast<const uint8_t*>(entity.data()), 0, static_cast<int>(entity.size()));
}

void BinaryHelper::WriteToBuffer(const Bytes& entity, NetBuffer& buffer) {
    WriteCount(entity.size(), buffer);
    buffer.Append(entity.data(), 0, static_cast<int>(entity.size()));
}
