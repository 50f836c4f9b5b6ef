// Names of client texts (text type CLIENT_TEXT) by id. Only the ids the code names are
// listed; every look-up also takes the bare number.
#pragma once

#include <cstdint>

enum class Text4UI : uint32_t {
    LoginForm_Account = 100,
    // --- the account service and the server list ---
    LoginForm_ServerIsInMainten = 120,
    LoginForm_CantConnectNetwork = 121,
    LoginForm_UnknownServerErr = 122,
    LoginForm_GetServerListFailed = 123,
    LoginForm_GetCharacterListFailed = 124,
    ServerStatus_Group = 203,
    Common_Confirm = 802,
    Common_Level = 811,
    ScriptText363 = 6262,
    ScriptText364 = 6263,
    ScriptText365 = 6264,
    SERVER_LIST_GROUP_1 = 18301,
    // ---
    NoneReputation = 304,
    Time_foramt_1 = 325,
    ItemQualityDes_White = 450,
    ItemQualityDes_Glod = 455,
    ShenWuQualityDes_Excellence = 456,
    QuestFindSomeone = 503,
    ActivityManager_BuyDays = 629,
    Activity_SubType = 750,
    Common_tenThousand = 803,
    Common_Day = 816,
    ChatPosition = 1051,
    ChatIntervalLimit = 1052,
    ChatCantMapType = 1054,
    SkillTips_Ice = 1500,
    MapType_VoidSpace = 2700,
    Wulin_Leader_Score = 5402,
    ScriptText139 = 6038,
    ERTL_TYPE_ATT = 13002,
    ITEMNAIJIU = 13807,
};
