// The two opcode tables of the dispatcher: message handlers, and handlers of the requests
// the server sends (which carry a u64 sn trailer). Each opcode has at most one handler.
// A declared message (NetMessage.h) registers with On<Message>(fn) or OnRequest<Message>(fn):
// the table decodes it first; the raw forms hand over the packet itself.
#pragma once

#include <array>
#include <functional>
#include <type_traits>

#include "net/GameOpcode.h"
#include "net/NetPacket.h"
#include "net/RPCUtils.h"
#include "net/SessionHandleStatus.h"

class PacketHandlerTable {
public:
    // A handler may take the packet over (move it out) and return SessionHandleCapture.
    using HandleFunc = std::function<SessionHandleStatus(NetPacketPtr& pck)>;
    using RPCHandleFunc = std::function<SessionHandleStatus(NetPacketPtr& pck, const RPCReqMetaInfo& info)>;

    static constexpr size_t kSize = static_cast<size_t>(GAME_OPCODE::CSMSG_COUNT);

    void Register(GAME_OPCODE opcode, HandleFunc handler);
    void RegisterRpc(GAME_OPCODE opcode, RPCHandleFunc handler);

    // Message::kOpcode decoded into a Message, then fn(const Message&, NetPacket&) or
    // fn(const Message&); fn returns a SessionHandleStatus, or nothing for success. A message
    // that does not decode is handled as a throwing handler is (the drain reports it once,
    // naming the message, and stops for this frame).
    template <class Message, class Fn> void On(Fn fn) {
        Register(Message::kOpcode, [fn = std::move(fn)](NetPacketPtr& pck) {
            Message message;
            netmsg::Decode(message, *pck);
            if constexpr (std::is_invocable_v<Fn&, const Message&, NetPacket&>) return Status(fn, message, *pck);
            else return Status(fn, message);
        });
    }
    // The same for a request from the server: fn(const Message&, const RPCReqMetaInfo&), the
    // sn trailer cut off before the decode.
    template <class Message, class Fn> void OnRequest(Fn fn) {
        RegisterRpc(Message::kOpcode, [fn = std::move(fn)](NetPacketPtr& pck, const RPCReqMetaInfo& info) {
            Message message;
            netmsg::Decode(message, *pck);
            return Status(fn, message, info);
        });
    }

    bool IsRegistered(uint16_t opcode) const;
    // Empties both tables.
    void Clear();

    // Opcodes 881 and above: unhandled. Then the message table; then the request table, after
    // cutting the sn trailer (a packet too short for it throws EndOfStreamError); else unhandled.
    SessionHandleStatus HandlePacket(NetPacketPtr& pck) const {
        const uint16_t opcode = pck->Opcode;
        if (opcode < kSize)
            if (const HandleFunc& h = mHandlers[opcode]) return h(pck);
        return HandleOther(pck);
    }

private:
    // HandlePacket past the message table: the request table, else unhandled.
    SessionHandleStatus HandleOther(NetPacketPtr& pck) const;

    template <class Fn, class... Args> static SessionHandleStatus Status(Fn& fn, Args&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Fn&, Args&...>>) {
            fn(args...);
            return SessionHandleStatus::SessionHandleSuccess;
        } else {
            return fn(args...);
        }
    }

    std::array<HandleFunc, kSize> mHandlers;
    std::array<RPCHandleFunc, kSize> mRpcHandlers;
};
