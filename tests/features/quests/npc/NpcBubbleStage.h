// The speech bubble manager of the built-in template "NpcBubblingManager", made and opened
// for a test with the NPC dialogs' classes registered; gone with the stage.
#pragma once

#include <string>

#include "app/ObjGUID.h"

class NPCBubblingBox;
class NpcBubblingManager;
namespace plaf {
class GameObject;
}

namespace npcbubbletest {

class NpcBubbleStage {
public:
    NpcBubbleStage();
    ~NpcBubbleStage();
    NpcBubbleStage(const NpcBubbleStage&) = delete;
    NpcBubbleStage& operator=(const NpcBubbleStage&) = delete;

    NpcBubblingManager* manager = nullptr;
    plaf::GameObject* root = nullptr;

    // The bubble showing for that identifier; null for none.
    NPCBubblingBox* Shown(ObjGUID guid) const;
    // Its text without the colour mark-up; empty for none.
    std::string ShownText(ObjGUID guid) const;
};

} // namespace npcbubbletest
