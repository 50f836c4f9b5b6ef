#include "net/StreamBlock.h"

StreamBlockRef StreamBlockRef::New(size_t capacity) {
    StreamBlockRef ref;
    auto block = std::make_unique<Block>();
    block->capacity = capacity;
    block->bytes = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    ref.mBlock = block.release();
    return ref;
}

void StreamBlockRef::Release() noexcept {
    // The last holder's release sees every other holder's reads and writes before it frees.
    if (mBlock && mBlock->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete mBlock;
    mBlock = nullptr;
}
