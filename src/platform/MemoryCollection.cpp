#include "platform/MemoryCollection.h"

#include <atomic>

#include "platform/Log.h"

namespace plaf {

namespace {
std::atomic<int> gCollectionRequests{0};
}

void MemoryCollection::Collect() {
    ++gCollectionRequests;
    Log::Info("memory: a full collection was asked for; native memory has nothing to collect");
}

int MemoryCollection::Requests() { return gCollectionRequests.load(); }

} // namespace plaf
