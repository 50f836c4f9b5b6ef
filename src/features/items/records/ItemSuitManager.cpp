/*
 * Builds an index from item type to suit rows, then answers suit questions from it. LoadSuitCfg
 * must have run before a query can find anything. GetMaxSetSuitList groups the pieces by suit and
 * GetBestForgeSuit ranks its result. The index holds pointers into the suit table, so the rows
 * must stay in place while it is used.
 */
#include "features/items/records/ItemSuitManager.h"

#include <algorithm>
#include <limits>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ItemSideRows.h"

ItemSuitManager& ItemSuitManager::Instance() {
    static ItemSuitManager instance;
    return instance;
}

void ItemSuitManager::RegisterLoadTask(DBMgr& db) {
    db.AddPhaseTask(3, [] { Instance().LoadSuitCfg(); });
}

void ItemSuitManager::LoadSuitCfg() {
    // Without the clear, a second load would list each suit twice.
    m_itemSuitDic.clear();
    for (const ItemEquipSuit& suit : DBMgr::Instance().tblItemEquipSuit->GetPlainTable())
        for (uint32_t itemTypeID : suit.itemTypeID) m_itemSuitDic[itemTypeID].push_back(&suit);
}

const ItemSuitManager::SuitList* ItemSuitManager::GetItemInSuitList(uint32_t itemID) const {
    auto it = m_itemSuitDic.find(itemID);
    return it == m_itemSuitDic.end() ? nullptr : &it->second;
}

std::vector<ItemSuitManager::SetSuit> ItemSuitManager::GetMaxSetSuitList(const std::vector<Piece>& pieces) const {
    std::vector<SetSuit> met;  // in the order each suit was first met
    for (size_t i = 0; i < pieces.size(); ++i) {
        const SuitList* suits = GetItemInSuitList(pieces[i].itemTypeID);
        if (!suits) continue;
        for (const ItemEquipSuit* suit : *suits) {
            auto it = std::find_if(met.begin(), met.end(), [suit](const SetSuit& s) { return s.suit == suit; });
            if (it == met.end()) it = met.insert(met.end(), SetSuit{suit, {}});
            it->pieces.push_back(i);
        }
    }
    // Incomplete suits can be dropped only after all pieces are counted: two pieces of a suit with
    // numOfSets 3 go here.
    std::erase_if(met, [](const SetSuit& s) { return s.pieces.size() < s.suit->numOfSets; });
    return met;
}

ItemSuitManager::ForgeSuit ItemSuitManager::GetBestForgeSuit(const std::vector<Piece>& pieces) const {
    ForgeSuit best;
    bool found = false;
    for (const SetSuit& set : GetMaxSetSuitList(pieces)) {
        uint32_t value = std::numeric_limits<uint32_t>::max();
        // The weakest piece sets the value: forge levels 7, 9 and 5 give 5.
        for (size_t piece : set.pieces) value = std::min(value, pieces[piece].forgeLevel);
        if (!found || value > best.value) best = {set.suit, value};
        found = true;
    }
    return best;
}
