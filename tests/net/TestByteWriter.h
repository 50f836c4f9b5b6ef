// Little-endian bytes written by hand for the tests' message bodies. It shares no code with
// the client's NetBuffer: plain bytes as they lie in memory. The writers of each folder's
// bodies derive from it (CRTP), so their calls chain with these.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace wire {

static_assert(std::endian::native == std::endian::little, "the bytes are written as they lie in memory");

template <class Self> class ByteWriter {
public:
    Self& Bool(bool v) { return U8(v ? 1 : 0); }
    Self& U8(uint8_t v) { return Raw(&v, 1); }
    Self& U16(uint16_t v) { return Raw(&v, 2); }
    Self& I32(int32_t v) { return Raw(&v, 4); }
    Self& U32(uint32_t v) { return Raw(&v, 4); }
    Self& I64(int64_t v) { return Raw(&v, 8); }
    Self& U64(uint64_t v) { return Raw(&v, 8); }
    Self& F32(float v) { return Raw(&v, 4); }
    Self& F64(double v) { return Raw(&v, 8); }
    Self& Vec3(const float (&v)[3]) { return F32(v[0]).F32(v[1]).F32(v[2]); }
    // u16 byte count, then the UTF-8 bytes.
    Self& Str(const std::string& s) {
        uint16_t n = static_cast<uint16_t>(s.size());
        Raw(&n, 2);
        return Raw(s.data(), n);
    }
    // Another writer's bytes.
    Self& Bytes(const std::vector<uint8_t>& bytes) { return Raw(bytes.data(), bytes.size()); }

    const std::vector<uint8_t>& Bytes() const { return mBytes; }
    size_t Size() const { return mBytes.size(); }
    // Lower-case hexadecimal, two digits per byte, no separators.
    std::string Hex() const {
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (uint8_t b : mBytes) {
            out += digits[b >> 4];
            out += digits[b & 15];
        }
        return out;
    }

protected:
    Self& Raw(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        mBytes.insert(mBytes.end(), p, p + n);
        return static_cast<Self&>(*this);
    }

private:
    std::vector<uint8_t> mBytes;
};

} // namespace wire
