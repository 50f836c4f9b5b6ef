#include "features/social/Social.h"

#include <algorithm>
#include <any>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "buffer/NetBuffer.h"
#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace {

// Sends one list request on the game session (nothing without one); by default the reply is
// left to the friends feature.
void Pull(void (GameSession::*send)(GameSession::SocialAnswer), GameSession::SocialAnswer onReply = {}) {
    if (GameSession* session = GameSession::Instance())
        (session->*send)(onReply ? std::move(onReply) : [](NetBuffer&, int32_t, bool) {});
}

constexpr uint32_t kNobodyFoundText = 6441, kFoundFriendText = 1143, kAddedText = 1140, kAddedIgnoredText = 1142,
                   kAddIgnoredQuestion = 1141, kQuestionNoText = 6087, kQuestionYesText = 7525;

void Bubble(const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); }

// Records of type T read from a reply: `count` of them, or to the end of the buffer when
// `count` is negative. A cut reply is logged and yields nothing, so the lists held stay.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> ReadRecords(NetBuffer& reply, int count, const char* what) {
    std::vector<std::shared_ptr<T>> records;
    try {
        while (count < 0 ? reply.ReadableSize() > 0 : static_cast<int>(records.size()) < count) {
            auto record = std::make_shared<T>();
            record->LoadInfo(reply);
            records.push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("social: the ") + what + " reply is cut after " + std::to_string(records.size()) +
                         " records: " + e.what());
        return std::nullopt;
    }
    return records;
}

} // namespace

void Social::UpdateFriendList(NetBuffer& pck) {
    // Read whole first: a cut list throws and the friends held stay.
    std::unordered_map<ObjGUID, std::shared_ptr<FriendInfo>> friends;
    const uint16_t count = pck.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        auto info = std::make_shared<FriendInfo>();
        info->LoadInfo(pck);
        friends[info->m_guid] = info;
    }
    m_friendList = std::move(friends);
    heroevents::Raise(MPETypes::RefreshSocialData);
}

void Social::RefreshFriendApplyList() {
    calls.push_back("RefreshFriendApplyList");
    const auto setting = GameSetting::Instance().m_PlayerSetting();
    if (setting && setting->m_bHideFriendApply_save) m_applyList.clear();
}

void Social::RefreshFriendList(std::function<void()> callback) {
    calls.push_back("RefreshFriendList");
    Pull(&GameSession::SendGetFriendList,
         [self = weak_from_this(), callback = std::move(callback)](NetBuffer& reply, int32_t err, bool) {
             const auto social = self.lock();
             if (err != 0 || !social) return;
             social->UpdateFriendList(reply);
             if (callback) callback();
         });
}

void Social::RefreshIgnoreList() {
    calls.push_back("RefreshIgnoreList");
    Pull(&GameSession::SendGetIgnoreList);
}

void Social::RefreshFoeList() {
    calls.push_back("RefreshFoeList");
    Pull(&GameSession::SendGetFoeList);
}

void Social::RefreshChatList() {
    calls.push_back("RefreshChatList");
    Pull(&GameSession::SendGetChatList);
}

void Social::RefreshApplicationList() {
    calls.push_back("RefreshApplicationList");
    Pull(&GameSession::SendGetApplicationList, [self = weak_from_this()](NetBuffer& reply, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        uint16_t count = 0;
        if (reply.ReadableSize() >= 2) count = reply.Read<uint16_t>();
        auto records = ReadRecords<ApplyInfo>(reply, count, "application list");
        if (!records) return;
        social->m_applicationList.clear();
        for (auto& record : *records) {
            auto same = std::find_if(social->m_applicationList.begin(), social->m_applicationList.end(),
                                     [&](const auto& held) { return held->m_guid == record->m_guid; });
            if (same != social->m_applicationList.end()) *same = std::move(record);
            else social->m_applicationList.push_back(std::move(record));
        }
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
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
        auto records = ReadRecords<SocialCharacterInfo>(reply, -1, "player search");
        if (!records) return;
        const ObjGUID hero = Hero::Instance().Guid();
        std::vector<std::shared_ptr<SocialCharacterInfo>> found;
        for (auto& record : *records)
            if (record->m_guid != hero) found.push_back(std::move(record));
        if (found.empty()) return Bubble(DataNames::GetText4UI(kNobodyFoundText));
        for (const auto& record : found)
            if (social->IsFriend(record->m_guid)) Bubble(DataNames::GetText4UI(kFoundFriendText, {record->m_CharacterName}));
        heroevents::Raise(MPETypes::RefreshSearchPlayerData, 0, {std::any(std::move(found))});
    });
}

void Social::AddFriendList(ObjGUID guid, const std::string& name) {
    if (!IsIgnore(guid)) return SendAddFriend(guid, name, false);
    MessageManager::Instance().PopMsgBox(
        DataNames::GetText4UI(kAddIgnoredQuestion), DataNames::GetText4UI(kQuestionNoText), nullptr,
        DataNames::GetText4UI(kQuestionYesText), [self = weak_from_this(), guid, name](MessageBox*) {
            if (const auto social = self.lock()) social->SendAddFriend(guid, name, true);
        });
}

void Social::SendAddFriend(ObjGUID guid, const std::string& name, bool askedFirst) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendAddFriend(guid, [self = weak_from_this(), name, askedFirst](NetBuffer&, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        social->RefreshAllList();
        Bubble(askedFirst ? DataNames::GetText4UI(kAddedIgnoredText, {name}) : DataNames::GetText4UI(kAddedText));
        heroevents::Raise(MPETypes::NEW_FRIENDS_UPDATA);
        heroevents::Raise(MPETypes::RefreshSocialData);
    });
}

void Social::SendRemoveApplication(ObjGUID guid) {
    GameSession* session = GameSession::Instance();
    if (!session || !FindApplication(guid)) return;
    session->SendRemoveApplication(guid, [self = weak_from_this(), guid](NetBuffer&, int32_t err, bool) {
        const auto social = self.lock();
        if (err != 0 || !social) return;
        std::erase_if(social->m_applicationList, [&](const auto& held) { return held->m_guid == guid; });
    });
}

void Social::RefreshAllList() {
    calls.push_back("RefreshAllList");
    RefreshFriendApplyList();
    RefreshFriendList(nullptr);
    RefreshIgnoreList();
    RefreshFoeList();
    RefreshChatList();
    RefreshApplicationList();
}

std::vector<std::shared_ptr<FriendInfo>> Social::GetSocialListSorted(
    const std::unordered_map<ObjGUID, std::shared_ptr<FriendInfo>>& list) {
    std::vector<std::shared_ptr<FriendInfo>> sorted;
    for (const auto& [guid, info] : list)
        if (info) sorted.push_back(info);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(!a->m_bIsOnline, a->m_CharacterName, a->m_guid.value) < std::make_tuple(!b->m_bIsOnline, b->m_CharacterName, b->m_guid.value);
    });
    return sorted;
}
