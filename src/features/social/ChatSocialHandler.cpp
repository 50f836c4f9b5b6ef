#include "features/social/ChatSocialHandler.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/AppGame.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "features/social/ChatHooks.h"
#include "features/social/chat/ChatCache.h"
#include "features/social/chat/ChatContactData.h"
#include "frontend/settings/GameSetting.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainView.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/MemoryCollection.h"
#include "platform/Settings.h"
#include "platform/ui/Widget.h"
#include "platform/ui/UiTools.h"
#include "resources/ResourceManager.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

using ChatDef::ChannelType;

namespace {

// The parts of `text` between single spaces; empty parts are kept.
std::vector<std::string> SplitOnSpace(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t space = text.find(' ', from);
        parts.push_back(text.substr(from, space == std::string::npos ? std::string::npos : space - from));
        if (space == std::string::npos) return parts;
        from = space + 1;
    }
}

// A whole 32-bit integer with an optional sign.
bool ParseInt32(const std::string& text, int32_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// "fps N" sets the target frame rate; any other "fps..." line switches the frame-rate label.
void FrameRateCommand(const std::string& message) {
    const std::vector<std::string> parts = SplitOnSpace(message);
    int32_t rate = 0;
    if (parts.size() == 2 && ParseInt32(parts[1], rate)) {
        if (plaf::FrameDriver* driver = plaf::FrameDriver::Instance())
            driver->SetTargetFrameRate(std::clamp(rate, ChatSocialHandler::kMinFrameRate, ChatSocialHandler::kMaxFrameRate));
        return;
    }
    AppGame* game = AppGame::Instance();
    if (!game) return;
    game->isShowFps = !game->isShowFps;
    if (MainView* view = MainView::Instance())
        if (plaf::Label* label = view->lbl_fps.Get()) label->GetGameObject()->SetActive(game->isShowFps);
}

// The hero's model hidden (its tree on the hidden layer) or shown again.
void ShowSelfCommand() {
    plaf::GameObject* hero = AskHook<plaf::GameObject*>(ChatHooks::Get().HeroControllerObject, nullptr);
    if (!hero) return;
    const int heroLayer = plaf::LayerMask::NameToLayer("MyHeroLayer");
    const int hidden = plaf::LayerMask::NameToLayer("UnActiveGUILayer");
    plaf::UiTools::SetLayerRecursively(*hero, hero->Layer() == heroLayer ? hidden : heroLayer);
}

void CloseUiCommand() {
    if (MainView* view = MainView::Instance()) view->GetGameObject()->SetActive(false);
}

// ".gc 0" unloads the bundles nothing holds; ".gc X" asks for a full collection.
void CollectCommand(const std::string& message) {
    const std::vector<std::string> parts = SplitOnSpace(message);
    if (parts.size() != 2) return;
    if (parts[1] == "0") {
        if (ResourceManager* resources = ResourceManager::Instance()) resources->ClearAllWaitAssetBundle();
    } else {
        plaf::MemoryCollection::Collect();
    }
}

// ".effect cull N" switches the main camera's cull distances.
void EffectCommand(const std::string& message) {
    const std::vector<std::string> parts = SplitOnSpace(message);
    int32_t value = 0;
    if (parts.size() != 3 || parts[1] != "cull" || !ParseInt32(parts[2], value)) return;
    if (AppGame* game = AppGame::Instance()) game->SetSceneCull(value > 0);
}

// A line holding the configured pass phrase switches the debug download mode; the settings are
// marked for the next save.
void PassPhraseCheck(const std::string& message) {
    const std::string phrase = plaf::Settings::Get(ChatSocialHandler::kPassPhraseSetting);
    if (phrase.empty() || message.find(phrase) == std::string::npos) return;
    GameSetting& setting = GameSetting::Instance();
    setting.m_DebugDownMode_save = !setting.m_DebugDownMode_save;
    setting.Save(false);
}

// The whisper partner of the sender shown with the line, or a new partner appended.
void AddToContact(const ChatDef::ChatSender& sender, const std::string& receivedName, const std::string& chatMsg,
                  const ChatThingList* things) {
    ServerDataCache& data = ServerDataCache::Instance();
    for (const auto& contact : data._chatContact) {
        if (!contact || contact->m_socialGuid != sender.guid) continue;
        contact->m_bShow = true;
        contact->AddChatCache(ChannelType::tWhisper, sender, chatMsg, things);
        return;
    }
    auto contact = std::make_shared<ChatDef::ChatContactData>();
    contact->m_socialGuid = sender.guid;
    contact->m_strName = receivedName;
    data.bGetNewWhisperMsg = true;
    contact->m_bShow = true;
    contact->AddChatCache(ChannelType::tWhisper, sender, chatMsg, things);
    data._chatContact.push_back(std::move(contact));
}

} // namespace

ChatSocialHandler* ChatSocialHandler::Instance() { return ServerDataCache::Instance()._ChatSocialHandler.get(); }

void ChatSocialHandler::SendChatMessage(ChannelType messageType, ObjGUID guidTo, const std::string& message, bool,
                                        uint32_t msgBoxType) {
    if (!AskHook<bool>(ChatHooks::Get().CanSendMessage, true)) return;
    _messageType = messageType;
    _message = message;
    _guidTo = guidTo;
    if (StartsWith(message, "fps")) {
        FrameRateCommand(message);
    } else if (StartsWith(message, "showself")) {
        ShowSelfCommand();
    } else if (message == ".closeui") {
        CloseUiCommand();
    } else if (StartsWith(message, ".gc")) {
        CollectCommand(message);
    } else if (StartsWith(message, ".effect")) {
        EffectCommand(message);
    } else {
        PassPhraseCheck(message);
        const std::vector<std::string> parts = SplitOnSpace(message);
        if (parts.size() >= 2 && parts[0] == "s") ParseSeizesCmd(parts[1], parts.size() >= 3 ? parts[2] : std::string());
        if (msgBoxType == 1) PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetTextById(kNoCommandText), true);
    }
}

void ChatSocialHandler::ParseSeizesCmd(const std::string&, const std::string&) {}

void ChatSocialHandler::ShowChatMessage(ChannelType channelType, ChatDef::ChatSender sender, const std::string& chatMsg,
                                        std::shared_ptr<const ChatThingList> chatArgList) {
    if (chatMsg.empty()) return;
    // The name as received: a new partner is listed under it, and the strip wraps it in its own
    // link (the cache's rewritten form is mark-up the strip would show as text).
    const std::string receivedName = sender.name;
    const ChatThingList* things = chatArgList.get();
    if (ChatCache* cache = ChatCache::Instance()) cache->AddChatCache(channelType, sender, chatMsg, chatArgList);
    if (channelType == ChannelType::tWhisper) {
        if (sender.guid != Hero::Instance().Guid()) {
            ServerDataCache::Instance().bGetNewWhisperMsg = true;
            m_NewMsgGuid.insert(sender.guid);
            heroevents::Raise(MPETypes::ADD_NEW_WHISPER);
        }
        AddToContact(sender, receivedName, chatMsg, things);
        return;
    }
    RunHook(ChatHooks::Get().ShowMainWindowChat, static_cast<int32_t>(channelType), receivedName, sender.guid, chatMsg,
            0u, 0u);
}
