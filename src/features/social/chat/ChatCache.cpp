/*
 * Turns each incoming message into one formatted line and files it under its channel. AddChatCache
 * settles the sender's name and links, trims the lists, drops ignored senders, then updates the
 * unread marks and asks the chat window to redraw. The same line object is shared by the list of
 * all lines and the channel list, so a change to it shows in both. Whispers from others leave by
 * an early return and have their own unread list in place of a counter.
 */
#include "features/social/chat/ChatCache.h"

#include <algorithm>
#include <cstdio>

#include "app/DateTime.h"
#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/ServerDataCache.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/social/Social.h"
#include "features/social/chat/ChatMiniForm.h"
#include "platform/Clock.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"
#include "ui/text/MarkupEscape.h"

namespace {

using ChatDef::ChannelType;

constexpr uint32_t kOwnNameText = 7626;

// The local time of now in the fixed long time form "HH:mm:ss".
std::string LocalTimeText() {
    const int64_t ms = plaf::Clock::WallClockMs();
    // The offset is asked for this very moment, in seconds, so the text follows the local offset
    // in force when the line arrives.
    const DateTime now = DateTime::FromUnixMs(ms, plaf::Clock::LocalOffsetSeconds(ms / 1000));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.Hour(), now.Minute(), now.Second());
    return text;
}

// With no social record nobody counts as ignored, so lines are kept.
bool IsIgnored(ObjGUID sender) {
    Social* social = Hero::Instance().social();
    return social && social->IsIgnore(sender);
}

} // namespace

ChatCache* ChatCache::Instance() { return ServerDataCache::Instance()._chatCache.get(); }

