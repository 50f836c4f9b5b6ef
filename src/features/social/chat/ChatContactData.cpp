/*
 * Keeps one contact's whisper history: a call trims the list, stores a whisper with its direction
 * and local time, and resets some contact details when the sender is another player.
 */
#include "features/social/chat/ChatContactData.h"

#include "platform/Clock.h"
#include "world/Hero.h"

namespace ChatDef {

namespace {

DateTime LocalNow() {
    const int64_t ms = plaf::Clock::WallClockMs();
    return DateTime::FromUnixMs(ms, plaf::Clock::LocalOffsetSeconds(ms / 1000));
}

} // namespace

void ChatContactData::AddChatCache(ChannelType channelType, const ChatSender& sender, const std::string& chatMsg,
                                   const ChatThingList*) {
    // Trimming precedes the channel test, so a list of 51 drops to 50 even for a line that is not
    // stored.
    if (m_content.size() > kMaxLines) m_content.erase(m_content.begin());
    const ObjGUID hero = Hero::Instance().Guid();
    if (channelType == ChannelType::tWhisper) {
        _Content line;
        line.content = chatMsg;
        line.inOrOut = sender.guid == hero;
        line.time = LocalNow();
        m_lastTime = line.time;
        m_content.push_back(std::move(line));
    }
    if (sender.guid != hero && !sender.guid.IsNull()) {
        m_level = 0;
        m_cls = 0;
        m_strGangName.clear();
    }
}

} // namespace ChatDef
