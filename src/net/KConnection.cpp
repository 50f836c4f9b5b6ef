#include "net/KConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/Framing.h"
#include "net/Lz4Stream.h"
#include "net/ReceivePipeline.h"
#include "platform/Log.h"

namespace {

constexpr size_t kReceiveChunk = 16 * 1024;
// How long an orderly close may spend sending what was queued before it.
constexpr time_t kDrainSeconds = 2;

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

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

KConnection::KConnection(std::string host, uint16_t port, Callbacks callbacks)
    : mHost(std::move(host)), mPort(port), mCallbacks(std::move(callbacks)) {
    mWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

KConnection::~KConnection() {
    Close(CloseConnectionBy::Shutdown);
    if (mIoThread.joinable()) mIoThread.join();
    if (mSendThread.joinable()) mSendThread.join();
    if (mSocket >= 0) ::close(mSocket);
    if (mWakeFd >= 0) ::close(mWakeFd);
}

void KConnection::Start() {
    mSendThread = std::thread([this] { RunSender(); });
    mIoThread = std::thread([this] { RunIo(); });
}

void KConnection::Send(const NetPacket& packet) {
    if (mClosed.load()) return;
    const uint8_t* body = packet.Data() + packet.GetPosition();
    {
        std::lock_guard lock(mSendMutex);
        try {
            netframe::AppendFrames(packet.Opcode, body, static_cast<size_t>(packet.ReadableSize()), mFront);
        } catch (const NetProtocolError& e) {
            plaf::Log::Error(e.what());
            return;
        }
    }
    mSendWake.notify_one();
}

bool KConnection::MarkClosed() {
    bool expected = false;
    if (!mClosed.compare_exchange_strong(expected, true)) return false;
    Wake();
    return true;
}

void KConnection::Wake() {
    // Unblocks a sender stuck in send and a receiver in recv.
    if (int fd = mSocket.load(); fd >= 0) ::shutdown(fd, mDrainOnClose.load() ? SHUT_RD : SHUT_RDWR);
    if (mWakeFd >= 0) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(mWakeFd, &one, sizeof(one));
    }
    {
        std::lock_guard lock(mSendMutex);  // so a waiting sender cannot miss the flag
    }
    mSendWake.notify_all();
}

bool KConnection::Close(CloseConnectionBy cause) {
    if (cause == CloseConnectionBy::Shutdown && !mClosed.load()) mDrainOnClose.store(true);
    return MarkClosed();
}

void KConnection::Fail(CloseConnectionBy cause, const std::string& why) {
    if (!MarkClosed()) return;
    if (cause == CloseConnectionBy::ProtocolError)
        plaf::Log::Error("Game server connection closed: protocol error, " + why + ".");
    if (mCallbacks.onClosed) mCallbacks.onClosed(cause, why);
}

void KConnection::RunIo() {
    std::string why;
    if (!ConnectSocket(why)) {
        Fail(CloseConnectionBy::ConnectFailed, why);
        return;
    }
    mConnected.store(true);
    mSendWake.notify_all();
    if (mClosed.load()) return;
    if (mCallbacks.onConnected) mCallbacks.onConnected();
    ReceiveLoop();
}

bool KConnection::ConnectSocket(std::string& why) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string port = std::to_string(mPort);
    if (int rc = getaddrinfo(mHost.c_str(), port.c_str(), &hints, &found); rc != 0) {
        why = std::string("resolve: ") + gai_strerror(rc);
        return false;
    }
    why = "no address";
    for (addrinfo* a = found; a && !mClosed.load(); a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            why = Errno("socket");
            continue;
        }
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc < 0 && errno == EINPROGRESS) {
            pollfd fds[2] = {{fd, POLLOUT, 0}, {mWakeFd, POLLIN, 0}};
            while ((rc = ::poll(fds, 2, -1)) < 0 && errno == EINTR) {
            }
            int err = 0;
            socklen_t len = sizeof(err);
            if (rc > 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) && !mClosed.load()) {
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
                rc = err == 0 ? 0 : -1;
                errno = err;
            } else {
                rc = -1;
                errno = ECANCELED;
            }
        }
        if (rc == 0) {
            // Blocking from here on: the sender blocks in send, the receiver polls.
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
            mSocket.store(fd);
            freeaddrinfo(found);
            if (mClosed.load()) ::shutdown(fd, SHUT_RDWR);  // closed while connecting
            return true;
        }
        why = Errno("connect");
        ::close(fd);
    }
    freeaddrinfo(found);
    return false;
}

void KConnection::ReceiveLoop() {
    ReceivePipeline pipeline;
    std::vector<uint8_t> buf(kReceiveChunk);
    for (;;) {
        pollfd fds[2] = {{mSocket, POLLIN, 0}, {mWakeFd, POLLIN, 0}};
        int rc = ::poll(fds, 2, -1);
        if (rc < 0) {
            if (errno == EINTR) continue;
            Fail(CloseConnectionBy::SocketError, Errno("poll"));
            return;
        }
        if (mClosed.load()) return;
        if (!(fds[0].revents & (POLLIN | POLLERR | POLLHUP))) continue;
        ssize_t n = ::recv(mSocket, buf.data(), buf.size(), 0);
        if (n == 0) {
            Fail(CloseConnectionBy::RemoteClosed, "closed by the server");
            return;
        }
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            Fail(errno == ECONNRESET ? CloseConnectionBy::RemoteClosed : CloseConnectionBy::SocketError,
                 Errno("recv"));
            return;
        }
        mBytesReceived.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
        try {
            pipeline.Feed(buf.data(), static_cast<size_t>(n), [this](NetPacketPtr pck) {
                if (!mClosed.load() && mCallbacks.onPacket) mCallbacks.onPacket(std::move(pck));
            });
        } catch (const NetProtocolError& e) {
            Fail(CloseConnectionBy::ProtocolError, e.what());
            return;
        }
    }
}

void KConnection::RunSender() {
    Lz4CompressStream lz4;
    std::vector<uint8_t> back;
    std::vector<uint8_t> wire;
    bool draining = false;
    for (;;) {
        {
            std::unique_lock lock(mSendMutex);
            mSendWake.wait(lock, [&] { return mClosed.load() || (mConnected.load() && !mFront.empty()); });
            if (mClosed.load()) {
                // An orderly close still sends what was queued before it, within a bounded time.
                if (!mDrainOnClose.load() || !mConnected.load() || mFront.empty() || mSocket.load() < 0) return;
                draining = true;
                timeval limit{kDrainSeconds, 0};
                ::setsockopt(mSocket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
            }
            back.swap(mFront);
        }
        // One burst: everything queued since the last one, compressed and flushed once.
        wire.clear();
        try {
            lz4.Compress(back.data(), back.size(), wire);
            lz4.Flush(wire);
        } catch (const Lz4Error& e) {
            Fail(CloseConnectionBy::SocketError, e.what());
            return;
        }
        back.clear();
        size_t at = 0;
        while (at < wire.size()) {
            ssize_t n = ::send(mSocket, wire.data() + at, wire.size() - at, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                Fail(errno == EPIPE || errno == ECONNRESET ? CloseConnectionBy::RemoteClosed
                                                           : CloseConnectionBy::SocketError,
                     Errno("send"));
                return;
            }
            at += static_cast<size_t>(n);
            mBytesSent.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
        }
        if (draining) {
            ::shutdown(mSocket, SHUT_WR);
            return;
        }
        if (back.capacity() > 1024 * 1024) back.shrink_to_fit();
    }
}
