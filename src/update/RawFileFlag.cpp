#include "update/RawFileFlag.h"

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/PlatformIdentity.h"
#include "resources/ResourcePath.h"

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutString(std::vector<uint8_t>& out, const std::string& text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

int32_t RawFileFlagReader::ReadInt32() {
    if (Remaining() < 4)
        throw RawFileFlagError("RawFile.flag ends inside a number at byte " + std::to_string(mPos));
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(mBytes[mPos + i]) << (8 * i);
    mPos += 4;
    return static_cast<int32_t>(v);
}

std::string RawFileFlagReader::ReadString() {
    // The count takes at most five bytes; the fifth carries the top 4 bits of 32.
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) throw RawFileFlagError("RawFile.flag has a bad text length");
        if (Remaining() < 1) throw RawFileFlagError("RawFile.flag ends inside a text length");
        uint8_t b = mBytes[mPos++];
        if (shift == 28 && (b & 0xF0) != 0) throw RawFileFlagError("RawFile.flag has a bad text length");
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    if (length > Remaining())
        throw RawFileFlagError("RawFile.flag text of " + std::to_string(length) + " bytes but only " +
                               std::to_string(Remaining()) + " left");
    std::string text(reinterpret_cast<const char*>(mBytes.data() + mPos), length);
    mPos += length;
    return text;
}

std::vector<uint8_t> RawFileFlag::Encode() const {
    std::vector<uint8_t> out;
    out.reserve(13 + appVersion.size());
    PutInt32(out, stamp);
    PutInt32(out, resType);
    PutString(out, appVersion);
    PutInt32(out, worldDbVersion);
    return out;
}

RawFileFlag RawFileFlag::Decode(std::span<const uint8_t> bytes) {
    RawFileFlagReader reader(bytes);
    RawFileFlag flag;
    flag.stamp = reader.ReadInt32();
    flag.resType = reader.ReadInt32();
    flag.appVersion = reader.ReadString();
    flag.worldDbVersion = reader.ReadInt32();
    return flag;
}

std::string RawFileFlag::Path() { return ResourcePath::PersistentPath() + FileName; }

bool RawFileFlag::Write(const std::string& path, std::string& error) const {
    std::vector<uint8_t> bytes = Encode();
    return plaf::WriteWholeFileAtomic(path, bytes, error);
}

bool RawFileFlag::WriteCurrent(int32_t stamp, int32_t resType, int32_t worldDbVersion) {
    RawFileFlag flag{stamp, resType, plaf::Application::VersionName(), worldDbVersion};
    std::string error;
    if (flag.Write(Path(), error)) return true;
    plaf::Log::Error("RawFile.flag not written: " + error);
    return false;
}
