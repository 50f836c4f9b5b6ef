// A contact as the recommended-friend cell describes it.
#pragma once

#include <cstdint>
#include <string>

#include "app/DateTime.h"
#include "app/ObjGUID.h"
#include "app/SIDUID.h"
#include "features/social/records/SocialCharacterInfo.h"
#include "ui/UIItemData.h"

// Carries one player's values as a plain record without logic: nothing here keeps mName, mLevel or
// the online flag in step with characterInfo, so code that changes one has to see to the other.
class ContactData : public CodeShare::UIItemData {
public:
    bool mIsFriend = false;
    std::string mName;
    uint32_t mLevel = 0;
    uint32_t mClass = 0;  // career
    ObjGUID mGuid;
    uint32_t mIntimacy = 0;
    SIDUID mGangID;
    std::string mGangName;
    DateTime mLastTime;
    SIDUID mTeamId = SIDUID::SIDUID_NULL;
    bool m_isOnline = false;
    bool mIsTeamLeader = false;
    SocialCharacterInfo characterInfo;
};
