// Requests and replies over the session. A client request carries the next u64 sequence
// number at its end (1, 2, ... on each connection) and waits for reply 29 with the same sn,
// for its time-out (checked by the 1-second sweep) or for the connection's end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Session.h"
#include "net/WaitRPCPacketResp.h"

// A reply that the request's own reader refused; the text names the request
// ("reply to opcode[N] NAME: <the reader's error>").
class RPCReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RPCSession : public Session {
public:
    static constexpr float kDefaultTimeout = 5.0f;

    // One-way send; the packet goes back to its pool.
    void SendAndDropNetPacket(NetPacketPtr pck);
    // One-way send of a declared message (NetMessage.h) under its opcode; false when dropped.
    template <class Message> bool SendMessage(const Message& message) { return SendPacket(*PackMessage(message)); }
    // A packet holding a declared message under its opcode (for the requests that expect a reply).
    template <class Message> static NetPacketPtr PackMessage(const Message& message) {
        NetPacketPtr pck = NetPacket::New(Message::kOpcode);
        message.Write(*pck);
        return pck;
    }
    // Sends the packet as a request with the next sn and returns its wait object.
    std::shared_ptr<WaitRPCPacketResp> RPCInvokeAndDropNetPacket(NetPacketPtr pck, float timeout = kDefaultTimeout);
    // The same, with `onDone` run once on the main thread when the wait ends.
    std::shared_ptr<WaitRPCPacketResp> RPCInvoke(NetPacketPtr pck, float timeout,
                                                 std::function<void(WaitRPCPacketResp&)> onDone);
    // Answers a server request: opcode 28, then u64 sn, i32 err, u8 eof; one-way.
    void RPCReplyAndDropNetPacket(NetPacketPtr pck, uint64_t sn, int32_t err, bool eof);
    // The same with a declared record as the answer body.
    template <class Answer> void RPCReply(const Answer& answer, uint64_t sn, int32_t err, bool eof) {
        NetPacketPtr pck = NetPacket::New(GAME_OPCODE::CMSG_RPC_INVOKE_RESP);
        answer.Write(*pck);
        RPCReplyAndDropNetPacket(std::move(pck), sn, err, eof);
    }

    // Hands a reply (trailer already cut) to the request waiting for info.sn; a reply nobody
    // waits for goes back to the pool.
    void OnRPCReply(NetPacketPtr& pck, const RPCRespMetaInfo& info);

    // Starts the 1-second time-out sweep (on connect).
    void StartTimeoutSweep();
    // Runs the sweep when a second has passed (called every frame).
    void UpdateTimeoutSweep();
    size_t PendingRequestCount() const { return mWaiting.size(); }

protected:
    void OnSessionConnected() override;
    void OnSessionClosed(KConnection::CloseConnectionBy cause) override;
    // Ends the waits that were already over when they were made (no connection).
    void FinishDeferred();

private:
    void Finish(const std::shared_ptr<WaitRPCPacketResp>& wait, int32_t err);

    uint64_t mNextSn = 1;
    std::map<uint64_t, std::shared_ptr<WaitRPCPacketResp>> mWaiting;
    std::vector<std::shared_ptr<WaitRPCPacketResp>> mDeferred;
    bool mSweeping = false;
    double mNextSweep = 0;
};
