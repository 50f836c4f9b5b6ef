// The activity hall: activities, rewards, entry costs, the butler, retrieval,
// recommendations, opening days, liveness boxes and the calendars. Activity ids are
// VipServiceType values; reward triples are parallel lists of item type ids (22 or
// less: a currency), counts and flags.
#pragma once

#include "data/rows/RowFamily.h"

// One activity of the hall.
class activity_prototype : public RowRecord {
#define ACTIVITY_PROTOTYPE_FIELDS(F)  \
    F(id, uint32)                     \
    F(type, uint32)                   \
    F(sub_type, uint32)               \
    F(picture, uint32)                \
    F(level_limit, uint32)            \
    F(function_limit, uint32)         \
    F(sortindex, uint32)              \
    F(clear_use, uint32)              \
    F(clear_use_num, uint32)          \
    F(find_resource_count, uint32)    \
    F(liveness, uint32)               \
    F(liveness_max_cout, uint32)      \
    F(command_url, string)            \
    F(Finsh_Condition, uint32)        \
    F(isGuildReq, bool)               \
    F(npcID, uint32)                  \
    F(mapID, uint32)                  \
    F(InterfaceName, string)          \
    F(isStaticobject, bool)
    ROW_RECORD(activity_prototype, ACTIVITY_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_activity_prototype", Hash, id)
};

// One start time of a dungeon activity; ID = ActivityID * 1000 + a running number, so
// the rows of one activity follow the lower bound of ActivityID * 1000.
class ActivityCalendar : public RowRecord {
#define ACTIVITYCALENDAR_FIELDS(F) \
    F(ID, uint32)                  \
    F(ActivityID, uint32)          \
    F(ActivityRound, uint32)       \
    F(IsAM, string)                \
    F(ActivityTime, string)
    ROW_RECORD(ActivityCalendar, ACTIVITYCALENDAR_FIELDS)
    ROW_TABLE("auto_activity_calendar", Sort, ID)
};

// Rewards and NPC of a dungeon activity.
class ActivityReward : public RowRecord {
#define ACTIVITYREWARD_FIELDS(F)  \
    F(Activityid, uint32)         \
    F(Rewardid, list<uint32>)     \
    F(Rewardnum, list<uint32>)    \
    F(Npcid, uint32)
    ROW_RECORD(ActivityReward, ACTIVITYREWARD_FIELDS)
    ROW_TABLE("auto_activity_reward", Hash, Activityid)
};

// One line of the weekly calendar: an activity id per day, Monday first.
class everyweek_mustdo : public RowRecord {
#define EVERYWEEK_MUSTDO_FIELDS(F) \
    F(id, uint32)                  \
    F(start_time, string)          \
    F(times, string)               \
    F(Monday, uint32)              \
    F(Tuesday, uint32)             \
    F(Wednesday, uint32)           \
    F(Thursday, uint32)            \
    F(Friday, uint32)              \
    F(Saturday, uint32)            \
    F(Sunday, uint32)
    ROW_RECORD(everyweek_mustdo, EVERYWEEK_MUSTDO_FIELDS)
    ROW_TABLE("auto_everyweek_mustdo", Sort, id)
};

// An activity by server opening day.
class activity_start_show : public RowRecord {
#define ACTIVITY_START_SHOW_FIELDS(F) \
    F(id, uint32)                     \
    F(open_day, uint32)
    ROW_RECORD(activity_start_show, ACTIVITY_START_SHOW_FIELDS)
    ROW_TABLE("auto_activity_start_show", Sort, id)
};

// One recommended entry of one recommendation tab.
class activity_ineed : public RowRecord {
#define ACTIVITY_INEED_FIELDS(F) \
    F(id, uint32)                \
    F(group, uint32)             \
    F(picture, uint32)           \
    F(activity_id, uint32)       \
    F(sub_type, uint32)          \
    F(star_count, uint32)        \
    F(command_url, string)
    ROW_RECORD(activity_ineed, ACTIVITY_INEED_FIELDS)
    ROW_TABLE("auto_activity_ineed", Sort, id)
};

// Entry costs of a timed dungeon by level band; ID = activity id * 1000 + band.
class activity_consume : public RowRecord {
#define ACTIVITY_CONSUME_FIELDS(F) \
    F(ID, uint32)                  \
    F(activityId, uint32)          \
    F(activityLv, uint32)          \
    F(itemIds, list<uint32>)       \
    F(itemNums, list<uint32>)      \
    F(isOptional, bool)
    ROW_RECORD(activity_consume, ACTIVITY_CONSUME_FIELDS)
    ROW_TABLE("auto_activity_consume", Hash, ID)
};

// An offer for hiring the butler.
class activity_butler : public RowRecord {
#define ACTIVITY_BUTLER_FIELDS(F) \
    F(id, uint32)                 \
    F(picture_id, uint32)         \
    F(cost_item, uint32)          \
    F(cost_item_num, uint32)      \
    F(COST_money, uint32)         \
    F(COST_money_value, uint32)   \
    F(add_time, uint32)           \
    F(show, uint32)
    ROW_RECORD(activity_butler, ACTIVITY_BUTLER_FIELDS)
    ROW_TABLE("auto_activity_butler", Sort, id)
};

// Retrieval of the rewards of missed activity runs.
class activity_find_resource : public RowRecord {
#define ACTIVITY_FIND_RESOURCE_FIELDS(F) \
    F(id, uint32)                        \
    F(Activityid, uint32)                \
    F(Type, uint32)                      \
    F(Sub_Type, uint32)                  \
    F(Difficultval, uint32)              \
    F(COST_Money, uint32)                \
    F(COST_money_num, uint32)            \
    F(AWARD_ITEM, list<uint32>)          \
    F(AWARD_ITEM_num, list<uint32>)      \
    F(AWARD_ITEM_Flags, list<uint32>)
    ROW_RECORD(activity_find_resource, ACTIVITY_FIND_RESOURCE_FIELDS)
    ROW_TABLE("auto_activity_find_resource", Hash, id)
};

// Rewards of an activity by difficulty; id = Activityid * 100 + Difficultval.
class activity_award : public RowRecord {
#define ACTIVITY_AWARD_FIELDS(F)      \
    F(id, uint32)                     \
    F(Activityid, uint32)             \
    F(Difficultval, uint32)           \
    F(AWARD_ITEM, list<uint32>)       \
    F(AWARD_ITEM_num, list<uint32>)   \
    F(AWARD_ITEM_flags, list<uint32>) \
    F(ItemID, uint32)                 \
    F(ItemNum, uint32)
    ROW_RECORD(activity_award, ACTIVITY_AWARD_FIELDS)
    ROW_TABLE("auto_activity_award", Hash, id)
};

// Settlement rewards by level group and rank, found by lower bound;
// id = Activityid * 10000 + Difficultval * 100 + Specialval.
class activity_award_special : public RowRecord {
#define ACTIVITY_AWARD_SPECIAL_FIELDS(F) \
    F(id, uint32)                        \
    F(Activityid, uint32)                \
    F(Difficultval, uint32)              \
    F(Specialval, uint32)                \
    F(AWARD_ITEM, list<uint32>)          \
    F(AWARD_ITEM_num, list<uint32>)      \
    F(AWARD_ITEM_flags, list<uint32>)
    ROW_RECORD(activity_award_special, ACTIVITY_AWARD_SPECIAL_FIELDS)
    ROW_TABLE("auto_activity_award_special", Sort, id)
};

// A liveness box; needpoint is also the box's identity in the claim request.
class liveness_gift : public RowRecord {
#define LIVENESS_GIFT_FIELDS(F)         \
    F(needpoint, uint32)                \
    F(box_picture, uint32)              \
    F(box_picture_open, uint32)         \
    F(AWARD_Condition, list<uint32>)    \
    F(AWARD_item, list<uint32>)         \
    F(AWARD_item_num, list<uint32>)     \
    F(AWARD_ITEM_Flags, list<uint32>)
    ROW_RECORD(liveness_gift, LIVENESS_GIFT_FIELDS)
    ROW_TABLE("auto_liveness_gift", Sort, needpoint)
};
