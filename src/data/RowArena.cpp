/*
 * Tracks the arena current on each thread and opens a further chunk when an arena's present one
 * cannot hold a request.
 */
#include "data/RowArena.h"

namespace {
thread_local RowArena* tCurrent = nullptr;
} // namespace

void* RowArena::AllocateInNewChunk(size_t bytes) {
    // new[] storage is aligned for any element type.
    mChunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunkBytes));
    std::byte* at = mChunks.back().get();
    // What was left of the previous chunk is given up; its allocations stay valid.
    mNext = at + bytes;
    mLeft = kChunkBytes - bytes;
    return at;
}

RowArena* RowArena::Current() { return tCurrent; }

// Saving the previous arena lets scopes nest.
RowArena::Scope::Scope(RowArena& arena) : mPrevious(tCurrent) { tCurrent = &arena; }
RowArena::Scope::~Scope() { tCurrent = mPrevious; }
