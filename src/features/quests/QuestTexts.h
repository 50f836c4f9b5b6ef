// The texts and reward lists the quest windows share: the tracker's status text, the quest
// book's target text, the pairing of quests by global values 10243 and 10244, the level
// test and the book's reward records.
#pragma once

#include <string>

#include "ui/UIItemData.h"

class QuestLog;
class QuestPrototype;

namespace QuestTexts {

// The hero's level is below the prototype's questReqMinLv (false without a prototype).
bool IsBelowLevel(const QuestPrototype* proto);
// Text 546 with the quest's minimum level, uncoloured.
std::string LevelLimitText(const QuestPrototype& proto);
// The tracker line's status text (first match): the level limit in red, unpaired; else the
// intro, done, failed, treasure-map or progress text, then the pairing.
std::string TrackerStatusText(const QuestLog& log);
// The book pages' target text (first match): the red level text for a fake log only, else as
// the tracker but text 504 without colour; then the pairing.
std::string PageTargetText(const QuestLog& log);
// The pairing by global values 10243 and 10244 (MergeQuestDesc with either id list).
std::string HandleSpecialActivityQuestDesc(const QuestLog& log, std::string text);
// The reward records of the prototype for the hero's career and gender, then every cheque
// reward (values of 0 included); appended to `list`.
void AppendRewards(const QuestPrototype* proto, CodeShare::UIItemDataList& list);

} // namespace QuestTexts
