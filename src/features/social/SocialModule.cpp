/*
 * Install puts the chat cache, a chat router and the mail handler into the server data cache and
 * fills hook slots, so that the main view, the hero, the session and the team view reach the
 * social code through callbacks. Most callbacks look up their target at the moment of the call and
 * do nothing, or return null or an empty list, when it is absent. A second chat router is owned
 * here and carries the hero's outgoing messages. Uninstall withdraws the fills before it releases
 * the objects, and that order must stay.
 */
#include "features/social/SocialModule.h"

#include <any>
#include <memory>

#include "app/SceneHooks.h"
#include "buffer/NetBuffer.h"
#include "data/ServerDataCache.h"
#include "features/social/ChatSocialHandler.h"
#include "features/social/MailHandler.h"
#include "features/social/FriendInfo.h"
#include "features/social/Social.h"
#include "features/social/ChatHooks.h"
#include "features/social/ChatMessageThings.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatClasses.h"
#include "features/social/chat/ChatMiniForm.h"
#include "hud/mainview/MainViewHooks.h"
#include "features/social/chat/wupa_ChatForm.h"
#include "features/social/ContactMenuHooks.h"
#include "features/social/lists/ContactClasses.h"
#include "features/social/lists/FriendClasses.h"
#include "features/social/lists/FriendViewClasses.h"
#include "features/social/mail/MailClasses.h"
#include "features/guild/team/TeamHooks.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "hud/HudHooks.h"
#include "net/GameSessionHooks.h"
#include "net/XGameSession.h"
#include "platform/ComponentFactory.h"
#include "platform/HookSlot.h"
#include "ui/TableForm.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "ui/MessageManagerHooks.h"
#include "ui/ports/ChatPort.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"
#include "world/HeroStateHooks.h"

