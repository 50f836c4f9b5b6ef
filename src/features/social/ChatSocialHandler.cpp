#include "features/social/ChatSocialHandler.h"

#include "data/ServerDataCache.h"
#include "platform/Log.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

ChatSocialHandler* ChatSocialHandler::Instance() { return ServerDataCache::Instance()._ChatSocialHandler.get(); }

void ChatSocialHandler::ShowChatMessage(ChatDef::ChannelType channel, const ChatDef::ChatSender& sender,
                                        const std::string& msg, std::shared_ptr<const ChatThingList> things) {
    if (msg.empty()) return;
    m_lines.push_back(ChatLine{channel, sender, msg, std::move(things)});
    plaf::Log::Info("chat line: channel " + std::to_string(static_cast<int>(channel)) + ", " +
                    (sender.name.empty() ? std::string("(server)") : sender.name) + ": " + msg);
    if (channel == ChatDef::ChannelType::tWhisper && sender.guid != Hero::Instance().Guid()) {
        ServerDataCache::Instance().bGetNewWhisperMsg = true;
        heroevents::Raise(MPETypes::ADD_NEW_WHISPER);
    }
}
