// The lines of one conversation: the dialogue rows from the first id on while they keep the
// first row's group, with their texts and who speaks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QuestDialogue;

struct DAILOG {
    std::string dialogue;
    bool player = false;  // the hero speaks
};

class ChatMenu {
public:
    ChatMenu() = default;
    // `npcId` := the last non-zero speaker of the conversation (0 for none).
    ChatMenu(uint32_t firstId, uint32_t& npcId);

    std::vector<const QuestDialogue*> dialogueContentList;
    std::vector<DAILOG> dialogList;
    uint32_t id = 0;

    static std::map<uint32_t, ChatMenu>& mTemplateList();
};
