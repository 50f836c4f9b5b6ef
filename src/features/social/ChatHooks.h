// What the chat window and the chat router need of player control and of the main screen:
// the send intervals and their refusal, the interval of a channel, the record of the last
// send, the hero controller's object, the main window's chat strip and its friend dot. An
// empty slot lets a line through, gives an interval of 0 and no object, and shows nothing.
#pragma once

#include <cstdint>
#include <map>

#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "net/ChatDef.h"
#include "platform/HookSlot.h"

namespace plaf {
class GameObject;
}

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
    // GameState::CanSendMessageAndPromptError(): the interval since the last send (it prompts
    // the seconds left when it refuses); default true.
    HOOK_SLOT(CanSendMessage, bool());
    // The hero controller's engine object; default null (no controller).
    HOOK_SLOT(HeroControllerObject, plaf::GameObject*());
    // MainWindow::ShowChatMessage while the main window exists.
    HOOK_SLOT(ShowMainWindowChat, void(int32_t channel, const std::string& senderName, ObjGUID senderId,
                                       const std::string& text, uint32_t vipLevel, uint32_t senderFaction));
    // The main window's friend button: its red dot and frame shown or hidden (friends view).
    HOOK_SLOT(ShowMainWindowFriendDot, void(bool shown));
    // The quick-use bar's 14 entries (GameState::UseItemDatas: bag item ids, -1 empty);
    // default none.
    HOOK_SLOT(QuickUseEntries, std::vector<int32_t>());
    // GameState::UpdateUseItemList(index, id): one entry stored, the bar saved (438) when it
    // changed.
    HOOK_SLOT(SetQuickUseEntry, void(int32_t index, int32_t itemId));
};
HOOK_GROUP_EXTERN(ChatHooks);
