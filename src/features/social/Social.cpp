/*
 * Pulls the hero's social lists from the server, changes them by request and announces the results
 * as hero events. A request captures only a weak pointer to the lists; its reply locks that
 * pointer, decodes the records and only then touches the held list and raises events. Pull and
 * Change carry this pattern for the plain cases, while requests with other needs write it out
 * themselves. Several changes do not edit the lists themselves but call RefreshAllList, so their
 * effect arrives with later replies. Without a session no request goes out and no callback runs.
 */
#include "features/social/Social.h"

#include <any>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>

#include "buffer/NetBuffer.h"
#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "data/DataNames.h"
#include "data/GameConfig.h"
#include "features/social/yurk_Friend.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace {

using Answer = GameSession::SocialAnswer;

constexpr uint32_t kNobodyFoundText = 6441, kFoundFriendText = 1143, kAddedText = 1140, kAddedIgnoredText = 1142,
                   kAddIgnoredQuestion = 1141, kQuestionNoText = 6087, kQuestionYesText = 7525,
                   kIgnoredFriendText = 1138, kCantAddSelfText = 1129;

void Bubble(const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); }

// Records of type T read from a reply: a u16 count and that many (`counted`), or to the end of
// the buffer. A cut reply is logged and yields nothing, so the lists held stay.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> ReadRecords(NetBuffer& reply, bool counted, const char* what) {
    std::vector<std::shared_ptr<T>> records;
    try {
        // -1 marks a reply without a count, which is read until the buffer is empty. A counted
        // reply of 3 stops after three records and leaves any bytes behind them unread.
        const int count = counted ? reply.Read<uint16_t>() : -1;
        while (count < 0 ? reply.ReadableSize() > 0 : static_cast<int>(records.size()) < count) {
            auto record = std::make_shared<T>();
            record->LoadInfo(reply);
            records.push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("social: the ") + what + " reply is cut after " + std::to_string(records.size()) +
                         " records: " + e.what());
        // No value is different from an empty vector: a reply with count 0 returns an empty
        // vector, and the caller then empties its list.
        return std::nullopt;
    }
    return records;
}

// A map of the records by guid; a later record of a guid wins.
template <class T> Social::RecordMap<T> ByGuid(std::vector<std::shared_ptr<T>>& records) {
    Social::RecordMap<T> map;
    // std::move is only a cast, so the guid is still readable when the key is taken; the pointer
    // moves in the assignment itself. Afterwards the vector holds null pointers and must not be
    // used for its records.
    for (auto& record : records) map[record->m_guid] = std::move(record);
    return map;
}

// A pull: `request` with a reply callback that runs `apply(social, records)` on the records of
// a reply read whole, without an error, while the lists still exist.
template <class T, class Apply>
void Pull(Social& social, void (GameSession::*request)(Answer), const char* what, Apply apply) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    (session->*request)([self = social.weak_from_this(), what, apply = std::move(apply)](NetBuffer& reply, int32_t err, bool) {
        // The locked pointer also keeps the lists alive until `apply` has returned, even if an
        // event it raises makes the owner let go of them.
        const auto held = self.lock();
        if (err != 0 || !held) return;
        auto records = ReadRecords<T>(reply, true, what);
        if (records) apply(*held, *records);
    });
}

// A plain change request for `guid`: `done(social, body)` runs on success while the lists exist.
template <class Done>
void Change(Social& social, void (GameSession::*request)(ObjGUID, GameSession::SocialBody), ObjGUID guid, Done done) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    (session->*request)(guid, [self = social.weak_from_this(), done = std::move(done)](NetBuffer& body, bool) {
        if (const auto held = self.lock()) done(*held, body);
    });
}

// Without a player setting the answer is false, so strangers' lines are kept.
bool HidesStrangers() {
    const auto setting = GameSetting::Instance().m_PlayerSetting();
    return setting && setting->m_bHideStrangerMsg_save;
}

} // namespace

// An online friend of level 3 with intimacy 500 gets 10,000,000,000 + 30,000,000 + 500 =
// 10,030,000,500; offline he gets 30,000,500. The ranking by online state, then level, then
// intimacy holds while intimacy stays below 10,000,000 and the level part plus intimacy below
// 10,000,000,000; beyond that a lower part spills into the next.
uint64_t Social::SortKey(const SocialCharacterInfo& record) {
    return (record.m_bIsOnline ? m_sortOnlineValue : 0) + uint64_t{record.m_intimacyLevel} * m_sortLevelValue +
           record.m_intimacy;
}

