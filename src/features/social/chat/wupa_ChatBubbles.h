// The two bubbles of the private chat: the hero's own line and the partner's line. The text is
// laid out 610 wide and shrinks to its printed width + 30; the background is 10 wider and 20
// taller than the text.
#pragma once

#include <memory>
#include <string_view>

#include "features/social/chat/wupa_ContactChatSlot.h"
#include "platform/ui/Button.h"

class wupa_ChatBubble : public wupa_ContactChatSlot::ChatItem, public plaf::UiMessageReceiver {
public:
    static constexpr int kTextWidth = 610, kTextPadding = 30, kBackWidthExtra = 10, kBackHeightExtra = 20;

    plaf::Ref<plaf::Label> m_content;  // the line's text
    plaf::Ref<plaf::Label> m_name;     // the name and time caption

    // Marks the line's voice played: the strip is told about the voice part of the text, the
    // bubble's text shows it played and redraws at once.
    void OnClickVoice();
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

protected:
    void OnReset() override;
    // The line, the text at full width and `caption`; redrawn next frame.
    void Show(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos, const std::string& caption);
};

class wupa_MineItem : public wupa_ChatBubble {
public:
    // The hero's head icon; the caption "time  name".
    void Initialize(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos);
};

class wupa_OthersItem : public wupa_ChatBubble {
public:
    // The partner's head icon; the caption "name  time".
    void Initialize(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos);
};
