// Where the alive tokens of scene objects and components live (see ObjectRef.h): slots of
// a few chunks that only grow, so the tokens of a crowded scene lie close together and the
// checks of weak references in a frame find them in the cache. Freed slots are reused.
// Safe from any thread.
#pragma once

#include <cstddef>
#include <new>

namespace plaf::detail {

void* AllocateAliveToken(size_t size);
void FreeAliveToken(void* slot, size_t size);

// The allocator std::allocate_shared takes for the tokens.
template <class T> struct AliveTokenAllocator {
    using value_type = T;
    AliveTokenAllocator() = default;
    template <class U> AliveTokenAllocator(const AliveTokenAllocator<U>&) {}
    T* allocate(size_t n) {
        return static_cast<T*>(n == 1 ? AllocateAliveToken(sizeof(T)) : ::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (n == 1)
            FreeAliveToken(p, sizeof(T));
        else
            ::operator delete(p);
    }
    template <class U> bool operator==(const AliveTokenAllocator<U>&) const { return true; }
};

} // namespace plaf::detail
