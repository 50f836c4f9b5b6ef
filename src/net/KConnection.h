// One TCP connection to the game server. A dedicated I/O thread connects and then receives
// (decompress, cut, join); a send thread compresses and writes what the callers queued.
// Owners hear about the connection only through the callbacks, which run on those threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/NetPacket.h"

class KConnection {
public:
    enum class CloseConnectionBy : int32_t {
        Shutdown = 0,        // orderly close by the client
        ConnectFailed = 1,   // the connection could not be made
        RemoteClosed = 2,    // the server closed the connection
        SocketError = 3,     // reading or writing the socket failed
        ProtocolError = 4,   // a bad frame, fragment or LZ4 stream came in
        Kick = 6,            // the server kicked the client, who may come back
    };

    struct Callbacks {
        std::function<void()> onConnected;
        std::function<void(NetPacketPtr)> onPacket;
        // Once, when the connection ends by itself (not when Close is called).
        std::function<void(CloseConnectionBy, const std::string& why)> onClosed;
    };

    KConnection(std::string host, uint16_t port, Callbacks callbacks);
    // Closes with Shutdown when still open, and waits for the threads.
    ~KConnection();
    KConnection(const KConnection&) = delete;
    KConnection& operator=(const KConnection&) = delete;

    // Starts connecting in the background.
    void Start();
    // Frames the packet (fragments when large) into the send buffer; it goes out in the next burst.
    // Any thread; packets queued before the connection is made go out once it is.
    void Send(const NetPacket& packet);
    // Ends the connection; returns false when it had already ended. No callback follows.
    bool Close(CloseConnectionBy cause);
    bool IsClosed() const { return mClosed.load(); }

    // Bytes on the wire (compressed), both directions.
    uint64_t BytesReceived() const { return mBytesReceived.load(std::memory_order_relaxed); }
    uint64_t BytesSent() const { return mBytesSent.load(std::memory_order_relaxed); }

private:
    void RunIo();
    bool ConnectSocket(std::string& why);
    void ReceiveLoop();
    void RunSender();
    // Ends the connection from the inside and tells the owner.
    void Fail(CloseConnectionBy cause, const std::string& why);
    bool MarkClosed();
    void Wake();

    const std::string mHost;
    const uint16_t mPort;
    Callbacks mCallbacks;

    std::atomic<int> mSocket{-1};
    int mWakeFd = -1;  // eventfd: wakes the I/O thread's poll on close
    std::atomic<bool> mClosed{false};
    // An orderly close: the sender still writes what was queued before it, then ends the stream.
    std::atomic<bool> mDrainOnClose{false};
    std::atomic<bool> mConnected{false};
    std::thread mIoThread;
    std::thread mSendThread;

    // The double send buffer: callers frame into mFront under the lock; the sender swaps it out.
    std::mutex mSendMutex;
    std::condition_variable mSendWake;
    std::vector<uint8_t> mFront;

    std::atomic<uint64_t> mBytesReceived{0};
    std::atomic<uint64_t> mBytesSent{0};
};

int32_t ToInt(KConnection::CloseConnectionBy cause);
const char* CloseCauseName(KConnection::CloseConnectionBy cause);
