// The chat's receive side. Each shown line is stored in the chat cache (ChatCache::AddChatCache)
// and, until the chat router lands, also kept in `m_lines` and logged; a whisper from another
// player marks the new whisper and raises ADD_NEW_WHISPER, and every whisper line joins its
// partner's contact in the server data cache's whisper contact list. The server data cache
// holds the handler.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/ChatDef.h"
#include "ui/ports/ChatPort.h"

class ChatSocialHandler {
public:
    struct ChatLine {
        ChatDef::ChannelType channel = ChatDef::ChannelType::tInvalid;
        ChatDef::ChatSender sender;  // its name holds the cache's name mark-up
        std::string msg;
        std::shared_ptr<const ChatThingList> things;  // null when the line had no links
    };

    // The handler the server data cache holds, or null before the social module made it.
    static ChatSocialHandler* Instance();

    // An empty text does nothing; otherwise the line is stored.
    void ShowChatMessage(ChatDef::ChannelType channel, const ChatDef::ChatSender& sender, const std::string& msg,
                         std::shared_ptr<const ChatThingList> things);

    std::vector<ChatLine> m_lines;  // oldest first
    ObjGUID m_lastWhisperSender;    // the last other player who whispered
};
