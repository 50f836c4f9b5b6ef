// The speech bubble over an NPC near the hero. Stand-in until the NPC dialogs bring the bubble
// window: it keeps the NPC it was last asked to show (null: no bubble) and counts the calls,
// and keeps the last quest condition offered as its button.
#pragma once

#include <functional>

class LocatableController;
class QuestLog;

class NpcBubble {
public:
    static NpcBubble& Instance() {
        static NpcBubble bubble;
        return bubble;
    }
    void ShowBuble(LocatableController* npc) {
        shown = npc;
        ++shows;
    }
    // Offers a quest condition's action as the bubble's button.
    void ChangeFunction(QuestLog* log, int condIdx, std::function<void()> cb, std::function<bool()> test) {
        functionLog = log;
        functionCondIdx = condIdx;
        functionAction = std::move(cb);
        functionTest = std::move(test);
        ++functionChanges;
    }
    void Reset() { *this = NpcBubble(); }

    LocatableController* shown = nullptr;
    int shows = 0;
    QuestLog* functionLog = nullptr;
    int functionCondIdx = -1;
    std::function<void()> functionAction;
    std::function<bool()> functionTest;
    int functionChanges = 0;
};
