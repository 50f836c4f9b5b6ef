// The speech bubble over an NPC near the hero. Stand-in until the NPC dialogs bring the bubble
// window: it keeps the NPC it was last asked to show (null: no bubble) and counts the calls.
#pragma once

class LocatableController;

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
    void Reset() { *this = NpcBubble(); }

    LocatableController* shown = nullptr;
    int shows = 0;
};
