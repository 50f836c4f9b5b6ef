#include "net/KConnection.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "net/Framing.h"
#include "net/Lz4Stream.h"
#include "net/ReceivePipeline.h"
#include "platform/Log.h"
#include "platform/TcpStream.h"

namespace {
constexpr size_t kReceiveChunk = 16 * 1024;
// Beyond the drain, how long the destructor gives the threads to see the close.
constexpr double kEndGrace = 0.5;
} // namespace

int32_t ToInt(KConnection::CloseConnectionBy cause) { return static_cast<int32_t>(cause); }

const char* CloseCauseName(KConnection::CloseConnectionBy cause) {
    switch (cause) {
    case KConnection::CloseConnectionBy::Shutdown: return "Shutdown";
    case KConnection::CloseConnectionBy::ConnectFailed: return "ConnectFailed";
    case KConnection::CloseConnectionBy::RemoteClosed: return "RemoteClosed";
    case KConnection::CloseConnectionBy::SocketError: return "SocketError";
    case KConnection::CloseConnectionBy::ProtocolError: return "ProtocolError";
    case KConnection::CloseConnectionBy::Kick: return "Kick";
    }
    return "Unknown";
}

struct KConnection::Shared {
    using Result = plaf::TcpStream::Result;

    Shared(std::string h, uint16_t p, Callbacks c, double timeout)
        : host(std::move(h)), port(p), connectTimeout(timeout), callbacks(std::move(c)) {}

    const std::string host;
    const uint16_t port;
    const double connectTimeout;
    const Callbacks callbacks;
    plaf::TcpStream stream;

    std::atomic<bool> closed{false};
    // An orderly close: the sender still writes what was queued before it, then ends the stream.
    std::atomic<bool> drainOnClose{false};

    // The double send buffer: callers frame into `front` under the lock; the sender swaps it
    // out. `connected` is set under the same lock, so the sender cannot miss it.
    std::mutex sendMutex;
    std::condition_variable sendWake;
    std::vector<uint8_t> front;
    bool connected = false;

    std::atomic<uint64_t> bytesReceived{0};
    std::atomic<uint64_t> bytesSent{0};
    std::atomic<uint64_t> packetsQueued{0};
    std::atomic<uint16_t> localPort{0};

    // Which threads have ended, for the owner's bounded wait.
    std::mutex endMutex;
    std::condition_variable endWake;
    bool ioEnded = true;
    bool sendEnded = true;

    bool MarkClosed() {
        bool expected = false;
        if (!closed.compare_exchange_strong(expected, true)) return false;
        Wake();
        return true;
    }

    void Wake() {
        // Unblocks a sender stuck in send and a receiver in recv; the wake-up ends a connect
        // or a wait for input.
        stream.Shutdown(drainOnClose.load() ? plaf::TcpStream::Direction::Read : plaf::TcpStream::Direction::Both);
        stream.Wake();
        {
            std::lock_guard lock(sendMutex);  // so a waiting sender cannot miss the flag
        }
        sendWake.notify_all();
    }

    // Ends the connection from the inside and tells the owner.
    void Fail(CloseConnectionBy cause, const std::string& why) {
        if (!MarkClosed()) return;
        if (cause == CloseConnectionBy::ProtocolError)
            plaf::Log::Error("Game server connection closed: protocol error, " + why + ".");
        if (callbacks.onClosed) callbacks.onClosed(cause, why);
    }

    void Ended(bool& flag) {
        {
            std::lock_guard lock(endMutex);
            flag = true;
        }
        endWake.notify_all();
    }

    void ReceiveLoop();
};

KConnection::KConnection(std::string host, uint16_t port, Callbacks callbacks, double connectTimeout)
    : mShared(std::make_shared<Shared>(std::move(host), port, std::move(callbacks), connectTimeout)) {}

KConnection::~KConnection() {
    Close(CloseConnectionBy::Shutdown);
    Shared& s = *mShared;
    bool ioEnded, sendEnded;
    {
        std::unique_lock lock(s.endMutex);
        s.endWake.wait_for(lock, std::chrono::duration<double>(kDrainSeconds + kEndGrace),
                           [&] { return s.ioEnded && s.sendEnded; });
        ioEnded = s.ioEnded;
        sendEnded = s.sendEnded;
    }
    // A thread still in the operating system holds the shared state and ends on its own.
    auto finish = [](std::thread& t, bool ended) {
        if (!t.joinable()) return;
        if (ended) t.join();
        else t.detach();
    };
    finish(mIoThread, ioEnded);
    finish(mSendThread, sendEnded);
}

void KConnection::Start() {
    if (mIoThread.joinable()) return;
    {
        std::lock_guard lock(mShared->endMutex);
        mShared->ioEnded = mShared->sendEnded = false;
    }
    mSendThread = std::thread([s = mShared] {
        RunSender(s);
        s->Ended(s->sendEnded);
    });
    mIoThread = std::thread([s = mShared] {
        RunIo(s);
        s->Ended(s->ioEnded);
    });
}

void KConnection::Send(const NetPacket& packet) {
    Shared& s = *mShared;
    if (s.closed.load()) return;
    const uint8_t* body = packet.Data() + packet.GetPosition();
    {
        std::lock_guard lock(s.sendMutex);
        try {
            netframe::AppendFrames(packet.Opcode, body, static_cast<size_t>(packet.ReadableSize()), s.front);
        } catch (const NetProtocolError& e) {
            plaf::Log::Error(e.what());
            return;
        }
        s.packetsQueued.fetch_add(1, std::memory_order_relaxed);
    }
    s.sendWake.notify_one();
}

