// The packets of one socket read, handed from the connection's I/O thread to the main thread
// in one piece: an index of frames in the blocks of the decompressed stream (the batch keeps
// those blocks alive), and the few packets made whole elsewhere (joined fragments). The main
// thread fills one packet at a time from it for the handlers. A recycled batch keeps the
// memory of its index, so a steady stream allocates nothing. One thread at a time owns a batch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/NetPacket.h"
#include "net/StreamBlock.h"

class PacketBatch {
public:
    // --- filling (the receive pipeline cuts frames in its stream blocks) ---
    // Holds `block` until the batch is recycled (nobody writes its bytes meanwhile), for the
    // packets that AddInBlock appends from it.
    void UseBlock(const StreamBlockRef& block) {
        if (mBlocks.empty() || !(mBlocks.back() == block)) mBlocks.push_back(block);
    }
    // Appends the packet whose payload is the `size` bytes at `payload`, in the block of the
    // last UseBlock.
    void AddInBlock(uint16_t opcode, const uint8_t* payload, size_t size) {
        mEntries.push_back({payload, static_cast<uint32_t>(size), opcode, false});
    }
    // Appends a packet made elsewhere (a joined fragment).
    void Add(NetPacketPtr packet);

    size_t Size() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }
    // Makes `slot` packet i: a whole packet is handed over; otherwise `slot` is emptied and
    // refilled (a packet from the pools when it is null). The previous packet of `slot`
    // stays with the batch when a whole packet replaces it.
    void Fill(size_t i, NetPacketPtr& slot) {
        const Entry& e = mEntries[i];
        if (e.whole || !slot) {
            FillSlow(e, slot);
            return;
        }
        slot->Clear();
        slot->Opcode = e.opcode;
        slot->Append(e.payload, 0, static_cast<int>(e.size));
    }

    // Empties the batch and lets go of its blocks, keeping the index's memory up to a bound;
    // whole packets still in it go back to their pool.
    void Recycle();
    // The memory the batch itself holds (not the shared blocks), in bytes.
    size_t HeldBytes() const {
        return mEntries.capacity() * sizeof(Entry) + mBlocks.capacity() * sizeof(StreamBlockRef);
    }

private:
    struct Entry {
        const uint8_t* payload;  // in one of mBlocks; null for a whole packet
        uint32_t size;           // the payload's, or the index in mWhole
        uint16_t opcode;
        bool whole;
    };

    void FillSlow(const Entry& e, NetPacketPtr& slot);

    std::vector<Entry> mEntries;
    std::vector<StreamBlockRef> mBlocks;  // every block an entry points into
    std::vector<NetPacketPtr> mWhole;
};
