/*
 * Runs one server connection at a time and hands its reports to the main thread. The connection's
 * callbacks only post to mInbox; Update takes the reports into mLocal and works through them in
 * order, passing packets to mHandlerTable. Each report carries the generation of its connection,
 * and mGeneration moves on when a connection begins or ends, so reports of an earlier connection
 * are skipped. Local and remote closes both go through EndConnection.
 */
#include "net/Session.h"

#include <any>
#include <exception>
#include <string>
#include <typeinfo>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "app/ServerValue.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

namespace {

void RaiseDisconnected(KConnection::CloseConnectionBy cause) {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPEventArgs(MPETypes::OnDisconnected, 0, {std::any(ToInt(cause))}));
}

std::string Format1(const char* before, uint16_t opcode, const char* after) {
    return std::string(before) + std::to_string(opcode) + after;
}

} // namespace

Session::Session() = default;

Session::~Session() {
    // No event: the owner is going away. Dropping the connections waits (bounded) for their threads.
    if (mConnection) mConnection->Close(KConnection::CloseConnectionBy::Shutdown);
    mConnection.reset();
    mRetired.clear();
}

void Session::ConnectServer(const std::string& host, uint16_t port) {
    if (mConnection) ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    mLastHost = host;
    mLastPort = port;
    mConnection = std::make_unique<KConnection>(host, port, BeginConnection(), mConnectTimeout);
    mConnection->Start();
}

KConnection::Callbacks Session::BeginConnection() {
    // If this makes the generation 4, the connection's reports carry 4. EndConnection raises it to
    // 5 and the next connection gets 6, so a late report with 4 matches neither.
    uint64_t generation = ++mGeneration;
    KConnection::Callbacks callbacks;
    // The callbacks capture the inbox and the generation, not this, so a retired connection can
    // still report without touching the session's members.
    callbacks.onConnected = [inbox = mInbox, generation] { inbox->PostConnected(generation); };
    callbacks.onPackets = [inbox = mInbox, generation](PacketBatch& batch) { inbox->PostPackets(generation, batch); };
    callbacks.onClosed = [inbox = mInbox, generation](KConnection::CloseConnectionBy cause, const std::string&) {
        inbox->PostClosed(generation, cause);
    };
    // These marks belong to one connection's counters. Left at 5000 from an earlier connection, a
    // new total of 200 would wrap around in CountTraffic's unsigned subtraction.
    mCountedReceived = mCountedSent = 0;
    mStatus = Status::Connecting;
    return callbacks;
}

void Session::ShutdownSession(KConnection::CloseConnectionBy closeBy) {
    if (!mConnection) return;
    mConnection->Close(closeBy);
    EndConnection(closeBy);
}

void Session::EndConnection(KConnection::CloseConnectionBy cause) {
    // The last bytes and the send mark must be read while mConnection is still set; the move into
    // mRetired below empties it.
    CountTraffic(0);
    if (const SendMark mark = CurrentMark(); mark.localPort != 0) mRetiredMark = mark;
    // Kept, not destroyed, because dropping a connection waits for its threads; ReapRetired erases
    // it once they have ended.
    if (mConnection) mRetired.push_back(std::move(mConnection));
    ++mGeneration;  // whatever that connection still reported is void now
    mStatus = Status::Closed;
    OnSessionClosed(cause);
    RaiseDisconnected(cause);
}

bool Session::SendPacket(const NetPacket& pck) {
    if (!mConnection || mConnection->IsClosed()) {
        plaf::Log::Warning("Send opcode[" + std::to_string(pck.Opcode) + "] dropped: not connected.");
        return false;
    }
    mConnection->Send(pck);
    return true;
}

Session::SendMark Session::CurrentMark() const {
    // Port 0 stands for "no mark", which lets LastSendMark fall back to the one saved by
    // EndConnection.
    if (!mConnection || mConnection->LocalPort() == 0) return {};
    return {mConnection->LocalPort(), mConnection->PacketsQueued()};
}

Session::SendMark Session::LastSendMark() const {
    const SendMark mark = CurrentMark();
    return mark.localPort != 0 ? mark : mRetiredMark;
}

size_t Session::PendingReportCount() {
    size_t n = mInbox->PendingCount();
    // Reports that Update took but left for a later frame count too, starting at mNext.
    for (size_t i = mNext; i < mLocal.size(); ++i) n += mLocal[i].Pending();
    return n;
}

void Session::ReapRetired() {
    std::erase_if(mRetired, [](const std::unique_ptr<KConnection>& c) { return c->ThreadsEnded(); });
}

