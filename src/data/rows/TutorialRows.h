// The steps of the guided tutorial and the events that start them.
#pragma once

#include <cstdint>

#include "data/rows/RowFamily.h"

// The vocabulary of tutorial_trigger rows. The tutorial feature's trigger logic builds on it.
struct TutorialTrigger {
    enum class TUTORIAL_TRIGGER_TYPE : uint32_t {
        // Zero is a real trigger, not an empty one, so a row whose triggerType is 0 reads as
        // TTT_BORN. The same holds for FORCE in TUTORIAL_TYPE.
        TTT_BORN = 0,
        TTT_LEVELUP = 1,
        TTT_MISSION_ACCEPT = 2,
        TTT_MISSION_COMPLETE = 3,
        TTT_INSTANCE_COMPLETE = 4,
        TTT_SCRIPT = 5,
        TTT_GET_ITEM = 6,
        TTT_HUOLI_VALUE = 7,
        TTT_NPCFUNCTION = 8,
        TTT_ENTER_MAP = 9,
        TTT_OPEN_FORM = 10,
        TTT_FUNCTION_UNLOCK = 11,
        TTT_PLAYER_CUTSCENE_END = 12,
    };
    enum class TUTORIAL_TYPE : uint32_t { FORCE = 0, WEAK = 1 };
};

// One tutorial step, keyed by id. The on and off style columns, such as free, are uint32 rather
// than bool, so compare them as numbers.
class tutorial_proto : public RowRecord {
#define TUTORIAL_PROTO_FIELDS(F) \
    F(id, uint32)                \
    F(nextId, uint32)            \
    F(command, string)           \
    F(offsetX, uint32)           \
    F(offsetY, uint32)           \
    F(hint, string)              \
    F(interupt, uint32)          \
    F(recoverId, uint32)         \
    F(free, uint32)              \
    F(delay, uint32)             \
    F(extparam, uint32)          \
    F(serverType, uint32)        \
    F(playaudio, uint32)         \
    F(closecommand, string)      \
    F(extendid, uint32)          \
    F(waitcondition, uint32)     \
    F(modelId, uint32)           \
    F(animname, string)
    ROW_RECORD(tutorial_proto, TUTORIAL_PROTO_FIELDS)
    ROW_TABLE("auto_tutorial_proto", Hash, id)
};

// viceTriggerType and viceTriggervalue are parallel lists of further conditions.
class tutorial_trigger : public RowRecord {
// The main condition is the single pair triggerType and triggerValue. Further ones pair up by
// position: entry 1 of viceTriggerType goes with entry 1 of viceTriggervalue, so both lists must
// keep the same length and order.
#define TUTORIAL_TRIGGER_FIELDS(F)       \
    F(id, uint32)                        \
    F(tutorialType, uint32)              \
    F(triggerType, uint32)               \
    F(triggerValue, uint32)              \
    F(tutorialId, uint32)                \
    F(active, uint32)                    \
    F(viceTriggerType, list<uint32>)     \
    F(viceTriggervalue, list<uint32>)
    // Keyed by the trigger's own id, so finding triggers by triggerType means going through the
    // rows.
    ROW_RECORD(tutorial_trigger, TUTORIAL_TRIGGER_FIELDS)
    ROW_TABLE("auto_tutorial_trigger", Hash, id)
};
