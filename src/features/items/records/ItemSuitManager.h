// The equipment suits, indexed by item type once the table database has loaded: whether an
// item belongs to a suit, which suits a set of pieces completes, and which completed suit
// has the best forge value.
//
// LoadSuitCfg runs on a table-loading worker in the third load phase (RegisterLoadTask),
// before the main thread hears that the tables are loaded; until then no item is in a
// suit. Everything else runs on the main thread, after that report, so nothing is locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class DBMgr;
class ItemEquipSuit;

class ItemSuitManager {
public:
    // One equipment piece: its item type and forge level.
    struct Piece {
        uint32_t itemTypeID = 0;
        uint32_t forgeLevel = 0;
        bool operator==(const Piece&) const = default;
    };
    // A completed suit and the indexes of its pieces in the pieces asked about, in order.
    struct SetSuit {
        const ItemEquipSuit* suit = nullptr;
        std::vector<size_t> pieces;
    };
    // A completed suit and its forge value; (none, 0) when nothing is complete.
    struct ForgeSuit {
        const ItemEquipSuit* suit = nullptr;
        uint32_t value = 0;
    };
    using SuitList = std::vector<const ItemEquipSuit*>;

    // Made on first use, which may be on the loading worker.
    static ItemSuitManager& Instance();
    // Adds LoadSuitCfg to the third load phase (start-up, after the game configuration's task).
    static void RegisterLoadTask(DBMgr& db);

    // Indexes every ItemEquipSuit row, in table order, under each type id of its list (a type
    // listed twice in one row gets the row twice).
    void LoadSuitCfg();

    bool IsItemInSuit(uint32_t itemID) const { return m_itemSuitDic.contains(itemID); }
    // The suits holding the type, in table order; null when it is in none.
    const SuitList* GetItemInSuitList(uint32_t itemID) const;

    // The suits whose pieces reach their numOfSets, in the order each suit was first met;
    // every piece counts, two of one type too.
    std::vector<SetSuit> GetMaxSetSuitList(const std::vector<Piece>& pieces) const;
    // Of the completed suits, the first with the strictly largest forge value: the smallest
    // forge level among its pieces.
    ForgeSuit GetBestForgeSuit(const std::vector<Piece>& pieces) const;

    // The same over items (an array or a list of item pointers; null entries are skipped): each
    // suit with its items in the order given.
    template <class Items>
    auto GetMaxSetSuitList(const Items& items) const;
    template <class Items>
    ForgeSuit GetBestForgeSuit(const Items& items) const {
        return GetBestForgeSuit(PiecesOf(items).first);
    }

private:
    // The pieces of the non-null items, and for each piece the index of its item.
    template <class Items>
    static std::pair<std::vector<Piece>, std::vector<size_t>> PiecesOf(const Items& items) {
        std::pair<std::vector<Piece>, std::vector<size_t>> out;
        size_t index = 0;
        for (const auto& item : items) {
            if (item) {
                out.first.push_back({item->GetItemTypeID(), item->GetItemEquipForgeLevel()});
                out.second.push_back(index);
            }
            ++index;
        }
        return out;
    }

    std::unordered_map<uint32_t, SuitList> m_itemSuitDic;
};

template <class Items>
auto ItemSuitManager::GetMaxSetSuitList(const Items& items) const {
    using ItemPtr = std::remove_cvref_t<decltype(*std::begin(items))>;
    std::vector<std::pair<const ItemEquipSuit*, std::vector<ItemPtr>>> out;
    auto [pieces, from] = PiecesOf(items);
    std::vector<ItemPtr> all(std::begin(items), std::end(items));
    for (SetSuit& set : GetMaxSetSuitList(pieces)) {
        std::vector<ItemPtr> members;
        for (size_t piece : set.pieces) members.push_back(all[from[piece]]);
        out.emplace_back(set.suit, std::move(members));
    }
    return out;
}