void Session::Update() {
    ReapRetired();
    // The inbox is emptied into mLocal only when the earlier reports are used up, which keeps the
    // order of arrival after a frame that stopped early.
    if (mNext >= mLocal.size()) {
        mLocal.clear();
        mNext = 0;
        mInbox->Take(mLocal, mSpent);
    }
    int packets = 0;
    while (mNext < mLocal.size()) {
        Report& report = mLocal[mNext];
        if (report.kind == Report::Kind::Packets) {
            // False means a handler threw. mNext stays on this report, so the next Update resumes
            // inside the same batch.
            if (!DispatchPackets(report, packets)) {
                mPacket.reset();  // back to its pool
                CountTraffic(packets);
                return;  // the rest waits for the next frame
            }
            report.packets.Recycle();
            mSpent.push_back(std::move(report.packets));
            ++mNext;
            continue;
        }
        // Advanced before the report is handled, so an exception from a session hook does not make
        // the next frame handle it again.
        ++mNext;
        if (report.generation != mGeneration) continue;  // from a connection already ended
        if (report.kind == Report::Kind::Connected) {
            mStatus = Status::Running;
            OnSessionConnected();
            if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::OnConnected));
        } else {
            EndConnection(report.cause);
        }
    }
    mPacket.reset();
    CountTraffic(packets);
}

bool Session::DispatchPackets(Report& report, int& packets) {
    PacketBatch& batch = report.packets;
    const size_t size = batch.Size();
    int dispatched = 0;
    bool done = true;
    while (report.next < size) {
        // Leaves done true, so Update recycles the batch together with its undelivered packets.
        if (report.generation != mGeneration) break;  // a handler ended or replaced the connection
        // Advanced before dispatch, so a packet whose handler throws is not tried again. If index
        // 2 of 5 throws, this frame counts 3 packets and the next one goes on with index 3.
        size_t i = report.next++;
        if (mStatus != Status::Running) continue;
        ++dispatched;
        batch.Fill(i, mPacket);
        // Copied now because the handler may take mPacket over, and the reports below still need
        // the opcode.
        const uint16_t opcode = mPacket->Opcode;
        try {
            SessionHandleStatus status = SessionHandleStatus::SessionHandleUnhandle;
            if (mHandlerTable) {
                // A value out of range in many records of the message is one warning.
                const servervalue::MessageWarnings warnings;
                status = mHandlerTable->HandlePacket(mPacket);
            }
            if (status != SessionHandleStatus::SessionHandleSuccess && status != SessionHandleStatus::SessionHandleCapture)
                [[unlikely]] ReportStatus(opcode, status);
            // What the handler did not take over stays in mPacket, refilled for the next one.
        } catch (const std::exception& e) {
            // The exception's text may quote the server's: the log keeps it on the report's one line.
            plaf::Log::Error("Handle session opcode[" + std::to_string(opcode) + "] exception occurred, " +
                             e.what() + ".");
            plaf::Log::Error(std::string("  at ") + plaf::TypeName(typeid(e)));  // the stack line
            done = false;
            break;
        }
    }
    packets += dispatched;
    return done;
}

void Session::ReportStatus(uint16_t opcode, SessionHandleStatus status) {
    switch (status) {
    case SessionHandleStatus::SessionHandleSuccess:
    case SessionHandleStatus::SessionHandleCapture:
        break;
    case SessionHandleStatus::SessionHandleUnhandle:
        plaf::Log::Warning(Format1("SessionHandleUnhandle Opcode[", opcode, "]."));
        break;
    case SessionHandleStatus::SessionHandleWarning:
        plaf::Log::Warning(Format1("Handle Opcode[", opcode, "] Warning!"));
        break;
    case SessionHandleStatus::SessionHandleError:
        plaf::Log::Warning(Format1("Handle Opcode[", opcode, "] Error!"));
        break;
    default:
        plaf::Log::Error(
            Format1("Fatal error occurred when processing opcode[", opcode, "], the session has been removed."));
        // This moves the generation on, which stops the loop in DispatchPackets. The Shutdown
        // cause also makes ReconnectManager forget its token, so no reconnect follows.
        ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        break;
    }
}

void Session::CountTraffic(int packets) {
    AppGame* game = AppGame::Instance();
    // Without a game the marks stay put, so these bytes are counted by a later call on the same
    // connection.
    if (!game) return;
    game->rPackCount += static_cast<float>(packets);
    // Packets are added even when a handler has closed the connection; its bytes were already
    // counted by EndConnection.
    if (mConnection) {
        uint64_t rx = mConnection->BytesReceived();
        uint64_t tx = mConnection->BytesSent();
        game->rPs += static_cast<float>(rx - mCountedReceived);
        game->wPs += static_cast<float>(tx - mCountedSent);
        mCountedReceived = rx;
        mCountedSent = tx;
    }
}
