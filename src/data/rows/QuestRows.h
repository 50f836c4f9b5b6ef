// Quest prototypes and the records they are built of (objectives, quest objects, item and
// currency entries with their derived kinds, script calls, a question requirement), the
// dialogue lines, quest questions, and the spawn visibility by quest event (carried, not
// loaded). The records also travel inside the server's quest messages.
#pragma once

#include "data/rows/RowFamily.h"

// A quest object: giver, taker, guide or navigation target (objType is a QuestObjType).
class QuestObjInst : public RowRecord {
// The field list is a macro that takes another macro F, so ROW_RECORD can apply it to each name
// and type. The order here is the wire order: inserting or swapping a field changes how the bytes
// are read, even if each type stays the same.
#define QUESTOBJINST_FIELDS(F) \
    F(objType, uint32)         \
    F(objID, uint32)           \
    F(objMinLv, uint32)        \
    F(objMaxLv, uint32)
    ROW_RECORD(QuestObjInst, QUESTOBJINST_FIELDS)
};

// One objective.
class QuestCondition : public RowRecord {
// forNavInfo holds a whole QuestObjInst, so that class has to be declared above this one.
// conditionNum is 64 bits wide while conditionIds and conditionArgs hold 32-bit numbers; a count
// kept in a uint32 would wrap above 4294967295.
#define QUESTCONDITION_FIELDS(F)       \
    F(conditionType, uint32)           \
    F(conditionIds, list<uint32>)      \
    F(conditionNum, uint64)            \
    F(conditionArgs, list<uint32>)     \
    F(conditionFlags, list<bool>)      \
    F(forNavInfo, QuestObjInst)
    ROW_RECORD(QuestCondition, QUESTCONDITION_FIELDS)
};

// The base of the item entries; the derived entries add their fields after these four.
class QuestItem : public RowRecord {
// A field added here moves the added fields of the three derived entries as well, because they
// follow the base on the wire. A fifth base field would push isBinding of QuestItemInit from fifth
// place to sixth.
#define QUESTITEM_FIELDS(F) \
    F(itemTypeID, uint32)   \
    F(itemCount, uint32)    \
    F(onlyCareer, uint32)   \
    F(onlyGender, uint32)
    ROW_RECORD(QuestItem, QUESTITEM_FIELDS)
};

// isBinding occurs in the three derived item entries at different places: it is value 5 here, 7 in
// QuestItemReq and 6 in QuestItemReward. Bytes written as one kind therefore cannot be read as
// another.
class QuestItemInit : public QuestItem {
#define QUESTITEMINIT_FIELDS(F) \
    F(isBinding, bool)          \
    F(isRetrieve, bool)
    ROW_DERIVED_RECORD(QuestItemInit, QuestItem, QUESTITEMINIT_FIELDS)
};

class QuestItemReq : public QuestItem {
#define QUESTITEMREQ_FIELDS(F) \
    F(isDestroy, bool)         \
    F(isRefund, bool)          \
    F(isBinding, bool)
    ROW_DERIVED_RECORD(QuestItemReq, QuestItem, QUESTITEMREQ_FIELDS)
};

// chance is a float32, which the row dump prints as its bit pattern: 0.5 appears as 0x3f000000.
class QuestItemReward : public QuestItem {
#define QUESTITEMREWARD_FIELDS(F) \
    F(isExtra, bool)              \
    F(isBinding, bool)            \
    F(chance, float32)
    ROW_DERIVED_RECORD(QuestItemReward, QuestItem, QUESTITEMREWARD_FIELDS)
};

// The base of the currency entries.
class QuestCheque : public RowRecord {
// chequeValue is 64 bits wide, unlike the 32-bit itemCount of the item entries, so sums of
// currency need a 64-bit variable.
#define QUESTCHEQUE_FIELDS(F) \
    F(chequeType, uint8)      \
    F(chequeValue, uint64)
    ROW_RECORD(QuestCheque, QUESTCHEQUE_FIELDS)
};

// The wire order is chequeType, chequeValue, isRetrieve: the base comes first, as with the item
// entries.
class QuestChequeInit : public QuestCheque {
#define QUESTCHEQUEINIT_FIELDS(F) F(isRetrieve, bool)
    ROW_DERIVED_RECORD(QuestChequeInit, QuestCheque, QUESTCHEQUEINIT_FIELDS)
};

