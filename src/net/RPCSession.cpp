/*
 * Pairs replies with requests by sequence number. RPCInvoke files a sent request under its sn in
 * mWaiting, or in mDeferred when it could not be sent. A reply, the time-out sweep or the
 * connection's end takes it out again, and Finish then sets the error, marks the wait done and
 * runs its callback.
 */
#include "net/RPCSession.h"

#include "net/GameOpcode.h"
#include "platform/Clock.h"

void RPCSession::SendAndDropNetPacket(NetPacketPtr pck) {
    if (pck) SendPacket(*pck);
}

std::shared_ptr<WaitRPCPacketResp> RPCSession::RPCInvokeAndDropNetPacket(NetPacketPtr pck, float timeout) {
    return RPCInvoke(std::move(pck), timeout, nullptr);
}

std::shared_ptr<WaitRPCPacketResp> RPCSession::RPCInvoke(NetPacketPtr pck, float timeout,
                                                         std::function<void(WaitRPCPacketResp&)> onDone) {
    auto wait = std::make_shared<WaitRPCPacketResp>();
    wait->m_timeout = timeout;
    wait->mOpcode = pck->Opcode;
    wait->mOnDone = std::move(onDone);
    wait->mSentAt = plaf::Clock::AppTime();
    RPCReqMetaInfo trailer;
    trailer.sn = mNextSn++;
    wait->info.sn = trailer.sn;
    trailer.Write(*pck);
    if (IsRunning() && SendPacket(*pck)) {
        mWaiting.emplace(trailer.sn, wait);
    } else {
        // Not connected: the request ends as disconnected, in the next frame step.
        wait->info.err = 2;
        // Calling Finish here would run onDone before the caller holds the returned wait object.
        mDeferred.push_back(wait);
    }
    return wait;
}

void RPCSession::RPCReplyAndDropNetPacket(NetPacketPtr pck, uint64_t sn, int32_t err, bool eof) {
    pck->Opcode = static_cast<uint16_t>(GAME_OPCODE::CMSG_RPC_INVOKE_RESP);
    RPCRespMetaInfo trailer;
    trailer.sn = sn;
    trailer.err = err;
    trailer.eof = eof;
    trailer.Write(*pck);
    SendPacket(*pck);
}

void RPCSession::OnRPCReply(NetPacketPtr& pck, const RPCRespMetaInfo& info) {
    auto it = mWaiting.find(info.sn);
    if (it == mWaiting.end()) {
        pck.reset();  // late or unknown: discarded
        return;
    }
    std::shared_ptr<WaitRPCPacketResp> wait = std::move(it->second);
    // Erased before the callback runs, so a second reply with this sn finds nothing and a callback
    // that closes the session cannot end this wait again.
    mWaiting.erase(it);
    wait->pck = std::move(pck);
    wait->info = info;
    try {
        Finish(wait, info.err);
    } catch (const std::exception& e) {
        // The reply's reader refused it: the drain's report names the request it answers.
        const char* name = GameOpcodeName(wait->RequestOpcode());
        throw RPCReplyError("reply to opcode[" + std::to_string(wait->RequestOpcode()) + "] " +
                            (name ? name : "unknown") + ": " + e.what());
    }
}

void RPCSession::Finish(const std::shared_ptr<WaitRPCPacketResp>& wait, int32_t err) {
    wait->info.err = err;
    wait->mDone = true;
    if (auto onDone = std::move(wait->mOnDone)) onDone(*wait);
}

void RPCSession::StartTimeoutSweep() {
    mSweeping = true;
    mNextSweep = plaf::Clock::AppTime() + 1.0;
}

void RPCSession::UpdateTimeoutSweep() {
    // Comes before the mSweeping check because requests made without a connection must end while
    // the sweep is off.
    FinishDeferred();
    if (!mSweeping) return;
    double now = plaf::Clock::AppTime();
    if (now < mNextSweep) return;
    mNextSweep = now + 1.0;
    // Collected first, since a callback may send a request or close the session and so change
    // mWaiting during the walk. With sweeps at 15.0 and 16.0, a 5 s request sent at 10.5 is due at
    // 15.5 and ends at 16.0.
    std::vector<std::shared_ptr<WaitRPCPacketResp>> expired;
    for (auto it = mWaiting.begin(); it != mWaiting.end();) {
        if (now - it->second->mSentAt >= it->second->m_timeout) {
            expired.push_back(std::move(it->second));
            it = mWaiting.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& wait : expired) Finish(wait, 1);
}

void RPCSession::FinishDeferred() {
    std::vector<std::shared_ptr<WaitRPCPacketResp>> deferred;
    // A request that a callback defers goes into the emptied mDeferred and ends at the next call,
    // not in this loop.
    deferred.swap(mDeferred);
    for (auto& wait : deferred) Finish(wait, 2);
}

void RPCSession::OnSessionConnected() { mNextSn = 1; }

void RPCSession::OnSessionClosed(KConnection::CloseConnectionBy) {
    mSweeping = false;
    std::map<uint64_t, std::shared_ptr<WaitRPCPacketResp>> waiting;
    // EndConnection has already moved the connection out, so a request made by these callbacks is
    // deferred and does not join mWaiting.
    waiting.swap(mWaiting);
    for (auto& [sn, wait] : waiting) Finish(wait, 2);
}
