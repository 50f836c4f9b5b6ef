// The chat and social family: the rename answer, chat lines (56) with their links and the
// nearby channel's speech bubble, the server's system messages (57 by text id, 58 with the
// text) routed by MessageManager::HandlerSetSystemMessage, the public notices (575), a game
// master's text for the news strip (673), the mail results (60, 822) and the friend messages
// (the pushed list, applications and their outcome, and the pushes that ask for a refresh).
#pragma once

#include "net/NetPacket.h"
#include "net/PacketHandlerTable.h"
#include "net/SessionHandleStatus.h"

class ChatSocialHandlers {
public:
    // Binds the built handlers into the table, once per fill.
    static void Register(PacketHandlerTable& table);

    // Not read: the rename prompt and HeroChangeNameSuccess.
    static SessionHandleStatus HandlePlayerRenameResp(NetPacketPtr& pck);
    // i8 channel, the sender record, the text, then the link records to the end.
    static SessionHandleStatus HandleChatMessage(NetPacketPtr& pck);
    // i8 channel, u32 flags, u32 text id, then the placeholder values.
    static SessionHandleStatus HandleSystemMessage(NetPacketPtr& pck);
    // u32 channel (its low byte is the channel), u32 flags, the text, then the placeholder values.
    static SessionHandleStatus HandleSystemMessage4S(NetPacketPtr& pck);
    // i32 request type, then its result: to the mail handler, then MAIL_SEND_SUC.
    static SessionHandleStatus HandleMail(NetPacketPtr& pck);
    // u16 n, n friend records: the friend list is replaced.
    static SessionHandleStatus HandleSocialPushFriend(NetPacketPtr& pck);
    // ObjGUID applicant, string name: the agree / refuse box unless already a friend.
    static SessionHandleStatus HandleSocialFriendApplication(NetPacketPtr& pck);
    // ObjGUID player, bool added, string name.
    static SessionHandleStatus HandleSocialFriendAddFriendRes(NetPacketPtr& pck);
    // Not read: refresh the received applications (and with 362 the friend list).
    static SessionHandleStatus HandleSocialGetApplyMsg(NetPacketPtr& pck);
    static SessionHandleStatus HandleSocialGetNewFriend(NetPacketPtr& pck);
    // u32 notice id, then the rest for the server table's check and then the player table's.
    static SessionHandleStatus HandleSendNotice(NetPacketPtr& pck);
    // One string; nothing while the news strip does not exist.
    static SessionHandleStatus HandleSendCustomNotice(NetPacketPtr& pck);
    // Not read: SUCCESS_SEND_EMAIL.
    static SessionHandleStatus HandleWritemailSuccessRes(NetPacketPtr& pck);
};
