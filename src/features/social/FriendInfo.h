// The records of the hero's friend, enemy and request lists: the social character record,
// then the list's own row. A friend's intimacy level and the value of the next level come
// from the friendship table.
#pragma once

#include "data/rows/SocialMailRows.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "platform/ObjectRef.h"

class ApplicationFriendsForm;

class FriendInfo : public SocialCharacterInfo {
public:
    social_friend info;

    // The base record, then i64 createTime, u64 friendlyVal and the online flag that counts.
    void LoadInfo(NetBuffer& pck) override;
};

class FoeInfo : public SocialCharacterInfo {
public:
    social_foe info;

    // The base record, then i64 createTime.
    void LoadInfo(NetBuffer& pck) override;
};

class ApplyInfo : public SocialCharacterInfo {
public:
    social_apply info;
    plaf::Ref<ApplicationFriendsForm> parent;  // the request window that listed it last

    // The base record, then i64 createTime.
    void LoadInfo(NetBuffer& pck) override;
};