class QuestChequeReq : public QuestCheque {
#define QUESTCHEQUEREQ_FIELDS(F) \
    F(isCost, bool)              \
    F(isRefund, bool)
    ROW_DERIVED_RECORD(QuestChequeReq, QuestCheque, QUESTCHEQUEREQ_FIELDS)
};

// It has isExtra and chance like QuestItemReward but no isBinding, so chance is value 4 here and
// value 7 there.
class QuestChequeReward : public QuestCheque {
#define QUESTCHEQUEREWARD_FIELDS(F) \
    F(isExtra, bool)                \
    F(chance, float32)
    ROW_DERIVED_RECORD(QuestChequeReward, QuestCheque, QUESTCHEQUEREWARD_FIELDS)
};

// Script calls: scriptArgs[i] is the argument text of scriptIDs[i].
class QuestScript : public RowRecord {
// The two lists carry separate counts, and an index is valid for both only below the shorter one.
// With three ids and two texts, i = 2 has an id but no text. A call without arguments needs an
// empty text to keep later pairs aligned.
#define QUESTSCRIPT_FIELDS(F)       \
    F(scriptIDs, list<uint32>)      \
    F(scriptArgs, list<string>)
    ROW_RECORD(QuestScript, QUESTSCRIPT_FIELDS)
};

// QuestPrototype holds one such pair, not a list, so a quest can name at most one question and
// option here. optionId is 8 bits wide and ends at 255.
class QuestQuestionReq : public RowRecord {
#define QUESTQUESTIONREQ_FIELDS(F) \
    F(questionId, uint32)          \
    F(optionId, uint8)
    ROW_RECORD(QuestQuestionReq, QUESTQUESTIONREQ_FIELDS)
};

// One row per quest, found by questTypeID. The records above are its parts and travel inside the
// row, so they are declared first, and a change to one of their field lists changes the wire form
// of this row too.
class QuestPrototype : public RowRecord {
public:
    // Each flag is a bool field of its own, not a bit of one number, so its place in the list
    // matters. In a dump it is a separate leaf, for example questFlags.isAutoAccept=true.
    class Flags : public RowRecord {
#define QUESTPROTOTYPE_FLAGS_FIELDS(F)   \
    F(isWatchStatus, bool)               \
    F(isAutoAccept, bool)                \
    F(isAutoSubmit, bool)                \
    F(isStoryMode, bool)                 \
    F(isEnterSceneAeap, bool)            \
    F(isLeaveSceneAeap, bool)            \
    F(isCantArchive, bool)               \
    F(isCantCancel, bool)                \
    F(isPendReqQuest, bool)              \
    F(isAnyReqQuest, bool)               \
    F(isAnyCondition, bool)              \
    F(isRemoveFailed, bool)              \
    F(isDescForever, bool)               \
    F(isShowSubmit, bool)                \
    F(isHideTracker, bool)               \
    F(isCheckOnlyActvtJoinable, bool)    \
    F(isReferActvtWhenSubmit, bool)      \
    F(isHideNPCFunction, bool)           \
    F(isCantSfxHint, bool)               \
    F(isCantSubmitFullable, bool)        \
    F(isMapLimitHave, bool)
        ROW_RECORD(Flags, QUESTPROTOTYPE_FLAGS_FIELDS)
    };

// Values from QuestShow cannot be used directly as masks on questShow: IgnoreLowLevel is 0, and an
// AND with 0 is 0 whatever the field holds. The two dialogue lists are indexed by QuestWhenType,
// so a list of two elements covers Accept and Finish only, and an entry for Submit needs five
// elements. The order of questConditions matters as well, since a navigation index of 0 and up is
// a position in it.
#define QUESTPROTOTYPE_FIELDS(F)                         \
    F(questTypeID, uint32)                               \
    F(questFlags, Flags)                                 \
    F(questShow, uint32)                                 \
    F(questClass, uint32)                                \
    F(questSubClass, uint32)                             \
    F(questPublisher, QuestObjInst)                      \
    F(questVerifier, QuestObjInst)                       \
    F(questGuider, QuestObjInst)                         \
    F(questReferActvt, uint32)                           \
    F(questTimeMax, uint32)                              \
    F(questSameAsID, uint32)                             \
    F(questRepeatType, uint32)                           \
    F(questRepeatMax, uint32)                            \
    F(questLimitMapType, uint32)                         \
    F(questLimitMapID, uint32)                           \
    F(questReqMinLv, uint32)                             \
    F(questReqMaxLv, uint32)                             \
    F(questReqCareer, uint32)                            \
    F(questReqGender, uint32)                            \
    F(questReqCamp, uint32)                              \
    F(questReqQuests, list<uint32>)                      \
    F(questReqCheques, list<QuestChequeReq>)             \
    F(questReqItems, list<QuestItemReq>)                 \
    F(questReqQuestion, QuestQuestionReq)                \
    F(questReqExtra, QuestScript)                        \
    F(questInitCheques, list<QuestChequeInit>)           \
    F(questInitItems, list<QuestItemInit>)               \
    F(questInitExtra, QuestScript)                       \
    F(questRewardCheques, list<QuestChequeReward>)       \
    F(questRewardItems, list<QuestItemReward>)           \
    F(questRewardExtra, QuestScript)                     \
    F(questScripts, list<QuestScript>)                   \
    F(questConditions, list<QuestCondition>)             \
    F(questBeforeDialogues, list<uint32>)                \
    F(questAfterDialogues, list<uint32>)
    ROW_RECORD(QuestPrototype, QUESTPROTOTYPE_FIELDS)
    ROW_TABLE("quest_prototype", Hash, questTypeID)
};

