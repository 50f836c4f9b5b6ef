#include "features/social/ChatSocialHandler.h"

#include "data/ServerDataCache.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatContactData.h"
#include "platform/Log.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace {

// The whisper partner's contact, made and appended when there is none yet.
void AddToContact(const ChatDef::ChatSender& sender, const std::string& heroName, const std::string& msg,
                  const ChatThingList* things) {
    auto& contacts = ServerDataCache::Instance()._chatContact;
    for (const auto& contact : contacts) {
        if (!contact || contact->m_socialGuid != sender.guid) continue;
        contact->m_bShow = true;
        contact->AddChatCache(ChatDef::ChannelType::tWhisper, sender, msg, things);
        return;
    }
    auto contact = std::make_shared<ChatDef::ChatContactData>();
    contact->m_socialGuid = sender.guid;
    contact->m_strName = sender.isRecver ? sender.name : heroName;
    contact->m_bShow = true;
    contact->AddChatCache(ChatDef::ChannelType::tWhisper, sender, msg, things);
    contacts.push_back(std::move(contact));
}

} // namespace

ChatSocialHandler* ChatSocialHandler::Instance() { return ServerDataCache::Instance()._ChatSocialHandler.get(); }

void ChatSocialHandler::ShowChatMessage(ChatDef::ChannelType channel, const ChatDef::ChatSender& sender,
                                        const std::string& msg, std::shared_ptr<const ChatThingList> things) {
    if (msg.empty()) return;
    const std::string plainName = sender.name;
    ChatDef::ChatSender cached = sender;
    if (ChatCache* cache = ChatCache::Instance()) cache->AddChatCache(channel, cached, msg, things);
    m_lines.push_back(ChatLine{channel, cached, msg, things});
    plaf::Log::Info("chat line: channel " + std::to_string(static_cast<int>(channel)) + ", " +
                    (plainName.empty() ? std::string("(server)") : plainName) + ": " + msg);
    if (channel != ChatDef::ChannelType::tWhisper) return;
    if (sender.guid != Hero::Instance().Guid()) {
        ServerDataCache::Instance().bGetNewWhisperMsg = true;
        m_lastWhisperSender = sender.guid;
        heroevents::Raise(MPETypes::ADD_NEW_WHISPER);
    }
    AddToContact(cached, Hero::Instance().Name(), msg, things.get());
}
