// The chat and social family: so far the server's system messages (57 by text id, 58 with the
// text), routed by MessageManager::HandlerSetSystemMessage, the public notices (575) and a game
// master's text for the news strip (673).
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class ChatSocialHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // i8 channel, u32 flags, u32 text id, then the placeholder values.
    static SessionHandleStatus HandleSystemMessage(NetPacketPtr& pck);
    // u32 channel (its low byte is the channel), u32 flags, the text, then the placeholder values.
    static SessionHandleStatus HandleSystemMessage4S(NetPacketPtr& pck);
    // u32 notice id, then the rest for the server table's check and then the player table's.
    static SessionHandleStatus HandleSendNotice(NetPacketPtr& pck);
    // One string; nothing while the news strip does not exist.
    static SessionHandleStatus HandleSendCustomNotice(NetPacketPtr& pck);
};
