// Reading the records of a raw DEFLATE block a window at a time: the block is inflated into
// one window, reused as it goes, and the records are read from the window through a
// NetBuffer. A record that runs off the end of the window is read again from its start once
// the window holds more of the block (the unread bytes move to the front first; a record
// larger than the window makes it grow). Reading so gives the records and the read errors
// that reading the whole inflated block at once gives, with the error positions counted from
// the block's start, without the block's bytes ever being in memory at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "buffer/NetBuffer.h"
#include "data/RawInflater.h"

class BlockStream {
public:
    // The window's first size. Tests lower it.
    static inline size_t WindowBytes = 256 * 1024;

    // Reads `deflated` (which must outlive the stream), inflating to at most `maxBytes`
    // (at most INT_MAX: NetBuffer positions are int).
    BlockStream(std::span<const uint8_t> deflated, size_t maxBytes);

    // True when every inflated byte has been read: the end of the stream.
    bool AtEnd() {
        if (!mWindow.IsReadableEmpty()) return false;
        if (!mInflater.Finished()) Refill(mWindow.GetPosition());
        return mWindow.IsReadableEmpty();
    }

    // Runs `read(NetBuffer&)` on the next bytes of the block and gives what it returns. When
    // it throws NetBufferOutOfRange before the block's end is in the window, `read` runs again
    // from the same place with more bytes, so it must undo what a failed run did (a row that
    // fails to read is dropped); at the end, the error is thrown again with its positions in
    // the block. Any error of the inflate (InflateError) comes through as it is.
    template <class Read> decltype(auto) Next(Read&& read) {
        for (;;) {
            const int start = mWindow.GetPosition();
            try {
                return read(mWindow);
            } catch (const NetBufferOutOfRange& e) {
                OnShortRead(start, e);
            }
        }
    }

    // The bytes of the window not yet read.
    int ReadableSize() const { return mWindow.ReadableSize(); }

    // Inflates the rest of the block, unread, and throws the InflateError that inflating it
    // whole would throw (the same one again when the inflate has already failed).
    void Finish();

private:
    // Keeps the window's bytes from `start` (moved to its front) and inflates more after them;
    // grows the window when those bytes fill it.
    void Refill(int start);
    // After a read from `start` ran out of the window: the error in block positions at the
    // end of the block, else a refill.
    void OnShortRead(int start, const NetBufferOutOfRange& error);

    RawInflater mInflater;
    NetBuffer mWindow;
    size_t mBase = 0;  // the block position of the window's first byte
};
