#include "data/RowArena.h"

#include <cstdint>

namespace {
thread_local RowArena* tCurrent = nullptr;
} // namespace

void* RowArena::Allocate(size_t bytes, size_t align) {
    if (bytes > kLargestBytes) return nullptr;
    const size_t pad = (align - reinterpret_cast<uintptr_t>(mNext) % align) % align;
    if (!mNext || pad + bytes > mLeft) {
        // new[] storage is aligned for any element type.
        mChunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunkBytes));
        mNext = mChunks.back().get();
        mLeft = kChunkBytes;
        return Allocate(bytes, align);
    }
    std::byte* at = mNext + pad;
    mNext = at + bytes;
    mLeft -= pad + bytes;
    return at;
}

RowArena* RowArena::Current() { return tCurrent; }

RowArena::Scope::Scope(RowArena& arena) : mPrevious(tCurrent) { tCurrent = &arena; }
RowArena::Scope::~Scope() { tCurrent = mPrevious; }
