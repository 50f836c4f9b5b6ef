// The in-memory byte stream of the stream codec: a growable byte array with one
// read/write position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A read that needs more bytes than the stream has left after its position.
class StreamArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MemoryStream {
public:
    MemoryStream() = default;
    // A stream over a copy of `bytes`, positioned at the start.
    explicit MemoryStream(std::vector<uint8_t> bytes) : mData(std::move(bytes)) {}

    size_t Position() const { return mPosition; }
    // Any position is allowed; a write past the end fills the gap with zeros.
    void SetPosition(size_t position) { mPosition = position; }
    size_t Length() const { return mData.size(); }
    size_t Remaining() const { return mPosition < mData.size() ? mData.size() - mPosition : 0; }
    const std::vector<uint8_t>& Data() const { return mData; }

    // Reads up to `count` bytes into `out`; returns how many it read.
    size_t Read(uint8_t* out, size_t count);
    // Reads exactly `count` bytes, or throws StreamArgumentError with the position unchanged.
    void ReadExact(uint8_t* out, size_t count);
    // Writes `count` bytes at the position, growing the stream as needed.
    void Write(const uint8_t* data, size_t count);

private:
    std::vector<uint8_t> mData;
    size_t mPosition = 0;
};