namespace SocialModule {

namespace {

// Every slot this module fills goes through this one collection, so a single ClearAll in Uninstall
// covers them. A slot filled by other means would keep its callback after the module is gone.
plaf::HookFills gFills;

// The chat strip under the main view.
void FillChatStrip() {
    gFills.Fill(MainViewHooks::Get().ChatStrip, [](ChatStripStep step) {
        // The strip is looked up on each step, so a step that arrives while there is no strip is
        // dropped and not replayed later. The switch has no default: a new ChatStripStep value
        // does nothing until it gets a case here.
        ChatMiniForm* strip = ChatMiniForm::Instance();
        if (!strip) return;
        switch (step) {
        case ChatStripStep::Open: strip->Open(); break;
        case ChatStripStep::MarkDirty: strip->Dirty(false); break;
        case ChatStripStep::HideSlots: strip->HideMenuSlots(); break;
        case ChatStripStep::PlaceFirstQuickUse: strip->RePostionFirstQuickItemUseView(); break;
        case ChatStripStep::PlaceSecondQuickUse: strip->RePostionSecondQuickItemUseView(); break;
        }
    });
}

void FillChat() {
    // Server text goes through the chat handler with a default sender and no link list, unlike the
    // notice below, which is written straight into the cache.
    gFills.Fill(MessageManagerHooks::Get().ShowServerChatMessage, [](const std::string& text) {
        if (ChatSocialHandler* chat = ChatSocialHandler::Instance())
            chat->ShowChatMessage(ChatDef::ChannelType::tServer, ChatDef::ChatSender{}, text, nullptr);
    });
    // A notice shown in chat: a line of that sender name without an id.
    gFills.Fill(HudHooks::Get().AddChatCache, [](int32_t channel, const std::string& senderName, const std::string& text) {
        ChatCache* cache = ChatCache::Instance();
        if (!cache) return;
        ChatDef::ChatSender sender;
        sender.name = senderName;
        // The integer is cast without a range test. A value that ChatCache::ChannelList does not
        // know still puts the line in the list of all lines, but in no channel list.
        cache->AddChatCache(static_cast<ChatDef::ChannelType>(channel), sender, text, nullptr);
    });
    gFills.Fill(ChatPort::Get().FindLocalChatLine, [](const std::string& fromName) -> const ChatThingList* {
        ChatCache* cache = ChatCache::Instance();
        if (!cache) return nullptr;
        // The search runs from the oldest line and stops at the first match on the plain name, not
        // on the mark-up. Null therefore means either that no line matched or that the matching
        // line had no links. The returned pointer is owned by the line's shared list, so callers
        // must not keep it past the line.
        for (const auto& line : cache->_localChatCache)
            if (line->fromName == fromName) return line->chatArgList.get();
        return nullptr;
    });
    gFills.Fill(ChatPort::Get().ChatFormExists, [] { return wupa_ChatForm::Exists(); });
    // The outgoing links of the lines that lower folders send (the guild's world invitation).
    gFills.Fill(ChatPort::Get().ArrangeChatMessage4S, [](std::string& chatMsg, const std::vector<NetBuffer>& chatArgList) {
        return ChatMessageThings::ArrangeChatMessage4S(chatMsg, chatArgList);
    });
    gFills.Fill(ChatPort::Get().SetChatFormLink, [](ObjGUID guid, const std::string& name) {
        wupa_ChatForm& window = wupa_ChatForm::Instance();
        window.mLinkGUID = guid;
        window.whisperTargetName = name;
    });
    // The lists are emptied but the cache object stays, so the redraw callback that Install set on
    // it keeps working after the next sign-in.
    gFills.Fill(SceneHooks::Get().ClearChatCaches, [] {
        ServerDataCache& data = ServerDataCache::Instance();
        if (data._chatCache) data._chatCache->ClearLists();
        data._chatContact.clear();
    });
}

// --- the chat routers ---
// The second router: the hero's whisper-channel commands (the legacy session points at it).
std::unique_ptr<ChatSocialHandler> gCommandRouter;

// Both slots read gCommandRouter when called instead of capturing the pointer, so they see null
// once the router is released. The session receives a plain pointer, while ownership stays here.
void FillChatRouters() {
    gCommandRouter = std::make_unique<ChatSocialHandler>();
    gFills.Fill(XGameSessionHooks::Get().ChatRouter, [] { return gCommandRouter.get(); });
    gFills.Fill(HeroStateHooks::Get().SendChatMessage, [](ChatDef::ChannelType channel, ObjGUID guid, const std::string& content) {
        if (gCommandRouter) gCommandRouter->SendChatMessage(channel, guid, content, false, 0);
    });
    // The players with new whispers are those the receiving router noted, whatever the session.
    gFills.Fill(HeroHooks::Get().ClearUnreadChatGuids, [](XGameSession&) {
        if (ChatSocialHandler* router = ChatSocialHandler::Instance()) router->m_NewMsgGuid.clear();
    });
}

// The session may still hold the plain pointer, so it is cleared before the router is destroyed;
// afterwards it would dangle. The comparison leaves a session that points at some other router
// untouched.
void ForgetChatRouters() {
    if (XGameSession* session = XGameSession::Instance(); session && session->m_ChatSocialHandler == gCommandRouter.get())
        session->m_ChatSocialHandler = nullptr;
    gCommandRouter.reset();
}
// --- end of the chat routers ---

} // namespace

void Install() {
    ServerDataCache& cache = ServerDataCache::Instance();
    cache._chatCache = std::make_shared<ChatCache>();
    // Instance() returns a reference and cannot report a missing window, so Exists() is asked
    // first on each call. Lines that arrive while the window is closed are still cached, just
    // without a redraw request.
    cache._chatCache->chatFormNeedShowChatLog = [] {
        if (wupa_ChatForm::Exists()) wupa_ChatForm::Instance().NeedShowChatLog(true);
    };
    cache._ChatSocialHandler = std::make_shared<ChatSocialHandler>();
    cache._MailHandler = std::make_shared<MailHandler>();
    gFills.Fill(HeroHooks::Get().MakeSocial, [](Hero&) { return std::make_shared<Social>(); });
    gFills.Fill(HeroHooks::Get().RefreshAllList, [](Social& social) { social.RefreshAllList(); });
    gFills.Fill(HeroHooks::Get().RefreshFriendApplyList, [](Social& social) { social.RefreshFriendApplyList(); });
    FillChat();
    FillChatStrip();
    FillChatRouters();
    MailClasses::Register();
    ChatClasses::Register();
    FriendClasses::Register();
    FriendViewClasses::Register();
    ContactClasses::Register();
    gFills.Fill(GameSessionHooks::Get().ResetNewMailCount, [] {
        if (MailHandler* mail = MailHandler::Instance()) mail->mailNewCount = 0;
    });
    // --- the team view's invitation form: the hero's friends ---
    gFills.Fill(TeamHooks::Get().FriendList, [] {
        std::vector<std::shared_ptr<SocialCharacterInfo>> friends;
        // Without a hero's social record the list comes back empty. Otherwise the vector is a
        // fresh copy, but its entries share ownership of the friend records, so a change to a
        // record is visible on both sides.
        if (Social* social = Hero::Instance().social())
            for (const auto& [guid, info] : social->m_friendList) {
                (void)guid;
                friends.push_back(info);
            }
        return friends;
    });
    gFills.Fill(TeamHooks::Get().RefreshFriendList, [] {
        if (Social* social = Hero::Instance().social()) social->RefreshFriendList(nullptr);
    });
    // --- end of the team view's fills ---
    // The team window's chat with a member: the friends window on the friends-and-chat view.
    gFills.Fill(TeamHooks::Get().OpenFriendChat, [](std::shared_ptr<SocialCharacterInfo> player) {
        CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance();
        // The cast gives null when the layer returns no form or one of another type, and then the
        // player is not passed on.
        auto* window = main ? dynamic_cast<CodeShare::TableForm*>(main->PushForm("QIR_FriendsTableForm", nullptr)) : nullptr;
        // The any holds exactly a std::shared_ptr<SocialCharacterInfo>. The receiver must cast to
        // that same type, because any_cast does not convert to a base or derived pointer.
        if (window) window->SetNextTable("wupa_Friend", std::make_shared<CodeShare::FormParamter>(std::any(player)));
    });
}

// Fills go first so that no callback can reach a half-released module, then the command router,
// then the objects in the server data cache.
void Uninstall() {
    gFills.ClearAll();
    ForgetChatRouters();
    ServerDataCache& cache = ServerDataCache::Instance();
    cache._chatCache.reset();
    cache._chatContact.clear();
    cache._ChatSocialHandler.reset();
    cache._MailHandler.reset();
}

std::vector<plaf::HookGroup*> SlotGroups() { return {&ChatHooks::Get(), &ContactMenuHooks::Get()}; }

} // namespace SocialModule
