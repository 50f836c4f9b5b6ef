// The client side of the game-server connection as the main thread sees it: connect, send,
// shut down, and once per frame drain the packets the connection received and dispatch them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/KConnection.h"
#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"
#include "net/SessionInbox.h"

class Session {
public:
    enum class Status { Idle, Connecting, Running, Closed };

    Session();
    virtual ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Shuts any current connection down (Shutdown) and starts connecting. Success raises
    // MPETypes::OnConnected; failure or loss raises MPETypes::OnDisconnected with the cause.
    void ConnectServer(const std::string& host, uint16_t port);
    // Closes the current connection, if any, with that cause and raises the disconnect event.
    // Returns at once: the connection's threads end by themselves and are joined later.
    void ShutdownSession(KConnection::CloseConnectionBy closeBy);
    // Starts a new connection generation without a socket and returns the callbacks through
    // which that connection reports (ConnectServer hands them to its KConnection; a test or a
    // benchmark may play the connection's part with them). The session is Connecting.
    KConnection::Callbacks BeginConnection();
    // The limit of the next connects (KConnection::kDefaultConnectTimeout unless set).
    void SetConnectTimeout(double seconds) { mConnectTimeout = seconds; }
    double ConnectTimeout() const { return mConnectTimeout; }

    // Queues the packet's readable bytes for sending; dropped (with a warning) when there is no
    // connection.
    bool SendPacket(const NetPacket& pck);

    // The per-frame step (main thread): takes in what the connection reported, in order, and
    // dispatches every received packet while the session runs. A handler that throws ends this
    // frame's drain; the rest follows in the next frame. Joins the ended connections' threads.
    void Update();

    Status GetStatus() const { return mStatus; }
    bool IsRunning() const { return mStatus == Status::Running; }
    // Reports (packets and connection changes) waiting for the next drain.
    size_t PendingReportCount();
    const std::string& LastHost() const { return mLastHost; }
    uint16_t LastPort() const { return mLastPort; }

    // How far sending has come: the latest connection that was made, by its local port, and the
    // packets queued on it so far (port 0: none was made yet). The server receives every packet
    // of an earlier connection, and the first `packetsQueued` of this one, before any sent later.
    struct SendMark {
        uint16_t localPort = 0;
        uint64_t packetsQueued = 0;
    };
    SendMark LastSendMark() const;

protected:
    // The table the received packets are dispatched through; without one, every packet is
    // unhandled. The table must outlive the session's dispatching.
    void DispatchThrough(const PacketHandlerTable* table) { mHandlerTable = table; }
    // Main thread, after the session's status changed and before the event is raised.
    virtual void OnSessionConnected() {}
    virtual void OnSessionClosed(KConnection::CloseConnectionBy) {}

private:
    using Report = SessionInbox::Report;

    // Ends the current connection on the main thread and raises the disconnect event.
    void EndConnection(KConnection::CloseConnectionBy cause);
    // The current connection's mark; port 0 when there is none or it was never made.
    SendMark CurrentMark() const;
    // Dispatches the report's packets from its first undispatched one; false when a handler
    // threw (the drain ends for this frame).
    bool DispatchPackets(Report& report, int& packets);
    // What the dispatch does for a status other than success or capture: the warning, or the
    // shutdown of a fatal one.
    void ReportStatus(uint16_t opcode, SessionHandleStatus status);
    void CountTraffic(int packets);
    // Drops the closed connections whose threads have ended.
    void ReapRetired();

    Status mStatus = Status::Idle;
    std::unique_ptr<KConnection> mConnection;
    // Closed connections whose threads may still be finishing.
    std::vector<std::unique_ptr<KConnection>> mRetired;
    uint64_t mGeneration = 0;
    std::string mLastHost;
    uint16_t mLastPort = 0;
    double mConnectTimeout = KConnection::kDefaultConnectTimeout;
    uint64_t mCountedReceived = 0;
    uint64_t mCountedSent = 0;
    SendMark mRetiredMark;  // of the latest connection made that has since been retired

    // Shared with the connections' threads, which may outlive the session. The main thread
    // takes the reports into mLocal when it has dispatched everything there.
    std::shared_ptr<SessionInbox> mInbox = std::make_shared<SessionInbox>();
    std::vector<Report> mLocal;
    size_t mNext = 0;                  // the first report of mLocal not yet done
    std::vector<PacketBatch> mSpent;   // dispatched batches, going back at the next take
    NetPacketPtr mPacket;              // the packet being dispatched, refilled for the next
    const PacketHandlerTable* mHandlerTable = nullptr;
};
