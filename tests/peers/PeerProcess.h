// Test support shared by the loopback peers: a scratch folder, a child process started
// without a shell, and ports held so that nothing else is given them.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace peertest::detail {

// A fresh folder under the temporary directory, removed by its owner.
inline std::string MakeTempDir(const char* prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// A TCP socket bound to `port` on loopback (0: one the system picks) that never listens: no
// connection reaches it, and no other process is given the port while it is open. With
// `besideListener` it shares its port with a listener that set SO_REUSEPORT. -1 when the port
// cannot be bound.
inline int BindLoopback(uint16_t port, bool besideListener) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int on = 1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if ((besideListener && setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on)) != 0) ||
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Starts argv[0] (a full path) with no shell; stdout goes to `stdoutFd` (-1: /dev/null),
// stderr stays ours unless `quiet`. No other descriptor of ours is inherited.
inline pid_t Spawn(const std::vector<std::string>& args, int stdoutFd, bool quiet, const std::string& dir = "") {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("could not start " + args[0]);
    return pid;
}

// A peer program whose first line on stdout is "PORT n": started without a shell (in `dir`
// when given), killed and reaped by Stop or the destructor. With `keepOutput` the rest of its
// stdout is collected in the background for Output().
class PeerChild {
public:
    PeerChild() = default;
    ~PeerChild() { Stop(); }
    PeerChild(const PeerChild&) = delete;
    PeerChild& operator=(const PeerChild&) = delete;

    // Throws (naming the peer `what`) when it cannot start or prints no port in 20 seconds.
    void Start(const std::vector<std::string>& args, const std::string& what, const std::string& dir = "",
               bool keepOutput = false) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        try {
            mPid = Spawn(args, fds[1], false, dir);
        } catch (...) {
            close(fds[0]);
            close(fds[1]);
            throw;
        }
        close(fds[1]);
        mOut = fds[0];
        std::string line = ReadFirstLine(20000);
        if (line.rfind("PORT ", 0) != 0) {
            Stop();
            throw std::runtime_error(what + " did not print its port: '" + line + "'");
        }
        mPort = static_cast<uint16_t>(std::stoi(line.substr(5)));
        if (keepOutput) {
            mOutput = line + "\n";
            mReader = std::thread([this] {
                char buf[512];
                ssize_t n;
                while ((n = read(mOut, buf, sizeof(buf))) > 0) {
                    std::lock_guard lock(mMutex);
                    mOutput.append(buf, static_cast<size_t>(n));
                }
            });
        }
    }

    uint16_t Port() const { return mPort; }

    // Waits up to `timeoutSeconds` for the peer to end by itself; false when it is still running.
    bool WaitExit(double timeoutSeconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (mPid > 0) {
            int status = 0;
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mPid = -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (mReader.joinable()) mReader.join();
        return true;
    }

    // Everything the peer printed so far (only with `keepOutput`).
    std::string Output() {
        std::lock_guard lock(mMutex);
        return mOutput;
    }

    // The port of the next stdout line "<prefix> n" (a peer that serves a second port);
    // throws, naming the peer `what`, when none comes in 20 seconds.
    uint16_t ReadPortLine(const std::string& prefix, const std::string& what) {
        std::string line = ReadFirstLine(20000);
        if (line.rfind(prefix + " ", 0) != 0) {
            Stop();
            throw std::runtime_error(what + " did not print " + prefix + ": '" + line + "'");
        }
        return static_cast<uint16_t>(std::stoi(line.substr(prefix.size() + 1)));
    }

    void Stop() {
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            int status = 0;
            waitpid(mPid, &status, 0);
            mPid = -1;
        }
        if (mReader.joinable()) mReader.join();
        if (mOut >= 0) close(mOut);
        mOut = -1;
    }

private:
    std::string ReadFirstLine(int timeoutMs) {
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            deadline - std::chrono::steady_clock::now()).count());
            if (left <= 0) return line;
            pollfd p{mOut, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) continue;
            char c;
            ssize_t n = read(mOut, &c, 1);
            if (n <= 0 || c == '\n') return line;
            line += c;
        }
    }

    pid_t mPid = -1;
    int mOut = -1;
    uint16_t mPort = 0;
    std::thread mReader;
    std::mutex mMutex;
    std::string mOutput;
};

} // namespace peertest::detail

namespace peertest {

// A loopback port where nothing listens, refused for the rest of the process: its socket stays
// bound until the process ends, so the system gives the port to no peer of another test
// (a port only closed again may be given to the next peer that asks for any).
inline uint16_t ClosedPort() {
    const int fd = detail::BindLoopback(0, false);
    if (fd < 0) throw std::runtime_error("no loopback port to bind");
    sockaddr_in addr{};
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

} // namespace peertest
