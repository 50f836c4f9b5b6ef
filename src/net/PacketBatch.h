// The packets of one socket read, handed from the connection's I/O thread to the main thread
// in one piece: the decompressed stream in one block with an index of its frames, and the
// few packets made whole elsewhere (joined fragments). The main thread fills one packet at a time from
// it for the handlers. A recycled batch keeps its memory, so a steady stream allocates
// nothing. One thread at a time owns a batch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/NetPacket.h"

class PacketBatch {
public:
    // --- filling (the receive pipeline decompresses straight into the block) ---
    // Makes room for `size` more stream bytes and returns where they go (valid until the
    // next call); StreamAppended then counts what was written.
    uint8_t* StreamSpace(size_t size);
    void StreamAppended(size_t size) { mUsed += size; }
    const uint8_t* Stream() const { return mBlock.data(); }
    size_t StreamSize() const { return mUsed; }
    // Drops the stream bytes from `size` on (an unfinished frame that was taken out).
    void TruncateStream(size_t size) { mUsed = size; }
    // Appends the packet whose payload is the stream's `size` bytes at `offset`.
    void AddInStream(uint16_t opcode, size_t offset, size_t size) {
        mEntries.push_back({static_cast<uint32_t>(offset), static_cast<uint32_t>(size), opcode, false});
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
        slot->Append(mBlock.data(), static_cast<int>(e.offset), static_cast<int>(e.size));
    }

    // Empties the batch, keeping its memory up to a bound; whole packets still in it go back
    // to their pool.
    void Recycle();
    // The memory the batch holds, in bytes.
    size_t HeldBytes() const { return mBlock.size() + mEntries.capacity() * sizeof(Entry); }

private:
    struct Entry {
        uint32_t offset;  // of the payload in mBlock, or the index in mWhole
        uint32_t size;
        uint16_t opcode;
        bool whole;
    };

    void FillSlow(const Entry& e, NetPacketPtr& slot);

    std::vector<uint8_t> mBlock;  // sized to its capacity; the first mUsed bytes hold the stream
    size_t mUsed = 0;
    std::vector<Entry> mEntries;
    std::vector<NetPacketPtr> mWhole;
};