// One line of a conversation; a conversation runs over consecutive ids of one group.
class QuestDialogue : public RowRecord {
public:
    // QuestDialogue::type.
    enum class Type : uint32_t { Normal = 0, Bubble = 1, Transition = 2, Cutscene = 3, Movie = 4 };

#define QUESTDIALOGUE_FIELDS(F) \
    F(dialogueId, uint32)       \
    F(groupId, uint32)          \
    F(title, string)            \
    F(type, uint32)             \
    F(who, uint32)              \
    F(keep, uint32)             \
    F(param, uint32)
    ROW_RECORD(QuestDialogue, QUESTDIALOGUE_FIELDS)
    ROW_TABLE("quest_dialogue", Hash, dialogueId)
};

// A question row names its dialogue lines and follow-up questions by id and does not contain them.
// beforeDialogueId is a single id, while afterDialogueIds and nextQuestionIds are lists and may be
// empty.
class QuestQuestion : public RowRecord {
public:
    class Flags : public RowRecord {
// Macros ignore class scope, so this list needs a name different from that of
// QuestPrototype::Flags, although both classes are called Flags.
#define QUESTQUESTION_FLAGS_FIELDS(F) \
    F(isArchive, bool)                \
    F(isRepeatable, bool)             \
    F(isNeedAsker, bool)
        ROW_RECORD(Flags, QUESTQUESTION_FLAGS_FIELDS)
    };

#define QUESTQUESTION_FIELDS(F)          \
    F(Id, uint32)                        \
    F(flags, Flags)                      \
    F(beforeDialogueId, uint32)          \
    F(afterDialogueIds, list<uint32>)    \
    F(nextQuestionIds, list<uint32>)
    ROW_RECORD(QuestQuestion, QUESTQUESTION_FIELDS)
    ROW_TABLE("quest_question", Hash, Id)
};

// Not loaded by the client.
class QuestCreatureVisible : public RowRecord {
// questWhenType is an int8 here while the enum QuestWhenType is an int32_t; the values 0 to 4 fit
// in both. The key is a 64-bit Id, and questTypeID is an ordinary field, so one quest can have
// several rows, such as one for Accept and one for Submit.
#define QUESTCREATUREVISIBLE_FIELDS(F) \
    F(Id, uint64)                      \
    F(questTypeID, uint32)             \
    F(questWhenType, int8)             \
    F(isVisible, bool)                 \
    F(spawnIDs, list<uint32>)
    ROW_RECORD(QuestCreatureVisible, QUESTCREATUREVISIBLE_FIELDS)
    ROW_TABLE("quest_creature_visible", Hash, Id)
};
