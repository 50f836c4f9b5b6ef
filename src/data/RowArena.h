// Storage for the lists of one table's rows: a table's load takes its short lists from chunks
// of the table's own arena instead of one heap allocation each, and the chunks go with the
// table. Loading a full database reads millions of short lists, and their allocations were
// most of the rows' cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class RowArena {
public:
    RowArena() = default;
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;

    // `bytes` aligned to `align` (a power of two, at most alignof(std::max_align_t)), kept
    // until the arena goes; null for a request the heap serves better (a long list).
    void* Allocate(size_t bytes, size_t align) {
        if (bytes > kLargestBytes) return nullptr;
        const size_t pad = static_cast<size_t>(-reinterpret_cast<uintptr_t>(mNext)) & (align - 1);
        if (pad + bytes > mLeft) return AllocateInNewChunk(bytes);
        std::byte* at = mNext + pad;
        mNext = at + bytes;
        mLeft -= pad + bytes;
        return at;
    }

    // Frees every chunk, once nothing lives in them any more.
    void Release() {
        mChunks.clear();
        mNext = nullptr;
        mLeft = 0;
    }

    // The arena of the table being read on this thread, if any.
    static RowArena* Current();

    // Makes `arena` the current one on this thread until the scope ends.
    class Scope {
    public:
        explicit Scope(RowArena& arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RowArena* mPrevious;
    };

private:
    void* AllocateInNewChunk(size_t bytes);

    static constexpr size_t kChunkBytes = 16 * 1024;
    static constexpr size_t kLargestBytes = 2 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> mChunks;
    std::byte* mNext = nullptr;
    size_t mLeft = 0;
};