void Social::UpdateFriendList(NetBuffer& pck) {
    // Read whole first: a cut list throws and the friends held stay.
    RecordMap<FriendInfo> friends;
    const uint16_t count = pck.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        auto info = std::make_shared<FriendInfo>();
        info->LoadInfo(pck);
        // A guid listed twice keeps its later record, as in ByGuid.
        friends[info->m_guid] = info;
    }
    m_friendList = std::move(friends);
    heroevents::Raise(MPETypes::RefreshSocialData);
}

void Social::RefreshFriendApplyList() {
    const auto setting = GameSetting::Instance().m_PlayerSetting();
    if (setting && setting->m_bHideFriendApply_save) m_applyList.clear();
}

// The callback runs only after a good reply has replaced the list. On an error, a cut reply or a
// missing session it is never called, so nothing that must happen in every case may depend on it.
void Social::RefreshFriendList(std::function<void()> callback) {
    Pull<FriendInfo>(*this, &GameSession::SendGetFriendList, "friend list",
                     [callback = std::move(callback)](Social& social, std::vector<std::shared_ptr<FriendInfo>>& records) {
                         social.m_friendList = ByGuid(records);
                         heroevents::Raise(MPETypes::RefreshSocialData);
                         if (callback) callback();
                     });
}

void Social::RefreshIgnoreList() {
    Pull<IgnoreInfo>(*this, &GameSession::SendGetIgnoreList, "ignore list", [](Social& social, auto& records) {
        social.m_ignoreList = ByGuid(records);
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

void Social::RefreshFoeList() {
    Pull<FoeInfo>(*this, &GameSession::SendGetFoeList, "foe list", [](Social& social, auto& records) {
        social.m_foeList = ByGuid(records);
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

void Social::RefreshChatList() {
    Pull<ChatListInfo>(*this, &GameSession::SendGetChatList, "chat list", [](Social& social, ChatLines& records) {
        // The setting and the friend list are consulted when the reply arrives, not when it was
        // asked for. Lines filtered out are not held anywhere, so showing strangers again takes a
        // new pull.
        const bool hideStrangers = HidesStrangers();
        social.m_chatList.clear();
        for (auto& line : records)
            if (!hideStrangers || social.IsFriend(line->m_guid)) social.m_chatList.push_back(std::move(line));
        // The recount has to follow the replacement of the list, and it comes before the events so
        // that their listeners find it done.
        yurk_Friend::RecountRedDots();
        heroevents::Raise(MPETypes::RefreshSocialData);
        heroevents::Raise(MPETypes::RefreshChatData);
    });
}

void Social::RefreshApplicationList() {
    Pull<ApplyInfo>(*this, &GameSession::SendGetApplicationList, "application list", [](Social& social, auto& records) {
        social.m_applicationList.clear();
        for (auto& record : records) {
            // A repeated guid replaces the earlier record but keeps its place: guids 7, 9, 7 give
            // the order 7, 9, with the third record's data under 7. A map would lose the reply
            // order the window shows.
            auto same = std::find_if(social.m_applicationList.begin(), social.m_applicationList.end(),
                                     [&](const auto& held) { return held->m_guid == record->m_guid; });
            if (same != social.m_applicationList.end()) *same = std::move(record);
            else social.m_applicationList.push_back(std::move(record));
        }
        yurk_Friend::RecountRedDots();
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

void Social::SendGetRecommendList() {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendGetRecommendList([self = weak_from_this()](NetBuffer& body, bool) {
        const auto social = self.lock();
        if (!social) return;
        // This reply has no leading count, so the records run to the end of the body; the player
        // search reads its reply the same way.
        auto records = ReadRecords<SocialCharacterInfo>(body, false, "recommendation");
        if (!records) return;
        const ObjGUID hero = Hero::Instance().Guid();
        social->m_recommendList.clear();
        for (auto& record : *records)
            if (!social->IsFriend(record->m_guid) && record->m_guid != hero) social->m_recommendList.push_back(std::move(record));
        social->RefreshRecomendList();
    });
}

void Social::RefreshRecomendList() {
    // The shuffle reorders the held pool itself. Calling this again therefore offers another pick
    // without asking the server.
    Utils::ShuffleList(m_recommendList);
    std::vector<std::shared_ptr<SocialCharacterInfo>> picked;
    for (const auto& record : m_recommendList) {
        if (picked.size() >= m_recommendListCount) break;
        // Friends are tested again although the pool was filtered when it came, because someone
        // may have become a friend since. With 30 in the pool and 5 of them now friends, 12 of the
        // other 25 are picked; a pool of 8 with one friend gives 7.
        if (!IsFriend(record->m_guid)) picked.push_back(record);
    }
    // The parameter holds a std::vector<std::shared_ptr<SocialCharacterInfo>>, and std::any_cast
    // needs exactly that type.
    heroevents::Raise(MPETypes::RefreshRecommendPlayerData, 0, {std::any(std::move(picked))});
}

// The requests go out one after another without waiting for replies. The chat and recommendation
// replies filter by whatever friend list is held when they arrive, which may still be the old one.
void Social::RefreshAllList() {
    RefreshFriendApplyList();
    RefreshFriendList(nullptr);
    RefreshIgnoreList();
    RefreshFoeList();
    RefreshChatList();
    RefreshApplicationList();
    SendGetRecommendList();
}

std::shared_ptr<ApplyInfo> Social::FindApplication(ObjGUID guid) const {
    for (const auto& record : m_applicationList)
        if (record->m_guid == guid) return record;
    return nullptr;
}

void Social::SearchPlayer(const std::string& text) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendSearchCharacter(text, [self = weak_from_this()](NetBuffer& reply, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        auto records = ReadRecords<SocialCharacterInfo>(reply, false, "player search");
        if (!records) return;
        const ObjGUID hero = Hero::Instance().Guid();
        std::vector<std::shared_ptr<SocialCharacterInfo>> found;
        for (auto& record : *records)
            if (record->m_guid != hero) found.push_back(std::move(record));
        // An empty result ends here without the event, so listeners keep whatever they had from an
        // earlier search.
        if (found.empty()) return Bubble(DataNames::GetText4UI(kNobodyFoundText));
        // Friends only get a bubble; they stay in the list passed on.
        for (const auto& record : found)
            if (social->IsFriend(record->m_guid)) Bubble(DataNames::GetText4UI(kFoundFriendText, {record->m_CharacterName}));
        heroevents::Raise(MPETypes::RefreshSearchPlayerData, 0, {std::any(std::move(found))});
    });
}

void Social::AddFriendList(ObjGUID guid, const std::string& name) {
    // A player who is not ignored is added without a question. Otherwise only the yes button has a
    // handler, so answering no sends nothing.
    if (!IsIgnore(guid)) return SendAddFriend(guid, name, false);
    MessageManager::Instance().PopMsgBox(
        DataNames::GetText4UI(kAddIgnoredQuestion), DataNames::GetText4UI(kQuestionNoText), nullptr,
        DataNames::GetText4UI(kQuestionYesText), [self = weak_from_this(), guid, name](MessageBox*) {
            if (const auto social = self.lock()) social->SendAddFriend(guid, name, true);
        },
        nullptr, nullptr, true, true);
}

void Social::SendAddFriend(ObjGUID guid, const std::string& name, bool askedFirst) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendAddFriend(guid, [self = weak_from_this(), name, askedFirst](NetBuffer&, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        // The new friend is not put into m_friendList here; he appears when the pulled friend list
        // arrives, and that reply raises RefreshSocialData again.
        social->RefreshAllList();
        Bubble(askedFirst ? DataNames::GetText4UI(kAddedIgnoredText, {name}) : DataNames::GetText4UI(kAddedText));
        heroevents::Raise(MPETypes::NEW_FRIENDS_UPDATA);
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

void Social::AddIgnoreList(ObjGUID guid, const std::string& name) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendAddIgnore(guid, [self = weak_from_this(), guid, name](NetBuffer&, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        // The friend test comes before the refresh, so it judges by the list held before this
        // change is pulled.
        if (social->IsFriend(guid)) Bubble(DataNames::GetText4UI(kIgnoredFriendText, {name}));
        social->RefreshAllList();
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

// A player on neither list is not sent. On success he is erased from both maps at once, without a
// new pull; erasing a guid that a map does not hold does nothing.
void Social::SendRemoveFriend(ObjGUID guid) {
    if (!IsFriend(guid) && !IsIgnore(guid)) return;
    Change(*this, &GameSession::SendRemoveFriend, guid, [guid](Social& social, NetBuffer&) {
        social.m_friendList.erase(guid);
        social.m_ignoreList.erase(guid);
        heroevents::Raise(MPETypes::FRIEND_UN_SHOW);
    });
}

void Social::SendRemoveFoe(ObjGUID guid) {
    if (!IsFoe(guid)) return;
    Change(*this, &GameSession::SendRemoveFoe, guid, [guid](Social& social, NetBuffer&) { social.m_foeList.erase(guid); });
}

void Social::SendRemoveIgnore(ObjGUID guid) {
    if (!IsIgnore(guid)) return;
    Change(*this, &GameSession::SendRemoveIgnore, guid, [guid](Social& social, NetBuffer&) {
        social.RefreshAllList();
        // Erasing him here takes him off the held list at once, so listeners of the event below do
        // not find him even if the pulled ignore list has not arrived.
        social.m_ignoreList.erase(guid);
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

void Social::SendRemoveApplication(ObjGUID guid) {
    GameSession* session = GameSession::Instance();
    if (!session || !FindApplication(guid)) return;
    session->SendRemoveApplication(guid, [self = weak_from_this(), guid](NetBuffer&, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        // The entry is looked up again by guid because a pull may have replaced the whole list
        // while the request was under way; if it is already gone, nothing happens.
        std::erase_if(social->m_applicationList, [&](const auto& held) { return held->m_guid == guid; });
    });
}

void Social::SendDeleteChatList(ObjGUID guid) {
    Change(*this, &GameSession::SendRemoveChatList, guid, [guid](Social& social, NetBuffer& body) {
        uint32_t result = 0;
        // The read is guarded here because a body too short for the result throws; it is then
        // logged and the lines stay, as they do for a result other than 0.
        try {
            result = body.Read<uint32_t>();
        } catch (const std::exception& e) {
            plaf::Log::Error(std::string("social: the chat-list removal reply is cut: ") + e.what());
            return;
        }
        if (result != 0) return;
        ChatLines kept;
        for (const auto& line : social.m_chatList)
            if (line->m_guid != guid) kept.push_back(line);
        social.m_chatList = std::move(kept);
        heroevents::Raise(MPETypes::DeleteChatData);
    });
}

void Social::SendApplyFriend(ObjGUID guid) {
    if (guid == Hero::Instance().Guid()) Bubble(DataNames::GetText4UI(kCantAddSelfText));
}

// The older request path has no requests on the wire, so an answer changes nothing.
void Social::AgreeApplyFriend(ObjGUID) {}
void Social::RefuseApplyFriend(ObjGUID) {}

std::vector<std::shared_ptr<FriendInfo>> Social::SearchFriendInFriendList(const std::string& text) const {
    int32_t number = 0;
    // The whole text must be a number: "12a", a leading plus or space, and values above 2147483647
    // all give 0, which matches only guids whose low 32 bits are 0. The text "5" finds guid
    // 4294967301, whose low half is 5, and "-1" finds a low half of 4294967295. The name test runs
    // regardless and minds upper and lower case; an empty text is contained in every name and so
    // finds all friends.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) number = 0;
    std::vector<std::shared_ptr<FriendInfo>> found;
    for (const auto& [guid, record] : m_friendList) {
        const bool idMatches = static_cast<uint32_t>(guid.value) == static_cast<uint32_t>(number);
        if (record && (idMatches || record->m_CharacterName.find(text) != std::string::npos)) found.push_back(record);
    }
    SortList(found);
    return found;
}

Social::ChatLines& Social::SortChatList(ChatLines& list) {
    // std::sort is not stable, so lines with equal times may change places. Passing m_chatList
    // itself would lose its reply order.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->time < b->time; });
    return list;
}

std::map<ObjGUID, Social::ChatLines> Social::GetChatListDic() const {
    std::map<ObjGUID, ChatLines> byPartner;
    // The groups share the line records with m_chatList, so changing a record through one shows in
    // the other; only the vectors are separate.
    for (const auto& line : m_chatList) byPartner[line->m_guid].push_back(line);
    return byPartner;
}

Social::ChatLines Social::GetPlayerChatList(ObjGUID guid) const {
    ChatLines lines;
    for (const auto& line : m_chatList)
        if (line->m_guid == guid) lines.push_back(line);
    return lines;
}

uint32_t Social::GetSocialCounts(SocialCountsConfig kind) {
    const auto& counts = GameConfig::Instance().SocialCounts;
    const auto index = static_cast<size_t>(kind);
    // With 3 configured values, index 3 gives 4294967295. A configured 0 is returned as 0 and does
    // not mean that there is no limit.
    return index < counts.size() ? counts[index] : std::numeric_limits<uint32_t>::max();
}
