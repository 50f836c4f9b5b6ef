/*
 * Gathers the consecutive dialogue rows of one conversation into two parallel lists, the row and
 * its text at the same index.
 */
#include "features/quests/npc/ChatMenu.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/StringTextType.h"
#include "data/rows/QuestRows.h"

ChatMenu::ChatMenu(uint32_t firstId, uint32_t& npcId) : id(firstId) {
    npcId = 0;
    const auto& table = DBMgr::Instance().tblQuestDialogue;
    const QuestDialogue* first = nullptr;
    // Ids 100, 101, 102 in groups 7, 7, 8 give two lines. A missing id also ends the conversation;
    // a missing first id leaves both lists empty.
    for (uint32_t i = 0;; ++i) {
        const QuestDialogue* row = table->GetEntry(firstId + i);
        if (!row) break;
        if (i == 0) first = row;
        else if (row->groupId != first->groupId) break;
        dialogueContentList.push_back(row);
        dialogList.push_back(DAILOG{DBMgr::GetText(row->dialogueId, STRING_TEXT_TYPE::DIALOGUE), row->who == 0});
        if (row->who != 0) npcId = row->who;
    }
}

std::map<uint32_t, ChatMenu>& ChatMenu::mTemplateList() {
    static std::map<uint32_t, ChatMenu> list;
    return list;
}
