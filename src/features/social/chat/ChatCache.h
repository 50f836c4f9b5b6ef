// The chat lines received since sign-in: one list per channel plus all lines, each line
// formatted once on arrival (sender link, channel tag, colours, time); lines of ignored
// players dropped; the unread counters behind the chat red dots. The server data cache holds
// the single instance.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"
#include "ui/ports/ChatPort.h"

class ChatCache {
public:
    // One cached line.
    struct ChatInfoStruct : CodeShare::UIItemData {
        std::string channelName;  // channel tag; empty for whispers
        std::string name;         // the sender-name mark-up (a link on the sender)
        std::string fromName;     // plain name (text 7626 for the hero's own lines)
        std::string fromgangName;
        std::string chat;  // colour, text, "[-]"
        ObjGUID guid;      // null for system lines
        uint32_t cls = 0;
        int32_t level = 0;
        std::string timeStr;  // local arrival time, "HH:mm:ss"
        uint32_t function = 0;
        uint32_t vipLevel = 0;
        bool showVip = false;
        uint32_t bubbleId = 0;
        uint32_t headId = 0;
        uint8_t career = 0;
        uint8_t gender = 0;
        plaf::Ref<plaf::Component> itemSlot;                // the log cell drawing the line
        std::shared_ptr<const ChatThingList> chatArgList;  // null when the message had no links
    };
    using Line = std::shared_ptr<ChatInfoStruct>;
    using LineList = std::vector<Line>;

    static constexpr int32_t kChannelCount = 7;

    // The one the server data cache holds, or null before the social module made it.
    static ChatCache* Instance();

    // Stores one line (the arrival steps: format, trim, ignore test, counters, routing, redraw).
    // On return `sender.name` holds the name mark-up (the hero's own name first replaced by
    // text 7626). A line from another player keeps no link of its own: a "[url=...]" whose
    // target is not a decimal number is reduced to its text, and the name is shown as text.
    void AddChatCache(ChatDef::ChannelType channelType, ChatDef::ChatSender& sender, std::string chatMsg,
                      std::shared_ptr<const ChatThingList> chatArgList);

    // The return to the login scene: the nine lists that receive lines are emptied; the
    // counters, newWhisperMsg and the limit stay.
    void ClearLists();

    // The sender-name mark-up of a line: empty name, "GM" names, VIP senders, plain.
    static std::string NameMarkup(const std::string& name, ObjGUID guid, uint32_t vipLevel, const std::string& colour);
    // Every "[url=X]text[/url]" whose X is not a decimal number becomes its text.
    static std::string DropCommandLinks(const std::string& text);

    LineList _localChatCache;
    LineList _localChatCacheWorld;    // tSpeak
    LineList _localChatCacheWhipser;  // tWhisper, sent and received
    LineList _localChatCacheTeam;
    LineList _localChatCacheGang;
    LineList _localChatCacheServer;  // tWorld
    LineList _localChatCacheTeamMap;
    LineList _localChatCacheServerMsg;  // tServer
    LineList _localChatCacheCampMsg;
    LineList _localChatCacheConclusionMsg;
    LineList _localChatCacheFriendMsg;
    LineList _localChatCacheHornMsg;
    int32_t MaxChatCacheCount = 30;
    bool isInitChatCacheCount = false;
    std::array<int32_t, kChannelCount> newMsgNum{};
    std::vector<ObjGUID> newWhisperMsg;
    bool bStartLock = false;

    // The chat window's NeedShowChatLog = true, registered by the window while it exists.
    std::function<void()> chatFormNeedShowChatLog;

private:
    std::array<LineList*, 12> AllLists();
    LineList* ChannelList(ChatDef::ChannelType channelType);
};
