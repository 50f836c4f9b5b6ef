/*
 * Orders quest records: finished quest 5 (key 1005) against unfinished quest 900 gives -105, so
 * quest 5 leads.
 */
#include "ui/UIItemData.h"

namespace CodeShare {

int32_t UIQuestItemData::CompareItem(const UIQuestItemData& a, const UIQuestItemData& b) {
    auto key = [](const UIQuestItemData& x) {
        return x.questId + (x.questStatusAndType.second == QMGR_QUEST_FINISHED ? 1000u : 0u);
    };
    return static_cast<int32_t>(key(b) - key(a));
}

} // namespace CodeShare
