// What the links read of the chat subsystem: the link records of a chat line, the cells
// that hold a line (interfaces those cells implement), the chat window's link target and
// the local chat cache.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/InstGUID.h"
#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

class LookupItem;
class NetBuffer;

namespace ChatDef {

enum class ChatThingType : int32_t { Position = 0, Item = 1, JoinTeam = 16, FaceExpression = 17, JoinGuild = 18 };

// One link record of a chat line; its text refers to it by number (from 1).
struct ChatThingBase {
    explicit ChatThingBase(ChatThingType type) : thingType(type) {}
    virtual ~ChatThingBase() = default;
    ChatThingType thingType;
};

struct ChatThing4Position : ChatThingBase {
    ChatThing4Position() : ChatThingBase(ChatThingType::Position) {}
    InstGUID instGuid;
    plaf::Vector3 pos{};
};

struct ChatThing4Item : ChatThingBase {
    ChatThing4Item() : ChatThingBase(ChatThingType::Item) {}
    std::shared_ptr<LookupItem> pItem;
};

struct ChatThing4FaceExpression : ChatThingBase {
    ChatThing4FaceExpression() : ChatThingBase(ChatThingType::FaceExpression) {}
    uint32_t exprID = 0;
};

struct ChatThing4JoinTeam : ChatThingBase {
    ChatThing4JoinTeam() : ChatThingBase(ChatThingType::JoinTeam) {}
    uint32_t teamID = 0;
};

struct ChatThing4JoinGuild : ChatThingBase {
    ChatThing4JoinGuild() : ChatThingBase(ChatThingType::JoinGuild) {}
    uint32_t guildID = 0;
};

} // namespace ChatDef

using ChatThingList = std::vector<std::shared_ptr<ChatDef::ChatThingBase>>;

// The chat window's cell ChatFormItemSlot as a link sees it: the records of its line m_Item.
class ChatFormItemSlotLinks {
public:
    virtual ~ChatFormItemSlotLinks() = default;
    virtual const ChatThingList& chatArgList() const = 0;
};

// A contact chat bubble wupa_ContactChatSlot::ChatItem: the records of its m_chatInfo.
class ContactChatItemLinks {
public:
    virtual ~ContactChatItemLinks() = default;
    virtual const ChatThingList& argList() const = 0;
};

struct ChatPort : plaf::HookGroupOf<ChatPort> {
    ChatPort() : HookGroupOf("ChatPort") {}

    // Whether wupa_ChatForm::Instance exists; default false.
    HOOK_SLOT(ChatFormExists, bool());
    // Sets the chat window's mLinkGUID and whisperTargetName.
    HOOK_SLOT(SetChatFormLink, void(ObjGUID mLinkGUID, const std::string& whisperTargetName));
    // The chatArgList of the first line of the local chat cache sent by `fromName`; null
    // when there is none.
    HOOK_SLOT(FindLocalChatLine, const ChatThingList*(const std::string& fromName));
    // ChatMessageThings::ArrangeChatMessage4S: renumbers the links of an outgoing line to the
    // records it names and gives their bytes; null when the text holds no link.
    HOOK_SLOT(ArrangeChatMessage4S, std::unique_ptr<NetBuffer>(std::string& chatMsg, const std::vector<NetBuffer>& chatArgList));
};
HOOK_GROUP_EXTERN(ChatPort);
