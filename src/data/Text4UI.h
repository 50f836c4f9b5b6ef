// Names of client texts (text type CLIENT_TEXT) by id. Only the ids the code names are
// listed; every look-up also takes the bare number.
#pragma once

#include <cstdint>

enum class Text4UI : uint32_t {
    LoginForm_Account = 100,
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
    VIP_Unlock_Lv = 2068,
    MapType_VoidSpace = 2700,
    Wulin_Leader_Score = 5402,
    ScriptText8 = 5907,
    ScriptText139 = 6038,
    ScriptText265 = 6164,
    WING_CHASE = 12307,
    ERTL_TYPE_ATT = 13002,
    SPECIAL = 13611,
    A_GENERATION_OF_WINGS = 13612,
    SECOND_GENERATION_OF_WINGS = 13613,
    TWO_AND_A_HALF_WINGS = 13614,
    THREE_GENERATION_OF_WINGS = 13615,
    FOUR_GENERATION_OF_WINGS = 13616,
    FIVE_GENERATION_OF_WINGS = 13617,
    MAYA_EQUIPMENT = 13618,
    SUPERIOR_EQUIPMENT = 13619,
    PACKAGE_EQUIPMENT = 13620,
    GEMERAL_EQUIPMENT = 13621,
    ITEMNAIJIU = 13807,
};
