/*
 * Keeps one byte array with a read and a write cursor, in the order 0 <= mRpos <= mWpos <= array
 * length, which the methods keep by checking or clamping. Reads check the readable span, then copy
 * and advance; writes make room, then copy at the write cursor. Counted values carry a u16 length
 * ahead of their bytes, and their reads go through TakeCount. A write that grows the array
 * invalidates pointers taken from Data().
 */
#include "buffer/NetBuffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

// ReadRaw and WriteRaw copy values with memcpy and swap no bytes, so the host's order must be the
// wire's.
static_assert(std::endian::native == std::endian::little, "the wire is little-endian");

NetBufferOutOfRange::NetBufferOutOfRange(int rpos, int wpos, int size)
    : std::runtime_error("out of range: rpos=" + std::to_string(rpos) + ",wpos=" + std::to_string(wpos) +
                         ",size=" + std::to_string(size)),
      mRpos(rpos), mWpos(wpos), mSize(size) {}

NetBuffer::NetBuffer(int capacity) : mBuffer(static_cast<size_t>(std::max(capacity, 0))) {}

NetBuffer::NetBuffer(std::vector<uint8_t> buffer, int rpos, int wpos) : mBuffer(std::move(buffer)) {
    int cap = static_cast<int>(mBuffer.size());
    // The write position comes first because the read position is clamped against it: rpos 9 and
    // wpos 20 over 8 bytes become 8 and 8.
    mWpos = std::clamp(wpos, 0, cap);
    mRpos = std::clamp(rpos, 0, mWpos);
}

void NetBuffer::ThrowOutOfRange(int size) const { throw NetBufferOutOfRange(mRpos, mWpos, size); }

void NetBuffer::Grow(int extra) {
    if (extra <= 0) return;
    size_t needed = static_cast<size_t>(mWpos) + static_cast<size_t>(extra);
    if (needed <= mBuffer.size()) return;
    // Doubling keeps a run of small appends from reallocating each time: 256 full bytes plus 4
    // gives max(260, 512) = 512.
    mBuffer.resize(std::max(needed, mBuffer.size() * 2));
}

int NetBuffer::TakeCount() {
    Need(2);
    uint16_t n;
    std::memcpy(&n, mBuffer.data() + mRpos, 2);
    // The count itself is still unread here, hence the - 2: with 5 readable bytes and a count of
    // 4, 4 > 3 throws. Throwing before mRpos moves leaves the cursor on the count.
    if (n > mWpos - mRpos - 2) throw NetBufferOutOfRange(mRpos + 2, mWpos, n);
    mRpos += 2;
    return n;
}

void NetBuffer::Read(plaf::Vector2& v) {
    // One check covers both floats, so a short buffer throws before x is consumed.
    Need(8);
    ReadRaw(v.x);
    ReadRaw(v.y);
}

void NetBuffer::Read(plaf::Vector3& v) {
    Need(12);
    ReadRaw(v.x);
    ReadRaw(v.y);
    ReadRaw(v.z);
}

void NetBuffer::Read(std::optional<std::string>& v) {
    int n = TakeCount();
    if (n == 0) {
        v.reset();
        return;
    }
    v.emplace(reinterpret_cast<const char*>(mBuffer.data() + mRpos), n);
    mRpos += n;
}

void NetBuffer::Read(std::string& v) {
    int n = TakeCount();
    v.assign(reinterpret_cast<const char*>(mBuffer.data() + mRpos), n);  // count 0 (absent) reads as ""
    mRpos += n;
}

void NetBuffer::Read(std::optional<std::vector<uint8_t>>& v) {
    int n = TakeCount();
    if (n == 0) {
        v.reset();
        return;
    }
    v.emplace(mBuffer.begin() + mRpos, mBuffer.begin() + mRpos + n);
    mRpos += n;
}

std::optional<std::string> NetBuffer::ReadString() {
    std::optional<std::string> s;
    Read(s);
    return s;
}

std::optional<std::vector<uint8_t>> NetBuffer::ReadBytes() {
    std::optional<std::vector<uint8_t>> b;
    Read(b);
    return b;
}


void NetBuffer::Write(const plaf::Vector2& v) {
    WriteRaw(v.x);
    WriteRaw(v.y);
}

void NetBuffer::Write(const plaf::Vector3& v) {
    WriteRaw(v.x);
    WriteRaw(v.y);
    WriteRaw(v.z);
}

void NetBuffer::Write(std::string_view v) {
    size_t n = v.size();
    if (n > 0xFFFF) {
        n = 0xFFFF;
        // Do not cut inside a UTF-8 sequence: step back over continuation bytes.
        while (n > 0 && (static_cast<uint8_t>(v[n]) & 0xC0) == 0x80) --n;
    }
    WriteRaw(static_cast<uint16_t>(n));
    Append(reinterpret_cast<const uint8_t*>(v.data()), 0, static_cast<int>(n));
}

void NetBuffer::Write(const char* v) { Write(v ? std::string_view(v) : std::string_view()); }

void NetBuffer::Write(const std::optional<std::string>& v) {
    if (v) Write(std::string_view(*v));
    else WriteRaw(static_cast<uint16_t>(0));
}

void NetBuffer::WriteBytes(const uint8_t* data, int count) {
    int n = std::clamp(count, 0, 0xFFFF);
    WriteRaw(static_cast<uint16_t>(n));
    Append(data, 0, n);
}

void NetBuffer::Write(const std::optional<std::vector<uint8_t>>& v) {
    if (v) WriteBytes(*v);
    else WriteRaw(static_cast<uint16_t>(0));
}

int NetBuffer::Skip(int count) {
    // Need also refuses a negative count, so Skip cannot move backwards.
    Need(count);
    int old = mRpos;
    mRpos += count;
    return old;
}

void NetBuffer::Take(uint8_t* buffer, int offset, int count) {
    if (count <= 0) return;
    Need(count);
    std::memcpy(buffer + offset, mBuffer.data() + mRpos, static_cast<size_t>(count));
    mRpos += count;
}

void NetBuffer::AppendGrowing(const uint8_t* buffer, int offset, int count) {
    // Append sends non-positive counts here too; a negative one would turn into a huge size_t in
    // the copy.
    if (count <= 0) return;
    Grow(count);
    std::memcpy(mBuffer.data() + mWpos, buffer + offset, static_cast<size_t>(count));
    mWpos += count;
}

std::optional<std::string> NetBuffer::GetReadableString() const {
    if (IsReadableEmpty()) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(mBuffer.data() + mRpos), static_cast<size_t>(mWpos - mRpos));
}

void NetBuffer::AdjustReadPosition(int delta) { mRpos = std::clamp(mRpos + delta, 0, mWpos); }

std::vector<uint8_t> NetBuffer::ReadableBytes() const {
    return std::vector<uint8_t>(mBuffer.begin() + mRpos, mBuffer.begin() + mWpos);
}

void NetBuffer::SetWritePosition(int wpos) {
    mWpos = std::clamp(wpos, 0, Capacity());
    // Cutting below the read cursor pulls it back too, so the readable size never turns negative.
    mRpos = std::min(mRpos, mWpos);
}

void NetBuffer::SetReadPosition(int rpos) { mRpos = std::clamp(rpos, 0, mWpos); }
