// The router between the chat channels and the rest of the client. ShowChatMessage routes one
// received line: into the chat caches, into the whisper partners of the server data cache for
// a whisper, and into the main window's chat strip for every other channel. SendChatMessage
// runs the client-side commands of a whisper-channel line; it never sends anything.
//
// Two routers exist and share no state: the server data cache's receives every line (56 and
// the server channel's system lines), the social module's second one serves the hero's
// whisper-channel lines (the legacy session points at it).
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "ui/ports/ChatPort.h"

class Hero;

class ChatSocialHandler {
public:
    // The start-up setting holding the pass phrase that switches the debug download mode;
    // without it no line switches the mode.
    static constexpr const char* kPassPhraseSetting = "ChatPassPhrase";
    // The frame rates "fps N" may set.
    static constexpr int32_t kMinFrameRate = 5, kMaxFrameRate = 60;
    // Shown for a line that is no command when the caller asks for the prompt (msgBoxType 1).
    static constexpr uint64_t kNoCommandText = 400100465;

    // The router the server data cache holds (the one that receives lines), or null before the
    // social module made it.
    static ChatSocialHandler* Instance();

    virtual ~ChatSocialHandler() = default;

    // Runs the client-side command of a line (below); `isItemOpen` is not used. Refused by the
    // chat interval, it does nothing at all.
    void SendChatMessage(ChatDef::ChannelType messageType, ObjGUID guidTo, const std::string& message, bool isItemOpen,
                         uint32_t msgBoxType);
    // The "s" command's hook; nothing to do in this client.
    virtual void ParseSeizesCmd(const std::string& cmd, const std::string& par);
    // Routes one received line; an empty text is dropped. `chatArgList` may be null.
    void ShowChatMessage(ChatDef::ChannelType channelType, ChatDef::ChatSender sender, const std::string& chatMsg,
                         std::shared_ptr<const ChatThingList> chatArgList);
    // A reference nothing assigns: always null.
    Hero* MyHero() const { return m_hero; }

    ChatDef::ChannelType _messageType = ChatDef::ChannelType::tInvalid;  // of the last line past the interval
    std::string _message;
    ObjGUID _guidTo;
    std::set<ObjGUID> m_NewMsgGuid;  // players who whispered since the last clear

private:
    Hero* m_hero = nullptr;
};
