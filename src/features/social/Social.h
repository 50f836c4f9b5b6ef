// The hero's social lists (friends, ignored players, received applications) and the requests
// that refresh them. Until the friends feature lands only the friend list is filled (from
// the pushed list and the friend-list reply); the other refreshes send their request and
// leave the reply to that feature. Each refresh is noted in `calls`, in order.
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
    void RefreshApplicationList();  // 346, the hero's sent applications
    // All of the above in that order, the friend list without a callback.
    void RefreshAllList();
};
