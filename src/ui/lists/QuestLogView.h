// A quest log as the quest cells read it (QuestLog of the quests subsystem implements it).
#pragma once

#include <string>

#include "data/rows/QuestEnums.h"

namespace CodeShare {

class QuestLogView {
public:
    virtual ~QuestLogView() = default;
    // QuestLog::QuestName: the quest's name text.
    virtual std::string QuestName() const = 0;
    // A placeholder log of a quest not accepted yet.
    virtual bool IsFake() const = 0;
    // Not failed and its finish state reached.
    virtual bool IsFinished() const = 0;
    // The quest's class (QuestLog: its prototype's); None when unknown.
    virtual QuestClass GetQuestClass() const { return QuestClass::None; }
};

} // namespace CodeShare