std::string ChatCache::DropCommandLinks(const std::string& text) {
    static const std::string kOpen = "[url=", kClose = "[/url]";
    std::string out;
    size_t from = 0;
    // Each pass handles one complete link and continues after its closing tag. For
    // "a[url=12]b[/url]c[url=x]d[/url]" the first pass copies "a[url=12]b[/url]", the second adds
    // "c" and "d", giving "a[url=12]b[/url]cd". A link that lacks its "]" or closing tag ends the
    // loop, and the rest is copied unchanged below.
    while (true) {
        const size_t open = text.find(kOpen, from);
        if (open == std::string::npos) break;
        const size_t targetStart = open + kOpen.size();
        const size_t targetEnd = text.find(']', targetStart);
        if (targetEnd == std::string::npos) break;
        const size_t close = text.find(kClose, targetEnd + 1);
        if (close == std::string::npos) break;
        const std::string target = text.substr(targetStart, targetEnd - targetStart);
        // The empty test matters because all_of is true for an empty range; "[url=]x[/url]" is
        // thus reduced to "x".
        const bool numbered = !target.empty() && std::all_of(target.begin(), target.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (numbered) {
            out.append(text, from, close + kClose.size() - from);
        } else {
            out.append(text, from, open - from);
            out.append(text, targetEnd + 1, close - targetEnd - 1);
        }
        from = close + kClose.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string ChatCache::NameMarkup(const std::string& name, ObjGUID guid, uint32_t vipLevel, const std::string& colour) {
    if (name.empty()) return {};
    const std::string id = guid.ToString();
    // Tested before the VIP level, so a name starting with "GM" never gets the VIP prefix. This
    // form has a leading space and no colon, while the plain form for id 42, name Ann and colour
    // [ffffff] is "[url=42][ffffff]Ann:[-][/url]".
    if (name.rfind("GM", 0) == 0) return StringBuilderManager::FormatArgs("[url={0}] {2}{1}[-][/url]", {id, name, colour});
    if (vipLevel > 0)
        return StringBuilderManager::FormatArgs(
            " {0}[url={1}]{3}{2}:[-][/url]",
            {DataManager::GetSpokesmanHexColorByVipLevel(static_cast<int32_t>(vipLevel)), id, name, colour});
    return StringBuilderManager::FormatArgs("[url={0}]{2}{1}:[-][/url]", {id, name, colour});
}

std::array<ChatCache::LineList*, 12> ChatCache::AllLists() {
    return {&_localChatCache,       &_localChatCacheWorld,     &_localChatCacheWhipser,      &_localChatCacheTeam,
            &_localChatCacheGang,   &_localChatCacheServer,    &_localChatCacheTeamMap,      &_localChatCacheServerMsg,
            &_localChatCacheCampMsg, &_localChatCacheConclusionMsg, &_localChatCacheFriendMsg, &_localChatCacheHornMsg};
}

ChatCache::LineList* ChatCache::ChannelList(ChannelType channelType) {
    switch (channelType) {
    case ChannelType::tWhisper: return &_localChatCacheWhipser;
    case ChannelType::tSpeak: return &_localChatCacheWorld;
    case ChannelType::tTeam: return &_localChatCacheTeam;
    case ChannelType::tGuild: return &_localChatCacheGang;
    case ChannelType::tCamp: return &_localChatCacheCampMsg;
    case ChannelType::tWorld: return &_localChatCacheServer;
    case ChannelType::tServer: return &_localChatCacheServerMsg;
    default: return nullptr;
    }
}

void ChatCache::AddChatCache(ChannelType channelType, ChatDef::ChatSender& sender, std::string chatMsg,
                             std::shared_ptr<const ChatThingList> chatArgList) {
    const int32_t channel = static_cast<int32_t>(channelType);
    const std::string colour = DataManager::GetColorChat(channel);
    const ObjGUID hero = Hero::Instance().Guid();
    const bool fromHero = sender.guid == hero;
    const bool fromOther = !fromHero && !sender.guid.IsNull();
    // Must come before plainName is taken, so that fromName and the mark-up both carry the
    // replacement text.
    if (fromHero) sender.name = DataManager::GetText4UI(kOwnNameText);

    auto line = std::make_shared<ChatInfoStruct>();
    const std::string plainName = sender.name;
    if (fromOther) chatMsg = DropCommandLinks(chatMsg);
    // The plain name is escaped before the link is built around it; escaping afterwards would
    // break the link itself. The hero's name and names without an id are used as they are.
    sender.name = NameMarkup(fromOther ? ::EscapeMarkup(plainName) : plainName, sender.guid, sender.lastVipLevel, colour);
    line->name = sender.name;
    line->fromName = plainName;
    line->guid = sender.guid;
    line->level = static_cast<int32_t>(sender.lastLevel);
    line->vipLevel = sender.lastVipLevel;
    line->showVip = sender.showVip;
    line->career = sender.career;
    line->gender = sender.gender;
    line->chat = StringBuilderManager::FormatArgs("{1}{0}[-]", {chatMsg, colour});
    line->channelName = DataManager::GetColorTextChat(channel, false);
    line->timeStr = LocalTimeText();

    if (!isInitChatCacheCount) {
        // Without the row the constructor's limit stays (a limit of 0 would keep one line).
        if (const GlobalValue* row = DataManager::GetGlobalValue(global_value_Id::ChatShowNum))
            MaxChatCacheCount = row->value;
        // Set whether or not the row was found, so the lookup happens only once per cache.
        isInitChatCacheCount = true;
    }
    line->chatArgList = std::move(chatArgList);

    // Trimming runs on all lists before the new line is added and removes at most one line from
    // each. With a limit of 30, a list of 31 drops to 30 and returns to 31 if it receives this
    // line. The signed cast keeps the comparison from turning a negative limit into a huge
    // unsigned number.
    for (LineList* list : AllLists())
        if (!list->empty() && static_cast<int64_t>(list->size()) > MaxChatCacheCount) list->erase(list->begin());

    // Server lines skip both the ignore test and the list of all lines. For other channels an
    // ignored sender ends the call here, after sender.name was rewritten and the lists were
    // trimmed.
    if (channelType != ChannelType::tServer) {
        if (IsIgnored(sender.guid)) return;
        _localChatCache.push_back(line);
    }

    if (!fromHero) {
        if (channelType == ChannelType::tWhisper) {
            // The sender is noted once, so further whispers raise no new friend refresh while the
            // id is still in the list.
            if (std::find(newWhisperMsg.begin(), newWhisperMsg.end(), sender.guid) == newWhisperMsg.end()) {
                newWhisperMsg.push_back(sender.guid);
                heroevents::Raise(MPETypes::RD_REFRESH_FRIEND);
            }
            _localChatCacheWhipser.push_back(line);
            if (chatFormNeedShowChatLog) chatFormNeedShowChatLog();
            // Leaving here keeps whispers out of newMsgNum and does not open the strip. The hero's
            // own whispers skip this block and reach the same list through ChannelList.
            return;
        }
        ChatMiniForm* strip = ChatMiniForm::Instance();
        if (strip && strip->IsClosed()) strip->Open();
        // The channel number indexes newMsgNum, which has seven entries, so values outside 0 to 6
        // are not counted.
        if (channel >= 0 && channel < kChannelCount) {
            ++newMsgNum[static_cast<size_t>(channel)];
            heroevents::Raise(MPETypes::RD_REFRESH_CHAT);
        }
    }

    if (channelType == ChannelType::tWorld && IsIgnored(sender.guid)) return;
    if (LineList* list = ChannelList(channelType)) list->push_back(line);
    if (chatFormNeedShowChatLog) chatFormNeedShowChatLog();
}

void ChatCache::ClearLists() {
    for (LineList* list : {&_localChatCache, &_localChatCacheGang, &_localChatCacheServer, &_localChatCacheServerMsg,
                           &_localChatCacheTeam, &_localChatCacheWhipser, &_localChatCacheWorld, &_localChatCacheTeamMap,
                           &_localChatCacheCampMsg})
        list->clear();
}
