/*
 * Appends each request to one shared list, keeping a copy of the text but only a plain pointer to
 * `go`.
 */
#include "features/quests/NpcBubblingManager.h"

NpcBubblingManager& NpcBubblingManager::Instance() {
    static NpcBubblingManager manager;
    return manager;
}

void NpcBubblingManager::PopMsgBox(ObjGUID owner, const std::string& text, plaf::GameObject& go, float seconds,
                                   float height, float offsetY) {
    m_bubbles.push_back(Bubble{owner, text, &go, seconds, height, offsetY});
}
