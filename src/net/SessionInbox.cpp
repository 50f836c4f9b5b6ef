/*
 * Connection threads append reports under one mutex, and the main thread takes them out in posting
 * order. Batches circulate: PostPackets trades a filled one for a free one, which Take had put
 * back after dispatch. mFreeBytes must stay the sum of HeldBytes over mFree, so both change
 * together under the lock.
 */
#include "net/SessionInbox.h"

namespace {
// The recycled batches kept for reuse (their packet indexes; the stream blocks go back to the
// connection): enough for a burst of tens of thousands of packets.
constexpr size_t kMaxFreeBatches = 1024;
constexpr size_t kMaxFreeBytes = 16u * 1024u * 1024u;
} // namespace

void SessionInbox::PostConnected(uint64_t generation) {
    std::lock_guard lock(mMutex);
    mReports.push_back(Report{Report::Kind::Connected, generation, {}, 0, {}});
}

void SessionInbox::PostClosed(uint64_t generation, KConnection::CloseConnectionBy cause) {
    std::lock_guard lock(mMutex);
    mReports.push_back(Report{Report::Kind::Closed, generation, {}, 0, cause});
}

void SessionInbox::PostPackets(uint64_t generation, PacketBatch& batch) {
    std::lock_guard lock(mMutex);
    mReports.push_back(Report{Report::Kind::Packets, generation, std::move(batch), 0, {}});
    if (mFree.empty()) {
        batch = PacketBatch();
        return;
    }
    batch = std::move(mFree.back());
    mFree.pop_back();
    mFreeBytes -= batch.HeldBytes();
}

void SessionInbox::Take(std::vector<Report>& out, std::vector<PacketBatch>& spent) {
    std::lock_guard lock(mMutex);
    // Swapping leaves the empty vector's capacity to mReports for later posts.
    if (out.empty()) out.swap(mReports);
    else {
        for (Report& r : mReports) out.push_back(std::move(r));
        mReports.clear();
    }
    for (PacketBatch& batch : spent) {
        // With 15 MiB held, a 2 MiB batch is left for the clear below, yet a later 1 MiB one still
        // fits.
        if (mFree.size() >= kMaxFreeBatches || mFreeBytes + batch.HeldBytes() > kMaxFreeBytes) continue;
        mFreeBytes += batch.HeldBytes();
        mFree.push_back(std::move(batch));
    }
    spent.clear();
}

size_t SessionInbox::PendingCount() {
    std::lock_guard lock(mMutex);
    size_t n = 0;
    for (const Report& r : mReports) n += r.Pending();
    return n;
}
