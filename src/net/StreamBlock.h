// A block of the decompressed receive stream, shared between the connection's I/O thread,
// which writes it, and the packet batches that carry its frames to the main thread, which
// only read it. The block lives while any reference to it does; whoever drops the last one
// frees it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

class StreamBlockRef {
public:
    StreamBlockRef() = default;
    // A new block of `capacity` bytes (not zeroed) with this reference as its only one.
    static StreamBlockRef New(size_t capacity);

    StreamBlockRef(const StreamBlockRef& other) noexcept : mBlock(other.mBlock) { Retain(); }
    StreamBlockRef(StreamBlockRef&& other) noexcept : mBlock(other.mBlock) { other.mBlock = nullptr; }
    StreamBlockRef& operator=(StreamBlockRef other) noexcept {
        std::swap(mBlock, other.mBlock);
        return *this;
    }
    ~StreamBlockRef() { Release(); }

    explicit operator bool() const { return mBlock != nullptr; }
    bool operator==(const StreamBlockRef& other) const { return mBlock == other.mBlock; }

    uint8_t* Data() const { return mBlock->bytes.get(); }
    size_t Capacity() const { return mBlock->capacity; }
    // True when this is the block's only reference; what the other holders did with it
    // before they let go happens before the return (so its bytes may be written again).
    bool Unique() const { return mBlock->refs.load(std::memory_order_acquire) == 1; }

private:
    struct Block {
        std::atomic<uint32_t> refs{1};
        size_t capacity = 0;
        std::unique_ptr<uint8_t[]> bytes;
    };

    void Retain() const {
        if (mBlock) mBlock->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() noexcept;

    Block* mBlock = nullptr;
};
