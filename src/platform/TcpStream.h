// One TCP client connection for a dedicated I/O thread: resolve and connect with a time limit,
// wait for input, receive, send, shut down. Wake() may be called from any thread; it ends a
// Connect or WaitReadable in progress at once. The descriptors are closed by the destructor
// only, so an owner keeps the stream alive for as long as any thread still uses it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plaf {

class TcpStream {
public:
    enum class Result {
        Ok,
        Woken,         // Wake() was called
        TimedOut,      // the time limit passed
        RemoteClosed,  // the peer ended the stream or reset it
        Failed,        // any other failure; see the text
    };

    TcpStream();
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // True when `host` is a numeric IPv4 or IPv6 address (connecting needs no name look-up).
    static bool IsNumericHost(const std::string& host);

    // Resolves `host` (a numeric address directly, a name through the system resolver, which
    // may block this thread) and connects to the first address that answers, within
    // `timeoutSeconds` in all. `why` describes a failure.
    Result Connect(const std::string& host, uint16_t port, double timeoutSeconds, std::string& why);

    // Blocks until bytes (or the end of the stream) can be read, or until Wake().
    Result WaitReadable(std::string& why);
    // Reads what is there, at most `capacity` bytes, into `buffer`; sets `received`.
    Result Receive(uint8_t* buffer, size_t capacity, size_t& received, std::string& why);
    // Sends `size` bytes in full (blocking); `sent` counts the bytes that went out.
    Result Send(const uint8_t* data, size_t size, size_t& sent, std::string& why);
    // From now on a Send blocked for this long fails (0: no limit).
    void SetSendTimeout(double seconds);

    enum class Direction { Read, Write, Both };
    void Shutdown(Direction direction);

    // Ends a Connect or WaitReadable in progress, and every later one.
    void Wake();

    // The local port of the connection once Connect succeeded (0 before, or when it cannot be read).
    uint16_t LocalPort() const;

private:
    Result ConnectOne(const void* address, unsigned addressSize, int family, double deadline, std::string& why);

    std::atomic<int> mSocket{-1};
    int mWakeFd = -1;  // eventfd, readable once woken
};

} // namespace plaf
