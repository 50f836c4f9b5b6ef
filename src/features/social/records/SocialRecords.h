// The flatter player record some list cells accept, the kinds of configured list maxima and
// the game server's result codes for social requests.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

// Carries its own id, name and level instead of deriving from SocialCharacterInfo, so the two
// cannot be cast to each other.
class SocialItemData : public CodeShare::UIItemData {
public:
    // The friends view uses these values as section numbers of its table; none is negative, which
    // leaves -1 free there for "no section".
    enum ITEM_TYPE { SOCIAL_FRIEND = 0, SOCIAL_IGNORE = 1, SOCIAL_FOE = 2, SOCIAL_GANG = 3, OTHER = 4, APPLICATION = 5 };
    ITEM_TYPE m_type = SOCIAL_FRIEND;
    ObjGUID m_socialGuid;
    std::string m_strName;
    bool m_isOnline = false;
    uint32_t m_lastOnlineTime = 0;
    uint32_t m_level = 0;
    uint32_t m_class = 0;
    uint16_t m_mapId = 0;
    std::string m_gang;
    uint8_t m_realm = 0;
    std::string m_spouse;
    uint32_t m_relation = 0;
    uint8_t m_vip = 0;
    uint64_t m_fighting = 0;
    uint32_t m_intimacy = 0;
    uint32_t m_enemyTime = 0;
    uint64_t m_gangId = 0;
};

// Numbered differently from ITEM_TYPE: Friend is 1 here but 0 there, so never cast between them.
enum class SocialCountsConfig : uint32_t { Apply = 0, Friend = 1, Ignore = 2, Foe = 3 };

// Success is 1300, not 0, so a test for nonzero does not detect an error.
enum class SocialError : uint32_t {
    SocialSuccess = 1300,
    PlayerOffline = 1301,
    FriendIsInList = 1302,
    IgnoreIsInList = 1303,
    NotIsFriend = 1304,
    NotIsIgnore = 1305,
    NotIsEnemy = 1306,
    InviterIsnotExsit = 1307,
    CantAddYouself = 1308,
    PlayerAlreadyExist = 1309,
    SOCIAL_FRIEND_IS_FULL = 1310,
    SOCIAL_IGNORE_IS_FULL = 1311,
    SOCIAL_NO_CHARAC = 1312,
};
