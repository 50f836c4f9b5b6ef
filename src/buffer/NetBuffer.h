// Growable byte buffer with a read and a write cursor and typed little-endian
// reads and writes. Every message of the game server and every table row is read
// and written through it.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "platform/Math.h"

// A read past the written data: "out of range: rpos={0},wpos={1},size={2}".
class NetBufferOutOfRange : public std::runtime_error {
public:
    NetBufferOutOfRange(int rpos, int wpos, int size);
    int ReadPosition() const { return mRpos; }
    int WritePosition() const { return mWpos; }
    int Size() const { return mSize; }

private:
    int mRpos;
    int mWpos;
    int mSize;
};

class NetBuffer {
public:
    explicit NetBuffer(int capacity = 256);
    // Wraps `buffer`; the readable bytes are [rpos, wpos).
    NetBuffer(std::vector<uint8_t> buffer, int rpos, int wpos);
    virtual ~NetBuffer() = default;

    NetBuffer(const NetBuffer&) = default;
    NetBuffer& operator=(const NetBuffer&) = default;
    NetBuffer(NetBuffer&&) noexcept = default;
    NetBuffer& operator=(NetBuffer&&) noexcept = default;

    // --- reads: each checks that the bytes are there first, else throws and does not move ---
    void Read(bool& v) {  // 1 byte, non-zero is true
        uint8_t b;
        ReadRaw(b);
        v = b != 0;
    }
    void Read(char16_t& v) {  // 1 byte, zero-extended
        uint8_t b;
        ReadRaw(b);
        v = b;
    }
    void Read(int8_t& v) { ReadRaw(v); }
    void Read(uint8_t& v) { ReadRaw(v); }
    void Read(int16_t& v) { ReadRaw(v); }
    void Read(uint16_t& v) { ReadRaw(v); }
    void Read(int32_t& v) { ReadRaw(v); }
    void Read(uint32_t& v) { ReadRaw(v); }
    void Read(int64_t& v) { ReadRaw(v); }
    void Read(uint64_t& v) { ReadRaw(v); }
    void Read(float& v) { ReadRaw(v); }
    void Read(double& v) { ReadRaw(v); }
    void Read(ObjGUID& v) { ReadRaw(v.value); }
    void Read(InstGUID& v) { ReadRaw(v.value); }
    void Read(plaf::Vector2& v);
    void Read(plaf::Vector3& v);
    // u16 byte count + UTF-8; count 0 is absent.
    void Read(std::optional<std::string>& v);
    // As above, absent read as "".
    void Read(std::string& v);
    // u16 count + bytes; count 0 is absent.
    void Read(std::optional<std::vector<uint8_t>>& v);

    template <class T> T Read() {
        T v{};
        Read(v);
        return v;
    }
    std::optional<std::string> ReadString();
    std::optional<std::vector<uint8_t>> ReadBytes();

    // --- writes: never fail, the array grows to max(needed, 2 * length) ---
    void Write(bool v) { WriteRaw(static_cast<uint8_t>(v ? 1 : 0)); }
    void Write(char16_t v) { WriteRaw(static_cast<uint8_t>(v & 0xFF)); }  // low 8 bits
    void Write(int8_t v) { WriteRaw(v); }
    void Write(uint8_t v) { WriteRaw(v); }
    void Write(int16_t v) { WriteRaw(v); }
    void Write(uint16_t v) { WriteRaw(v); }
    void Write(int32_t v) { WriteRaw(v); }
    void Write(uint32_t v) { WriteRaw(v); }
    void Write(int64_t v) { WriteRaw(v); }
    void Write(uint64_t v) { WriteRaw(v); }
    void Write(float v) { WriteRaw(v); }
    void Write(double v) { WriteRaw(v); }
    void Write(ObjGUID v) { WriteRaw(v.value); }
    void Write(InstGUID v) { WriteRaw(v.value); }
    void Write(const plaf::Vector2& v);
    void Write(const plaf::Vector3& v);
    // Strings: u16 byte count + UTF-8. Absent and "" both write count 0. A text longer
    // than 65535 bytes is cut at the last whole character that fits.
    void Write(std::string_view v);
    void Write(const char* v);
    void Write(const std::string& v) { Write(std::string_view(v)); }
    void Write(const std::optional<std::string>& v);
    // Byte arrays: u16 count + bytes (cut to 65535), absent writes count 0.
    void WriteBytes(const uint8_t* data, int count);
    void WriteBytes(const std::vector<uint8_t>& v) { WriteBytes(v.data(), static_cast<int>(v.size())); }
    void Write(const std::optional<std::vector<uint8_t>>& v);

    // Checks that `count` bytes are readable, advances, returns the old read position.
    int Skip(int count);
    // Copies `count` readable bytes into buffer[offset..] and advances; count <= 0 copies nothing.
    void Take(uint8_t* buffer, int offset, int count);
    // Appends raw bytes, growing as the writes do; count <= 0 appends nothing.
    void Append(const uint8_t* buffer, int offset, int count) {
        if (count > 0 && count <= Capacity() - mWpos) {  // the common case: it fits
            std::memcpy(mBuffer.data() + mWpos, buffer + offset, static_cast<size_t>(count));
            mWpos += count;
        } else {
            AppendGrowing(buffer, offset, count);
        }
    }
    void Append(const std::vector<uint8_t>& bytes) { Append(bytes.data(), 0, static_cast<int>(bytes.size())); }

    bool IsReadableEmpty() const { return mRpos >= mWpos; }
    // The unread bytes decoded as UTF-8; absent when there are none.
    std::optional<std::string> GetReadableString() const;
    // Moves the read position by `delta` (clamped to [0, write position]).
    void AdjustReadPosition(int delta);

    const std::vector<uint8_t>& GetBuffer() const { return mBuffer; }
    uint8_t* Data() { return mBuffer.data(); }
    const uint8_t* Data() const { return mBuffer.data(); }
    int GetPosition() const { return mRpos; }
    int GetWritePosition() const { return mWpos; }
    int ReadableSize() const { return mWpos - mRpos; }
    int Capacity() const { return static_cast<int>(mBuffer.size()); }
    // The readable bytes as a new array.
    std::vector<uint8_t> ReadableBytes() const;

    // Sets the write position (must lie in [read position, capacity]); used to cut trailers.
    void SetWritePosition(int wpos);
    void SetReadPosition(int rpos);
    // Empties the buffer, keeping its array.
    void Clear() { mRpos = mWpos = 0; }

protected:
    // Throws when fewer than `size` bytes are readable.
    void Need(int size) const {
        if (size < 0 || size > mWpos - mRpos) ThrowOutOfRange(size);
    }
    [[noreturn]] void ThrowOutOfRange(int size) const;
    // Checks and passes a u16 count and that its bytes follow; returns the count.
    int TakeCount();
    void AppendGrowing(const uint8_t* buffer, int offset, int count);
    void Grow(int extra);
    template <class T> void ReadRaw(T& v) {
        Need(static_cast<int>(sizeof(T)));
        std::memcpy(&v, mBuffer.data() + mRpos, sizeof(T));
        mRpos += static_cast<int>(sizeof(T));
    }
    template <class T> void WriteRaw(const T& v) {
        if (static_cast<int>(sizeof(T)) > Capacity() - mWpos) Grow(static_cast<int>(sizeof(T)));
        std::memcpy(mBuffer.data() + mWpos, &v, sizeof(T));
        mWpos += static_cast<int>(sizeof(T));
    }

    std::vector<uint8_t> mBuffer;
    int mRpos = 0;
    int mWpos = 0;
};
