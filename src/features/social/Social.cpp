#include "features/social/Social.h"

#include <algorithm>
#include <tuple>

#include "buffer/NetBuffer.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "net/GameSession.h"
#include "world/HeroEvents.h"

namespace {

// Sends one list request on the game session (nothing without one); by default the reply is
// left to the friends feature.
void Pull(void (GameSession::*send)(GameSession::SocialAnswer), GameSession::SocialAnswer onReply = {}) {
    if (GameSession* session = GameSession::Instance())
        (session->*send)(onReply ? std::move(onReply) : [](NetBuffer&, int32_t, bool) {});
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
    Pull(&GameSession::SendGetApplicationList);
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
