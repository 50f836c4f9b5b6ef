/*
 * Drives one non-blocking connect and then blocking traffic on a TCP socket, with an eventfd
 * beside it as the interrupt signal. Connect resolves the host and hands each address to
 * ConnectOne, which publishes the socket in mSocket once it is connected; the other methods load
 * it from there. The waits poll both descriptors, so a Wake from another thread ends them. The
 * eventfd is not drained, which makes a wake permanent for the stream. Receive is meant to follow
 * a WaitReadable that returned Ok.
 */
#include "platform/TcpStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace plaf {

namespace {

// The default argument reads errno at the call, before the string building here can change it.
std::string Errno(const char* what, int err = errno) { return std::string(what) + ": " + std::strerror(err); }

double Now() {
    // The steady clock keeps deadlines unaffected by changes to the system time.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds left until `deadline`, rounded up so that a wait never ends early.
int MillisecondsLeft(double deadline) {
    double left = deadline - Now();
    if (left <= 0) return 0;
    // With 0.0004 s left, ceil gives 1 ms where truncation would give 0 and make poll spin. The
    // cap keeps the value within int.
    return static_cast<int>(std::min(std::ceil(left * 1000.0), 2'000'000'000.0));
}

struct AddrInfoFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

} // namespace

TcpStream::TcpStream() { mWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }

TcpStream::~TcpStream() {
    if (int fd = mSocket.load(); fd >= 0) ::close(fd);
    if (mWakeFd >= 0) ::close(mWakeFd);
}

bool TcpStream::IsNumericHost(const std::string& host) {
    // in6_addr is large enough for either family, so one buffer serves both attempts.
    in6_addr buffer;
    return inet_pton(AF_INET, host.c_str(), &buffer) == 1 || inet_pton(AF_INET6, host.c_str(), &buffer) == 1;
}

TcpStream::Result TcpStream::Connect(const std::string& host, uint16_t port, double timeoutSeconds, std::string& why) {
    // Taken before the look-up, so time spent resolving counts against the same limit as the
    // connection attempts.
    const double deadline = Now() + timeoutSeconds;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | (IsNumericHost(host) ? AI_NUMERICHOST : 0);
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    // Takes ownership at once, so every return below frees the list; a null pointer does not run
    // the deleter.
    std::unique_ptr<addrinfo, AddrInfoFree> list(found);
    pollfd wake{mWakeFd, POLLIN, 0};
    // A zero timeout only tests the eventfd. The test comes before rc, so a wake wins over a
    // look-up error.
    if (::poll(&wake, 1, 0) > 0) return Result::Woken;  // closed while the name was looked up
    if (rc != 0) {
        why = std::string("resolve: ") + gai_strerror(rc);
        return Result::Failed;
    }
    // Stays as the text only if the list is empty; otherwise a failing ConnectOne replaces it, and
    // the last address's error remains.
    why = "no address";
    Result last = Result::Failed;
    // The addresses share one deadline, so after a time-out there is nothing left to spend on the
    // next one.
    for (addrinfo* a = list.get(); a && last != Result::TimedOut; a = a->ai_next) {
        last = ConnectOne(a->ai_addr, a->ai_addrlen, a->ai_family, deadline, why);
        if (last == Result::Ok || last == Result::Woken) return last;
    }
    // An address may also fail just as the deadline passes; that is reported as a time-out too,
    // replacing its own error text.
    if (last == Result::TimedOut || Now() >= deadline) {
        char text[64];
        std::snprintf(text, sizeof text, "connect: no answer within %g s", timeoutSeconds);
        why = text;
        return Result::TimedOut;
    }
    return Result::Failed;
}

TcpStream::Result TcpStream::ConnectOne(const void* address, unsigned addressSize, int family, double deadline,
                                        std::string& why) {
    // Non-blocking, so connect returns at once with EINPROGRESS and the poll below can watch the
    // deadline and the wake descriptor.
    int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        why = Errno("socket");
        return Result::Failed;
    }
    int rc = ::connect(fd, static_cast<const sockaddr*>(address), static_cast<socklen_t>(addressSize));
    int err = rc == 0 ? 0 : errno;
    if (rc < 0 && err == EINPROGRESS) {
        for (;;) {
            pollfd fds[2] = {{fd, POLLOUT, 0}, {mWakeFd, POLLIN, 0}};
            // The remaining time is computed again on each pass, so interrupted waits do not
            // extend the limit.
            rc = ::poll(fds, 2, MillisecondsLeft(deadline));
            if (rc < 0 && errno == EINTR) continue;
            if (rc < 0) {
                err = errno;
                break;
            }
            // Checked before the socket, so a wake wins even if the connection completed in the
            // same poll.
            if (fds[1].revents & POLLIN) {
                ::close(fd);
                return Result::Woken;
            }
            if (rc == 0) {
                // A poll capped by MillisecondsLeft can end before the deadline; then wait again.
                if (MillisecondsLeft(deadline) > 0) continue;
                ::close(fd);
                return Result::TimedOut;
            }
            // Readiness only says that the attempt has ended. SO_ERROR tells how: 0 for connected,
            // otherwise the error code, which replaces EINPROGRESS in err.
            socklen_t len = sizeof(err);
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            break;
        }
    }
    if (err != 0) {
        why = Errno("connect", err);
        ::close(fd);
        return Result::Failed;
    }
    // Blocking from here on: the sender blocks in send, the receiver polls first.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Turns off Nagle's algorithm, so small writes go out without waiting for earlier data to be
    // acknowledged.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    // Stored last, so other threads see either -1 or a connected, fully configured socket.
    mSocket.store(fd);
    return Result::Ok;
}

TcpStream::Result TcpStream::WaitReadable(std::string& why) {
    for (;;) {
        // poll ignores negative descriptors, so before a connection exists only Wake can end this
        // wait.
        pollfd fds[2] = {{mSocket.load(), POLLIN, 0}, {mWakeFd, POLLIN, 0}};
        int rc = ::poll(fds, 2, -1);
        if (rc < 0) {
            if (errno == EINTR) continue;
            why = Errno("poll");
            return Result::Failed;
        }
        if (fds[1].revents & POLLIN) return Result::Woken;
        // Errors and hang-ups also count as Ok: the Receive that follows gets the actual cause
        // from recv.
        if (fds[0].revents & (POLLIN | POLLERR | POLLHUP | POLLNVAL)) return Result::Ok;
    }
}

TcpStream::Result TcpStream::Receive(uint8_t* buffer, size_t capacity, size_t& received, std::string& why) {
    received = 0;
    // `capacity` must be above 0, because recv also returns 0 for an empty buffer, which would
    // read as the end of the stream.
    ssize_t n = ::recv(mSocket.load(), buffer, capacity, 0);
    if (n > 0) {
        received = static_cast<size_t>(n);
        return Result::Ok;
    }
    if (n == 0) {
        why = "closed by the server";
        return Result::RemoteClosed;
    }
    int err = errno;
    // Ok with `received` at 0 means nothing was read this time; the caller goes back to waiting.
    if (err == EINTR || err == EAGAIN) return Result::Ok;
    why = Errno("recv", err);
    return err == ECONNRESET ? Result::RemoteClosed : Result::Failed;
}

TcpStream::Result TcpStream::Send(const uint8_t* data, size_t size, size_t& sent, std::string& why) {
    sent = 0;
    while (sent < size) {
        // The kernel may take only part: if 600 of 1000 bytes go out, the next pass sends 400 from
        // offset 600. MSG_NOSIGNAL turns a broken connection into EPIPE instead of a SIGPIPE that
        // could end the process.
        ssize_t n = ::send(mSocket.load(), data + sent, size - sent, MSG_NOSIGNAL);
        if (n >= 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        int err = errno;
        if (err == EINTR) continue;
        why = Errno("send", err);
        if (err == EPIPE || err == ECONNRESET) return Result::RemoteClosed;
        // On this blocking socket, this is how an expired SO_SNDTIMEO shows up. `sent` still holds
        // what went out before it, and the limit applies to each send call, not to the whole loop.
        if (err == EAGAIN || err == EWOULDBLOCK) return Result::TimedOut;
        return Result::Failed;
    }
    return Result::Ok;
}

void TcpStream::SetSendTimeout(double seconds) {
    int fd = mSocket.load();
    // The option belongs to the socket, so a call before Connect has no effect and is not
    // remembered.
    if (fd < 0) return;
    timeval limit{};
    // Split into whole seconds and microseconds: 2.5 becomes 2 and 500000.
    limit.tv_sec = static_cast<time_t>(seconds);
    limit.tv_usec = static_cast<suseconds_t>((seconds - static_cast<double>(limit.tv_sec)) * 1e6);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

void TcpStream::Shutdown(Direction direction) {
    int fd = mSocket.load();
    if (fd < 0) return;
    // The descriptor stays open, so its number cannot be reused while another thread is still in a
    // call on it.
    int how = direction == Direction::Read ? SHUT_RD : direction == Direction::Write ? SHUT_WR : SHUT_RDWR;
    ::shutdown(fd, how);
}

void TcpStream::Wake() {
    if (mWakeFd < 0) return;
    uint64_t one = 1;
    // Adds 1 to the eventfd counter. The write can only be refused for a full counter, when the
    // descriptor is readable already, so the result is not needed.
    [[maybe_unused]] ssize_t n = ::write(mWakeFd, &one, sizeof(one));
}

uint16_t TcpStream::LocalPort() const {
    const int fd = mSocket.load();
    if (fd < 0) return 0;
    sockaddr_storage local{};
    socklen_t size = sizeof(local);
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    // The port is stored in network byte order, hence ntohs.
    if (local.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port);
    if (local.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(local).sin6_port);
    return 0;
}

} // namespace plaf
