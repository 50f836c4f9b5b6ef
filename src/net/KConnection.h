// One TCP connection to the game server. A dedicated I/O thread connects and then receives
// (decompress, cut, join); a send thread compresses and writes what the callers queued.
// Owners hear about the connection only through the callbacks, which run on those threads.
// The threads keep what they use alive themselves, so a thread held up in the operating
// system (a name look-up, a send) never holds up its owner: the callbacks may still run
// after Close, and must not reach into an owner that may be gone.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "net/PacketBatch.h"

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
        // The packets of one read, in order. The callee takes them and leaves an empty batch
        // (this one or another) for the next read.
        std::function<void(PacketBatch& packets)> onPackets;
        // Once, when the connection ends by itself (not when Close is called).
        std::function<void(CloseConnectionBy, const std::string& why)> onClosed;
    };

    // How long connecting may take (name look-up included) before it fails with ConnectFailed.
    static constexpr double kDefaultConnectTimeout = 20.0;
    // How long an orderly close may spend sending what was queued before it.
    static constexpr double kDrainSeconds = 2.0;

    KConnection(std::string host, uint16_t port, Callbacks callbacks,
                double connectTimeout = kDefaultConnectTimeout);
    // Closes with Shutdown when still open, then waits (at most about kDrainSeconds) for the
    // threads; a thread still held up in the operating system after that ends on its own.
    ~KConnection();
    KConnection(const KConnection&) = delete;
    KConnection& operator=(const KConnection&) = delete;

    // Starts connecting in the background.
    void Start();
    // Frames the packet (fragments when large) into the send buffer; it goes out in the next burst.
    // Any thread; packets queued before the connection is made go out once it is.
    void Send(const NetPacket& packet);
    // Ends the connection; returns false when it had already ended. onClosed never follows;
    // an onConnected or onPackets that the I/O thread was already making may still come, once
    // (Session drops those by its connection's generation). Never waits for the threads.
    bool Close(CloseConnectionBy cause);
    bool IsClosed() const;
    // Both threads have ended (or never started): destroying the connection does not wait.
    bool ThreadsEnded() const;

    // Bytes on the wire (compressed), both directions.
    uint64_t BytesReceived() const;
    uint64_t BytesSent() const;
    // The packets Send has queued, in order, the server receiving them in that order: the first
    // N of them are those sent before the count read N.
    uint64_t PacketsQueued() const;
    // The connection's local port once it is made (0 before): the server sees the client by it.
    uint16_t LocalPort() const;

private:
    struct Shared;  // everything the threads touch; each thread holds it
    static void RunIo(const std::shared_ptr<Shared>& shared);
    static void RunSender(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> mShared;
    std::thread mIoThread;
    std::thread mSendThread;
};

int32_t ToInt(KConnection::CloseConnectionBy cause);
const char* CloseCauseName(KConnection::CloseConnectionBy cause);
