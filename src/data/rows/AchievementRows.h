// The achievement catalogue and the two announcement tables that turn a notice id sent by
// the server into a text, display channels and the conditions under which it is seen.
#pragma once

#include "data/rows/RowFamily.h"

// One achievement, reached when the reported progress is at least conditionVal. The
// catalogue groups by nGroupId and by the pair (nSubGroupId, nGroupId).
class achievement : public RowRecord {
#define ACHIEVEMENT_FIELDS(F)          \
    F(id, uint32)                      \
    F(nGroupId, uint32)                \
    F(nSubGroupId, uint32)             \
    F(nGroupId_Icon, uint32)           \
    F(nSubGroupId_Icon, uint32)        \
    F(nIndex, uint32)                  \
    F(conditionType, uint32)           \
    F(conditionVal, uint32)            \
    F(conditionParams, list<uint32>)   \
    F(reward_type, list<uint32>)       \
    F(reward_num, list<uint32>)        \
    F(reward_Flags, list<uint32>)      \
    F(jumpId, uint32)
    ROW_RECORD(achievement, ACHIEVEMENT_FIELDS)
    ROW_TABLE("auto_achievement", Sort, id)
};

// A server-wide announcement. In_Channel: 0 to 7 a chat channel, 8 the scrolling news
// bar, 9 the instant notice, 10 a prompt box; larger values are skipped. A level or wealth
// limit of 0 is no limit.
class Public_NoticeServer : public RowRecord {
#define PUBLIC_NOTICESERVER_FIELDS(F)     \
    F(Id, uint32)                         \
    F(ActivityType, uint32)               \
    F(ImageType, string)                  \
    F(SfxType, string)                    \
    F(Start_Time, string)                 \
    F(Loop_Num, uint32)                   \
    F(CD_Time, uint32)                    \
    F(In_Channel, list<uint32>)           \
    F(Standby_Time, uint32)               \
    F(Priority, uint32)                   \
    F(Trigger_MinLevel, uint32)           \
    F(Trigger_MaxLevel, uint32)           \
    F(Trigger_Honor, uint32)              \
    F(Trigger_MinOpenDay, uint32)         \
    F(Trigger_MaxOpenDay, uint32)         \
    F(Trigger_KinTong, uint32)            \
    F(Trigger_Hour, list<uint32>)         \
    F(Trigger_WeekDay, list<uint32>)      \
    F(Trigger_MonthDay, list<uint32>)     \
    F(show_lv, uint32)
    ROW_RECORD(Public_NoticeServer, PUBLIC_NOTICESERVER_FIELDS)
    ROW_TABLE("auto_Public_NoticeServer", Hash, Id)
};

// An announcement about players, in the notice id space of the server notices. CycleType:
// 0 and 5 every time, 1 once ever, 2 once a month, 3 once a week, 4 once a day.
class Public_NoticePlayer : public RowRecord {
#define PUBLIC_NOTICEPLAYER_FIELDS(F)     \
    F(Id, uint32)                         \
    F(Notice_type, uint32)                \
    F(Is_Public, bool)                    \
    F(Is_SkipOut, bool)                   \
    F(ImageType, string)                  \
    F(SfxType, string)                    \
    F(Ui_sfx, string)                     \
    F(Loop_Num, uint32)                   \
    F(CD_Time, uint32)                    \
    F(In_Channel, list<uint32>)           \
    F(Standby_Time, uint32)               \
    F(CycleType, uint32)                  \
    F(Priority, uint32)                   \
    F(Trigger_Arg, uint32)                \
    F(Trigger_Args, list<uint32>)         \
    F(Trigger_MinLevel, uint32)           \
    F(Trigger_MaxLevel, uint32)           \
    F(Trigger_RichLevel, uint32)          \
    F(Trigger_MinOpenDay, uint32)         \
    F(Trigger_MaxOpenDay, uint32)         \
    F(Trigger_KinTong, uint32)            \
    F(Trigger_WeekDay, list<uint32>)      \
    F(Trigger_MonthDay, list<uint32>)     \
    F(Map_limit, list<uint32>)            \
    F(show_lv, uint32)
    ROW_RECORD(Public_NoticePlayer, PUBLIC_NOTICEPLAYER_FIELDS)
    ROW_TABLE("auto_Public_NoticePlayer", Sort, Id)
};
