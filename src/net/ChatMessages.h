// The chat requests of the game session.
#pragma once

#include "net/NetMessage.h"

// 55: a chat line on a channel. The receiver is the null id unless the line is a whisper;
// after the text come the raw argument records of its links (GameSession::PackChatMsg).
struct CMsgChatMessage : NetMessage {
#define CMSGCHATMESSAGE_FIELDS(F) \
    F(channel, i8)                \
    F(toGuid, objguid)            \
    F(chatMsg, string)            \
    F(chatArgs, rest<u8>)
    NET_MESSAGE(CMsgChatMessage, CMSG_CHAT_MESSAGE, CMSGCHATMESSAGE_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using ChatMessageTypes = netmsg::TypeList<CMsgChatMessage>;
