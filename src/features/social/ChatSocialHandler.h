// The chat's receive side: every shown line lands in the chat store. Until the chat feature
// lands the store is the list `m_lines` (each line also logged), a whisper from another player
// marks the new whisper and raises ADD_NEW_WHISPER, and nothing reaches the windows; the
// server data cache holds the handler.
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
        ChatDef::ChatSender sender;
        std::string msg;
        std::shared_ptr<const ChatThingList> things;  // null when the line had no links
    };

    // The handler the server data cache holds, or null before the social module made it.
    static ChatSocialHandler* Instance();

    // An empty text does nothing; otherwise the line is stored.
    void ShowChatMessage(ChatDef::ChannelType channel, const ChatDef::ChatSender& sender, const std::string& msg,
                         std::shared_ptr<const ChatThingList> things);

    std::vector<ChatLine> m_lines;  // oldest first
};
