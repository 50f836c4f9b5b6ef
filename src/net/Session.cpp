#include "net/Session.h"

#include <any>
#include <exception>
#include <string>
#include <typeinfo>

#include "app/AppGame.h"
#include "app/MPEventManager.h"
#include "platform/Log.h"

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
    uint64_t generation = ++mGeneration;
    KConnection::Callbacks callbacks;
    callbacks.onConnected = [inbox = mInbox, generation] {
        inbox->Post({Report::Kind::Connected, generation, nullptr, {}});
    };
    callbacks.onPacket = [inbox = mInbox, generation](NetPacketPtr pck) {
        inbox->Post({Report::Kind::Packet, generation, std::move(pck), {}});
    };
    callbacks.onClosed = [inbox = mInbox, generation](KConnection::CloseConnectionBy cause, const std::string&) {
        inbox->Post({Report::Kind::Closed, generation, nullptr, cause});
    };
    mConnection = std::make_unique<KConnection>(host, port, std::move(callbacks), mConnectTimeout);
    mCountedReceived = mCountedSent = 0;
    mStatus = Status::Connecting;
    mConnection->Start();
}

void Session::ShutdownSession(KConnection::CloseConnectionBy closeBy) {
    if (!mConnection) return;
    mConnection->Close(closeBy);
    EndConnection(closeBy);
}

void Session::EndConnection(KConnection::CloseConnectionBy cause) {
    CountTraffic(0);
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

void Session::Inbox::Post(Report report) {
    std::lock_guard lock(mutex);
    reports.push_back(std::move(report));
}

size_t Session::PendingReportCount() {
    std::lock_guard lock(mInbox->mutex);
    return mInbox->reports.size() + mLocal.size();
}

void Session::ReapRetired() {
    std::erase_if(mRetired, [](const std::unique_ptr<KConnection>& c) { return c->ThreadsEnded(); });
}

void Session::Update() {
    ReapRetired();
    if (mLocal.empty()) {
        std::lock_guard lock(mInbox->mutex);
        mLocal.swap(mInbox->reports);
    }
    int packets = 0;
    while (!mLocal.empty()) {
        Report report = std::move(mLocal.front());
        mLocal.pop_front();
        if (report.generation != mGeneration) continue;
        switch (report.kind) {
        case Report::Kind::Connected:
            mStatus = Status::Running;
            OnSessionConnected();
            if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::OnConnected));
            break;
        case Report::Kind::Closed:
            EndConnection(report.cause);
            break;
        case Report::Kind::Packet: {
            if (mStatus != Status::Running) break;
            ++packets;
            uint16_t opcode = report.packet->Opcode;
            try {
                Dispatch(report.packet);
            } catch (const std::exception& e) {
                plaf::Log::Error("Handle session opcode[" + std::to_string(opcode) + "] exception occurred, " +
                                 e.what() + ".");
                plaf::Log::Error(std::string("  at ") + typeid(e).name());  // the stack line
                CountTraffic(packets);
                return;  // the packet goes back to its pool here; the rest waits for the next frame
            }
            break;
        }
        }
    }
    CountTraffic(packets);
}

void Session::Dispatch(NetPacketPtr& pck) {
    uint16_t opcode = pck->Opcode;
    SessionHandleStatus status = HandlePacket(pck);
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
        ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        break;
    }
    // Whatever the handler did not take over goes back to the pool with `pck`.
}

SessionHandleStatus Session::HandlePacket(NetPacketPtr&) { return SessionHandleStatus::SessionHandleUnhandle; }

void Session::CountTraffic(int packets) {
    AppGame* game = AppGame::Instance();
    if (!game) return;
    game->rPackCount += static_cast<float>(packets);
    if (mConnection) {
        uint64_t rx = mConnection->BytesReceived();
        uint64_t tx = mConnection->BytesSent();
        game->rPs += static_cast<float>(rx - mCountedReceived);
        game->wPs += static_cast<float>(tx - mCountedSent);
        mCountedReceived = rx;
        mCountedSent = tx;
    }
}
