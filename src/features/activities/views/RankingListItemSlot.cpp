/*
 * Fills one ranking row from its record. The same class serves player and guild lists: every
 * column is written if its label is present, so a layout leaves out what it does not show.
 */
#include "features/activities/views/RankingListItemSlot.h"

#include <string>

#include "data/DataManager.h"
#include "features/activities/RankRecords.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"

void RankingListItemSlot::OnReset() {
    UIItemSlot::OnReset();
    m_itemData = GetItemData<RankingItemData>();
    if (!m_itemData) return;
    const RankingItemData& cell = *m_itemData;
    const RankPlayerData& player = cell.m_rankPlayerDatas;
    if (plaf::Sprite* icon = m_Icon.Get()) {
        // Ranks 1 to 3 get a medal, rank 2 using the sprite "ranking_2"; for other ranks the icon
        // object is switched off, which also clears a medal left from a reused cell.
        const bool medal = cell.m_rankNum >= 1 && cell.m_rankNum <= 3;
        icon->GetGameObject()->SetActive(medal);
        if (medal) icon->spriteName = "ranking_" + std::to_string(cell.m_rankNum);
    }
    auto set = [](const plaf::Ref<plaf::Label>& label, const std::string& text) {
        if (label.Get()) plaf::SetText(label, text);
    };
    set(m_ranking, std::to_string(cell.m_rankNum));
    set(m_pleyerName, player.playerName);
    // Tested here rather than through set, so that the career name is not looked up when the
    // column is absent.
    if (m_occupation.Get()) plaf::SetText(m_occupation, DataManager::GetCareerTypeName(player.transferNum, player.career));
    set(m_class, std::to_string(player.lastLevel));
    set(m_playerRestNum, std::to_string(player.rebornNum));
    set(m_guidRestNum, std::to_string(cell.m_rankGuildData.lastRebornNum));
    set(m_gradName, cell.m_rankGuildData.guildName);
    set(m_playerMainlineNum, std::to_string(player.packRanklastLevel));
}
