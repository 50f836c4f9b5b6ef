// The hero's social lists as the game server last reported them: friends, ignored players,
// foes, received applications (and the older request path's list), private-chat lines and
// recommended players; the requests that pull and change them, the searches, the sorted and
// grouped views the windows take, each change announced by an event. Each pull replaces its
// list only from a reply read to its end: a failed, timed-out or cut reply keeps what is held.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/ObjGUID.h"
#include "features/social/FriendInfo.h"
#include "features/social/records/SocialRecords.h"
#include "features/social/lists/SocialListRecords.h"

class NetBuffer;

// Kept by a shared pointer (Hero::social): a reply that comes after the lists are gone is dropped.
class Social : public std::enable_shared_from_this<Social> {
public:
    template <class T> using RecordMap = std::unordered_map<ObjGUID, std::shared_ptr<T>>;
    using ChatLines = std::vector<std::shared_ptr<ChatListInfo>>;

    static constexpr uint64_t m_sortOnlineValue = 10'000'000'000ull;
    static constexpr uint64_t m_sortLevelValue = 10'000'000ull;
    static constexpr uint32_t m_recommendListCount = 12;

    RecordMap<ApplyInfo> m_applyList;  // the older request path's list; its pull sends nothing
    RecordMap<FriendInfo> m_friendList;
    RecordMap<IgnoreInfo> m_ignoreList;
    RecordMap<FoeInfo> m_foeList;
    // The applications the request window lists, in the order of the last reply, one per id.
    std::vector<std::shared_ptr<ApplyInfo>> m_applicationList;
    ChatLines m_chatList;  // every partner's lines, in reply order
    std::vector<std::shared_ptr<SocialCharacterInfo>> m_recommendList;  // minus friends and the hero

    bool IsFriend(ObjGUID guid) const { return m_friendList.count(guid) > 0; }
    bool IsIgnore(ObjGUID guid) const { return m_ignoreList.count(guid) > 0; }
    bool IsFoe(ObjGUID guid) const { return m_foeList.count(guid) > 0; }

    // The friend order's key: online 10,000,000,000, plus the friendship level times
    // 10,000,000, plus the intimacy. Lists sort by it, highest first.
    static uint64_t SortKey(const SocialCharacterInfo& record);
    template <class T> static void SortList(std::vector<std::shared_ptr<T>>& list) {
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SortKey(*a) > SortKey(*b); });
    }
    // A map's records as a new sorted list.
    template <class T> static std::vector<std::shared_ptr<T>> GetSocialListSorted(const RecordMap<T>& map) {
        std::vector<std::shared_ptr<T>> sorted;
        for (const auto& [guid, record] : map)
            if (record) sorted.push_back(record);
        SortList(sorted);
        return sorted;
    }
    // A new sorted list without the later records of a guid.
    template <class T> static std::vector<std::shared_ptr<T>> GetSocialListSorted(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> sorted;
        std::unordered_set<ObjGUID> seen;
        for (const auto& record : list)
            if (record && seen.insert(record->m_guid).second) sorted.push_back(record);
        SortList(sorted);
        return sorted;
    }
    // Friends whose id's low 32 bits (unsigned) equal the text read as a decimal i32 (0 when it
    // is not one), or whose name contains the text; sorted.
    std::vector<std::shared_ptr<FriendInfo>> SearchFriendInFriendList(const std::string& text) const;
    // Oldest first, in place.
    static ChatLines& SortChatList(ChatLines& list);
    // Each partner's lines, in m_chatList order.
    std::map<ObjGUID, ChatLines> GetChatListDic() const;
    ChatLines GetPlayerChatList(ObjGUID guid) const;
    // The configured maximum of a list; without one, the largest u32 (no limit).
    static uint32_t GetSocialCounts(SocialCountsConfig kind);

    // u16 n, then n friend records: the friend list is replaced; RefreshSocialData. A cut list
    // throws before anything changes.
    void UpdateFriendList(NetBuffer& pck);

    // Clears the older path's applications when the character hides them (its request sends nothing).
    void RefreshFriendApplyList();
    // 342; the reply replaces the friend list, raises RefreshSocialData, then `callback` runs.
    void RefreshFriendList(std::function<void()> callback);
    void RefreshIgnoreList();       // 343
    void RefreshFoeList();          // 344
    // 345: the lines kept are all of them, or with the hide-stranger setting on only those with
    // friends; the friends view recounts its red dots; RefreshSocialData, then RefreshChatData.
    void RefreshChatList();
    // 346; the reply (u16 n, n application records) replaces m_applicationList; the friends view
    // recounts its red dots; RefreshSocialData.
    void RefreshApplicationList();
    // 358; the records without friends and the hero replace m_recommendList; RefreshRecomendList.
    void SendGetRecommendList();
    // A new random pick of at most 12 non-friends from m_recommendList; RefreshRecommendPlayerData.
    void RefreshRecomendList();
    // All the pulls above in that order, the friend list without a callback.
    void RefreshAllList();

    // 357 with the text; the reply's character records (to the end) without the hero's own:
    // none left bubbles 6441, else 1143 per friend found and RefreshSearchPlayerData with the
    // list (std::vector<std::shared_ptr<SocialCharacterInfo>>) as parameter 0.
    void SearchPlayer(const std::string& text);
    // 348 for the player; a player on the black list is asked about first (1141). An answer
    // without error refreshes every list, bubbles 1140 (1142 with the name after the question)
    // and raises NEW_FRIENDS_UPDATA and RefreshSocialData.
    void AddFriendList(ObjGUID guid, const std::string& name);
    // 352; on success 1138 with the name while he is still a friend, every list refreshed,
    // RefreshSocialData.
    void AddIgnoreList(ObjGUID guid, const std::string& name);
    // 353 for a friend or an ignored player; he leaves both lists; FRIEND_UN_SHOW.
    void SendRemoveFriend(ObjGUID guid);
    void SendRemoveFoe(ObjGUID guid);     // 355 for a foe; he leaves the foe list
    // 354 for an ignored player: every list refreshed, he leaves the ignore list, RefreshSocialData.
    void SendRemoveIgnore(ObjGUID guid);
    // 356 for an application the window lists; its answer removes the entry.
    void SendRemoveApplication(ObjGUID guid);
    // 360; a result of 0 keeps only the lines with other partners (a new list), DeleteChatData.
    void SendDeleteChatList(ObjGUID guid);
    // The hero's own id bubbles 1129; for others the request sends nothing.
    void SendApplyFriend(ObjGUID guid);
    // The older path's answers: their requests send nothing.
    void AgreeApplyFriend(ObjGUID guid);
    void RefuseApplyFriend(ObjGUID guid);
    std::shared_ptr<ApplyInfo> FindApplication(ObjGUID guid) const;

private:
    void SendAddFriend(ObjGUID guid, const std::string& name, bool askedFirst);
};
