/*
 * Fills and sizes the bubbles of the private chat and marks their voice lines as played. Each
 * Initialize sets the head icon and builds the caption, then hands both to the shared Show, which
 * stores the record and asks for a redraw. OnReset does the sizing in that redraw, since the text
 * must be in place before it can be measured.
 */
#include "features/social/chat/wupa_ChatBubbles.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "features/social/chat/ChatMiniForm.h"
#include "features/social/chat/VoiceMarks.h"
#include "features/social/lists/SocialListRecords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "world/Hero.h"

void wupa_ChatBubble::Show(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos, const std::string& caption) {
    m_chatInfo = chatInfo;
    m_updatePos = updatePos;
    plaf::SetText(m_content, chatInfo ? chatInfo->info.chatText : std::string());
    plaf::SetText(m_name, caption);
    if (plaf::Label* text = m_content.Get()) text->width = kTextWidth;
    Dirty(false);
}

void wupa_ChatBubble::OnReset() {
    ChatItem::OnReset();
    plaf::Label* text = m_content.Get();
    if (!text) return;
    // Back to full width before measuring: a width shrunk by an earlier redraw would otherwise
    // limit the new measurement.
    text->width = kTextWidth;
    const plaf::Vector2 printed = text->PrintedSize();
    // Printed at 200 by 24, the text becomes 230 by 24 and the background 240 by 44. Printed 600
    // wide, 630 is capped to 610 and the background is 620 wide.
    text->width = std::min(static_cast<int>(printed.x) + kTextPadding, kTextWidth);
    text->height = static_cast<int>(printed.y);
    if (plaf::Sprite* back = m_LabelBg.Get()) {
        back->width = text->width + kBackWidthExtra;
        back->height = text->height + kBackHeightExtra;
    }
}

void wupa_ChatBubble::OnClickVoice() {
    plaf::Label* text = m_content.Get();
    const std::string line = text ? text->Text() : std::string();
    if (ChatMiniForm* strip = ChatMiniForm::Instance()) {
        // Taken from the text as it was before marking, so the strip gets the old part along with
        // its played form and can match one to the other.
        const std::string part = voicemarks::VoiceSegment(line);
        strip->OnVoicePlayed(part, voicemarks::MarkPlayed(part));
    }
    // The label is marked even when there is no strip. Only the label's text is rewritten here,
    // not the text in m_chatInfo.
    if (text) text->SetText(voicemarks::MarkPlayed(line));
    Dirty(true);
    s_repostion = false;
}

bool wupa_ChatBubble::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickVoice") return false;
    OnClickVoice();
    return true;
}

void wupa_MineItem::Initialize(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos) {
    Hero::Instance().SetHeroHeadIcon(m_Avatar.Get());
    const std::string time = chatInfo ? chatInfo->time.ToString() : std::string();
    Show(chatInfo, updatePos, time + "  " + Hero::Instance().Name());
}

void wupa_OthersItem::Initialize(const std::shared_ptr<ChatListInfo>& chatInfo, bool updatePos) {
    // Without a record the avatar keeps its icon and the caption is just the two separating
    // spaces.
    if (chatInfo) DataManager::SetPlayerHeadIcon(m_Avatar.Get(), chatInfo->m_Career, chatInfo->m_Gender);
    const std::string time = chatInfo ? chatInfo->time.ToString() : std::string();
    Show(chatInfo, updatePos, (chatInfo ? chatInfo->m_CharacterName : std::string()) + "  " + time);
}