bool KConnection::Close(CloseConnectionBy cause) {
    if (cause == CloseConnectionBy::Shutdown && !mShared->closed.load()) mShared->drainOnClose.store(true);
    return mShared->MarkClosed();
}

bool KConnection::IsClosed() const { return mShared->closed.load(); }

bool KConnection::ThreadsEnded() const {
    std::lock_guard lock(mShared->endMutex);
    return mShared->ioEnded && mShared->sendEnded;
}

uint64_t KConnection::BytesReceived() const { return mShared->bytesReceived.load(std::memory_order_relaxed); }
uint64_t KConnection::BytesSent() const { return mShared->bytesSent.load(std::memory_order_relaxed); }
uint64_t KConnection::PacketsQueued() const { return mShared->packetsQueued.load(std::memory_order_relaxed); }
uint16_t KConnection::LocalPort() const { return mShared->localPort.load(); }

void KConnection::RunIo(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    std::string why;
    Shared::Result r = s.stream.Connect(s.host, s.port, s.connectTimeout, why);
    if (r == Shared::Result::Woken) return;  // closed while connecting
    if (r != Shared::Result::Ok) {
        s.Fail(CloseConnectionBy::ConnectFailed, why);
        return;
    }
    if (s.closed.load()) {
        s.stream.Shutdown(plaf::TcpStream::Direction::Both);  // closed just as the connection was made
        return;
    }
    s.localPort.store(s.stream.LocalPort());
    {
        std::lock_guard lock(s.sendMutex);
        s.connected = true;
    }
    s.sendWake.notify_all();
    if (s.closed.load()) return;
    if (s.callbacks.onConnected) s.callbacks.onConnected();
    s.ReceiveLoop();
}

void KConnection::Shared::ReceiveLoop() {
    ReceivePipeline pipeline;
    PacketBatch batch;
    std::vector<uint8_t> buf(kReceiveChunk);
    std::string why;
    for (;;) {
        Result r = stream.WaitReadable(why);
        if (r == Result::Woken || closed.load()) return;
        if (r != Result::Ok) {
            Fail(CloseConnectionBy::SocketError, why);
            return;
        }
        size_t n = 0;
        r = stream.Receive(buf.data(), buf.size(), n, why);
        if (r != Result::Ok) {
            const CloseConnectionBy cause =
                r == Result::RemoteClosed ? CloseConnectionBy::RemoteClosed : CloseConnectionBy::SocketError;
            if (pipeline.InsideFrame())
                plaf::Log::Warning(std::string("Game server connection closed in the middle of a frame: ") +
                                   (cause == CloseConnectionBy::RemoteClosed ? "closed by the server." : why + "."));
            Fail(cause, why);
            return;
        }
        if (n == 0) continue;
        bytesReceived.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
        // Whatever was cut before a protocol error is still handed on, ahead of the close.
        bool failed = false;
        std::string error;
        try {
            pipeline.Feed(buf.data(), n, batch);
        } catch (const NetProtocolError& e) {
            failed = true;
            error = e.what();
        }
        if (!batch.Empty()) {
            if (!closed.load() && callbacks.onPackets) callbacks.onPackets(batch);
            batch.Recycle();
        }
        if (failed) {
            Fail(CloseConnectionBy::ProtocolError, error);
            return;
        }
    }
}

void KConnection::RunSender(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    Lz4CompressStream lz4;
    std::vector<uint8_t> back;
    std::vector<uint8_t> wire;
    std::string why;
    bool draining = false;
    for (;;) {
        {
            std::unique_lock lock(s.sendMutex);
            s.sendWake.wait(lock, [&] { return s.closed.load() || (s.connected && !s.front.empty()); });
            if (s.closed.load()) {
                // An orderly close still sends what was queued before it, within a bounded time,
                // then ends the stream at once (the descriptor closes when the last thread lets go).
                if (!s.drainOnClose.load() || !s.connected || s.front.empty()) {
                    s.stream.Shutdown(plaf::TcpStream::Direction::Write);
                    return;
                }
                draining = true;
                s.stream.SetSendTimeout(kDrainSeconds);
            }
            back.swap(s.front);
        }
        // One burst: everything queued since the last one, compressed and flushed once.
        wire.clear();
        try {
            lz4.Compress(back.data(), back.size(), wire);
            lz4.Flush(wire);
        } catch (const Lz4Error& e) {
            s.Fail(CloseConnectionBy::SocketError, e.what());
            return;
        }
        back.clear();
        size_t sent = 0;
        Shared::Result r = s.stream.Send(wire.data(), wire.size(), sent, why);
        s.bytesSent.fetch_add(static_cast<uint64_t>(sent), std::memory_order_relaxed);
        if (r != Shared::Result::Ok) {
            s.Fail(r == Shared::Result::RemoteClosed ? CloseConnectionBy::RemoteClosed : CloseConnectionBy::SocketError,
                   why);
            return;
        }
        if (draining) {
            s.stream.Shutdown(plaf::TcpStream::Direction::Write);
            return;
        }
        if (back.capacity() > 1024 * 1024) back.shrink_to_fit();
    }
}
