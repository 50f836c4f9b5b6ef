// The hero's social lists (friends, ignored players, received applications, the applications
// the request window lists) and the requests that refresh them, search players, add a friend
// and remove an application. The friend list is filled from the pushed list and the
// friend-list reply, the application list from its reply; the ignore, foe and recent-chat
// refreshes send their request and leave the reply to the friends-and-chat view. Each refresh
// is noted in `calls`, in order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/ObjGUID.h"
#include "features/social/FriendInfo.h"

class NetBuffer;

// Kept by a shared pointer (Hero::social): a reply that comes after the lists are gone is dropped.
class Social : public std::enable_shared_from_this<Social> {
public:
    std::unordered_map<ObjGUID, std::shared_ptr<FriendInfo>> m_friendList;
    std::unordered_set<ObjGUID> m_ignoreList;
    std::unordered_set<ObjGUID> m_applyList;  // received applications
    // The applications the request window lists, in the order of the last reply, one per id.
    std::vector<std::shared_ptr<ApplyInfo>> m_applicationList;
    std::vector<std::string> calls;           // the refreshes asked, by name

    bool IsIgnore(ObjGUID guid) const { return m_ignoreList.count(guid) > 0; }
    // The records of a list, one per id; until the friends feature brings its sort rule,
    // online players first, then by name and id.
    static std::vector<std::shared_ptr<FriendInfo>> GetSocialListSorted(
        const std::unordered_map<ObjGUID, std::shared_ptr<FriendInfo>>& list);
    // u16 n, then n friend records: the friend list is replaced; RefreshSocialData.
    void UpdateFriendList(NetBuffer& pck);

    // Clears the received applications when the character hides them (its request sends nothing).
    void RefreshFriendApplyList();
    // 342; the reply replaces the friend list, then `callback` runs (not after an error).
    void RefreshFriendList(std::function<void()> callback);
    void RefreshIgnoreList();       // 343
    void RefreshFoeList();          // 344
    void RefreshChatList();         // 345, the recent-chat list
    // 346; the reply (u16 n, n application records) replaces m_applicationList; RefreshSocialData.
    void RefreshApplicationList();
    // All of the above in that order, the friend list without a callback.
    void RefreshAllList();

    bool IsFriend(ObjGUID guid) const { return m_friendList.count(guid) > 0; }
    // 357 with the text; the reply's character records (to the end) without the hero's own:
    // none left bubbles 6441, else 1143 per friend found and RefreshSearchPlayerData with the
    // list (std::vector<std::shared_ptr<SocialCharacterInfo>>) as parameter 0.
    void SearchPlayer(const std::string& text);
    // 348 for the player; a player on the black list is asked about first (1141). An answer
    // without error refreshes every list, bubbles 1140 (1142 with the name after the question)
    // and raises NEW_FRIENDS_UPDATA and RefreshSocialData.
    void AddFriendList(ObjGUID guid, const std::string& name);
    // 356 for an application the window lists; its answer removes the entry.
    void SendRemoveApplication(ObjGUID guid);
    std::shared_ptr<ApplyInfo> FindApplication(ObjGUID guid) const;

private:
    void SendAddFriend(ObjGUID guid, const std::string& name, bool askedFirst);
};
