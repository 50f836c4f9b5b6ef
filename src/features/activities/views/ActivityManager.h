// The entry gate of the NPC-entered timed instances (function types 6, 7, 9, 10 and 15): the
// server's switch, the hero's level band, the time state and the entry items, in that order.
// All conditions met: the join window "SoulSquareForm" when switched on, nothing when off; a
// failed condition: "NpcNotEnoughConditionForm" with it, whatever the switch. No state.
#pragma once

#include <cstdint>

#include "features/quests/npc/NotEnoughConditionState.h"

class Creature;
class npc_function;

class ActivityManager {
public:
    static void ShowActivityForm(const Creature& pCreature, const npc_function& npcFun, bool isTalkPause);
    static bool CheckActivitySwitch(uint32_t funcType);
    // activityLv: the hero's 1-based band, 0 when none was determined.
    static bool CheckActivityNeedLevel(uint32_t funcType, int32_t& activityLv);
    static bool CheckActivityState(uint32_t funcType);
    static bool CheckActivityNeedItem(uint32_t funcType, uint32_t activityLv);
};
