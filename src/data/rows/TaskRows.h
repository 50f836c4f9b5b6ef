// The repeatable task tables beside the quest prototypes: daily, family, fishing, bandit
// hunting, volunteer army, maze and commerce tasks. Reward lists named ...Type, ...Num,
// ...Flags (and ...Probability) are parallel: entry i of each belongs to one reward.
#pragma once

#include "data/rows/RowFamily.h"

// A daily task (not read by the client).
class DailyTask : public RowRecord {
#define DAILYTASK_FIELDS(F)      \
    F(Id, uint32)                \
    F(taskid, uint32)            \
    F(minLv, uint32)             \
    F(maxLv, uint32)             \
    F(taskdifficulty, uint32)    \
    F(weightvalue, uint32)       \
    F(tasktype, uint32)          \
    F(tasktargettype, uint32)    \
    F(tasktargetid, uint32)      \
    F(tasktargetnum, uint32)     \
    F(dialogueid, uint32)        \
    F(questReward, list<uint32>) \
    F(rewardNums, list<uint32>)  \
    F(rewardFlags, list<uint32>)
    ROW_RECORD(DailyTask, DAILYTASK_FIELDS)
    ROW_TABLE("auto_daily_task", Hash, Id)
};

// A family task set; not loaded by the client.
class FamilyTask : public RowRecord {
#define FAMILYTASK_FIELDS(F) \
    F(Id, uint32)            \
    F(taskid, list<uint32>)  \
    F(minLv, uint32)         \
    F(maxLv, uint32)         \
    F(weightvalue, uint32)
    ROW_RECORD(FamilyTask, FAMILYTASK_FIELDS)
    ROW_TABLE("auto_family_task", Hash, Id)
};

// A fishing task; not loaded by the client.
class FishQuest : public RowRecord {
#define FISHQUEST_FIELDS(F) \
    F(questId, uint32)      \
    F(fishID, uint32)       \
    F(fishNum, uint32)
    ROW_RECORD(FishQuest, FISHQUEST_FIELDS)
    ROW_PLAIN_TABLE("auto_FishQuest")
};

// A bandit-hunting quest; not loaded by the client.
class JiangHuDaDaoQuest : public RowRecord {
#define JIANGHUDADAOQUEST_FIELDS(F)           \
    F(id, uint32)                             \
    F(Quest_Prototype_ID, uint32)             \
    F(Lvl_Min, uint32)                        \
    F(Lvl_Max, uint32)                        \
    F(Quest_Target_Type, uint32)              \
    F(Quest_Target_Id, uint32)                \
    F(Quest_Target_Num, uint32)               \
    F(Basic_Award_Type, list<uint32>)         \
    F(Basic_Award_Num, list<uint32>)          \
    F(Basic_Award_Flags, list<uint32>)        \
    F(Extra_Award_Type, list<uint32>)         \
    F(Extra_Award_Num, list<uint32>)          \
    F(Extra_Award_Flags, list<uint32>)        \
    F(Extra_Award_Probability, list<float32>)
    ROW_RECORD(JiangHuDaDaoQuest, JIANGHUDADAOQUEST_FIELDS)
    ROW_TABLE("auto_JiangHuDaDaoQuest", Hash, id)
};

// A volunteer-army quest; not loaded by the client.
class VolunteerArmyQuest : public RowRecord {
#define VOLUNTEERARMYQUEST_FIELDS(F) \
    F(id, uint32)                    \
    F(Lvl_Min, uint32)               \
    F(Lvl_Max, uint32)               \
    F(Quest_Target_Type, uint32)     \
    F(Quest_Target_Id, uint32)       \
    F(Quest_Target_Num, uint32)
    ROW_RECORD(VolunteerArmyQuest, VOLUNTEERARMYQUEST_FIELDS)
    ROW_TABLE("auto_VolunteerArmyQuest", Hash, id)
};

// A task inside the maze, by the id the server sends. type: None 0, Time 1, Damage 2,
// Kill 3, KillInTime 4, MpLimit 5, HpLimit 6. Args[0] is the time limit in seconds for
// Time and KillInTime; the progress target is Args[1] for KillInTime, else Args[0].
class MazeTask : public RowRecord {
#define MAZETASK_FIELDS(F) \
    F(ID, uint32)          \
    F(Args, list<uint32>)  \
    F(type, uint32)
    ROW_RECORD(MazeTask, MAZETASK_FIELDS)
    ROW_TABLE("auto_maze_task", Hash, ID)
};

// A commerce (caravan) quest set; not loaded by the client.
class CommerceQuestSet : public RowRecord {
#define COMMERCEQUESTSET_FIELDS(F)            \
    F(id, uint32)                             \
    F(Lvl_Min, uint32)                        \
    F(Lvl_Max, uint32)                        \
    F(Quest_Start_Day, uint32)                \
    F(Quest_Weght, uint32)                    \
    F(Quest_LastOne_Weght, uint32)            \
    F(Quest_Receive_Give, list<uint32>)       \
    F(Quest_Receive_Give_Num, list<uint32>)   \
    F(Quest_Receive_Give_Flags, list<uint32>) \
    F(Quest_Target_Type, uint32)              \
    F(Quest_Prototype_Id, uint32)             \
    F(Quest_Prototype_Type, uint32)           \
    F(Quest_Target_Num, uint32)               \
    F(Commit_Object_Prototype, uint32)        \
    F(Commit_Object_Type, uint32)             \
    F(Quest_Nav_Prototype, uint32)            \
    F(Quest_Nav_Type, uint32)                 \
    F(Quest_Complete_Dialogue, uint32)        \
    F(Award_Type, list<uint32>)               \
    F(Award_Num, list<uint32>)                \
    F(Award_Flags, list<uint32>)              \
    F(Award_Probability, list<float32>)
    ROW_RECORD(CommerceQuestSet, COMMERCEQUESTSET_FIELDS)
    ROW_TABLE("auto_CommerceQuestSet", Hash, id)
};

// The reward of a commerce quest ring (not read by the client).
class CommerceQuestRingAward : public RowRecord {
#define COMMERCEQUESTRINGAWARD_FIELDS(F) \
    F(Quest_Ring_Number, uint32)         \
    F(Award_Type, list<uint32>)          \
    F(Award_Num, list<uint32>)           \
    F(Award_Flags, list<uint32>)         \
    F(Award_Probability, list<float32>)
    ROW_RECORD(CommerceQuestRingAward, COMMERCEQUESTRINGAWARD_FIELDS)
    ROW_TABLE("auto_CommerceQuestRingAward", Hash, Quest_Ring_Number)
};
