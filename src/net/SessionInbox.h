// What a session's connections report from their threads, in the order it happened, and the
// packet batches going back to them for reuse. The session and its connections' threads
// share it; the lock is held only to append or to swap everything out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "net/KConnection.h"
#include "net/PacketBatch.h"

class SessionInbox {
public:
    struct Report {
        enum class Kind { Connected, Packets, Closed };
        Kind kind = Kind::Packets;
        uint64_t generation = 0;  // of the connection that reported it
        PacketBatch packets;
        size_t next = 0;  // the first packet not yet dispatched
        KConnection::CloseConnectionBy cause = KConnection::CloseConnectionBy::Shutdown;

        // What is left of it: the packets not yet dispatched, or 1.
        size_t Pending() const { return kind == Kind::Packets ? packets.Size() - next : 1; }
    };

    // --- the connection's threads ---
    void PostConnected(uint64_t generation);
    void PostClosed(uint64_t generation, KConnection::CloseConnectionBy cause);
    // Posts the batch's packets and leaves an empty batch in its place, a recycled one when
    // there is one.
    void PostPackets(uint64_t generation, PacketBatch& batch);

    // --- the main thread ---
    // Moves every report posted so far to the end of `out`, and takes the spent batches
    // (recycled, empty) back for reuse.
    void Take(std::vector<Report>& out, std::vector<PacketBatch>& spent);
    size_t PendingCount();

private:
    std::mutex mMutex;
    std::vector<Report> mReports;
    std::vector<PacketBatch> mFree;
    size_t mFreeBytes = 0;
};
