#include "features/social/SocialModule.h"

#include <memory>

#include "data/ServerDataCache.h"
#include "features/social/ChatSocialHandler.h"
#include "features/social/MailHandler.h"
#include "features/social/Social.h"
#include "platform/HookSlot.h"
#include "ui/MessageManagerHooks.h"
#include "world/HeroHooks.h"

namespace SocialModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    ServerDataCache& cache = ServerDataCache::Instance();
    cache._ChatSocialHandler = std::make_shared<ChatSocialHandler>();
    cache._MailHandler = std::make_shared<MailHandler>();
    gFills.Fill(HeroHooks::Get().MakeSocial, [](Hero&) { return std::make_shared<Social>(); });
    gFills.Fill(MessageManagerHooks::Get().ShowServerChatMessage, [](const std::string& text) {
        if (ChatSocialHandler* chat = ChatSocialHandler::Instance())
            chat->ShowChatMessage(ChatDef::ChannelType::tServer, ChatDef::ChatSender{}, text, nullptr);
    });
}

void Uninstall() {
    gFills.ClearAll();
    ServerDataCache& cache = ServerDataCache::Instance();
    cache._ChatSocialHandler.reset();
    cache._MailHandler.reset();
}

} // namespace SocialModule
