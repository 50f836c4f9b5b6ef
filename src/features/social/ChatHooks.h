// What the chat window needs of player control: the per-channel send interval and its
// refusal, the interval of a channel and the record of the last send. An empty slot lets a
// line through and gives an interval of 0.
#pragma once

#include <cstdint>
#include <map>

#include "net/ChatDef.h"
#include "platform/HookSlot.h"

struct ChatHooks : plaf::HookGroupOf<ChatHooks> {
    ChatHooks() : HookGroupOf("ChatHooks") {}

    // GameState::CanSendMessageAndPromptError with the window's deadlines (it prompts the
    // seconds left when it refuses); default true.
    HOOK_SLOT(CanSendMessageAndPromptError,
              bool(ChatDef::ChannelType channel, std::map<ChatDef::ChannelType, double>& deadlines));
    // GameState::GetChannelTimeByChannelType: the channel's send interval in seconds; default 0.
    HOOK_SLOT(GetChannelTimeByChannelType, uint32_t(ChatDef::ChannelType channel));
    // GameState::RefreshSendMessageTime.
    HOOK_SLOT(RefreshSendMessageTime, void());
};
HOOK_GROUP_EXTERN(ChatHooks);
