// The hero's item containers: the worn equipment, the bag, the warehouse (bank) and the
// extension bags. It mirrors the server's containers: the hero's create block fills it and the
// item messages 80 to 88 and 340 keep it current; the client never moves, adds or removes an
// item itself, it only asks the server to (the actions below end in requests).
//
// An item is addressed by (container kind, slot); an Item in a cell has that address
// (Item::SetItemSlot) and is in no other cell. Walks over a container never pass the end of
// its array, whatever capacity the server gave.
//
// storage/ItemContainers.cpp holds the containers, the create block and the messages;
// storage/ItemQueries.cpp the searches, lists and counts; storage/ItemActions.cpp the item
// actions and checks; storage/ItemAutoUse.cpp the automatic uses. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/ItemEnums.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/storage/ItemAddressError.h"
#include "features/items/storage/ItemStorageFlag.h"
#include "platform/Task.h"

class Hero;
class Item;
class ItemPrototype;
class NetBuffer;

enum class ItemEquipSlot : uint32_t { ItemEquipSlotCount = 31 };

class ItemStorage : public std::enable_shared_from_this<ItemStorage> {
public:
    using ItemPtr = std::shared_ptr<Item>;
    using Cells = std::vector<ItemPtr>;  // one container's array; null cells are empty
    using Filter = std::function<bool(const Item&)>;
    using VossaLimit = std::map<uint32_t, std::vector<uint32_t>>;

    static constexpr uint32_t kEquipSize = static_cast<uint32_t>(ItemEquipSlot::ItemEquipSlotCount);
    static constexpr uint32_t kBagSize = 124;
    static constexpr uint32_t kBankSize = 64;
    // The cells of an extension bag that the create block makes (one from message 88 has its
    // capacity).
    static constexpr uint32_t kCreatedBagExSize = 32;
    // GetCanReplaceSlotIdByItem's answer for "no place".
    static constexpr uint32_t kNoReplaceSlot = 35;
    // A target slot that leaves the choice to the server.
    static constexpr uint32_t kServerChoosesSlot = 0xFFFFFFFF;
    // The message that sets the bag's and the warehouse's capacities.
    static constexpr std::string_view kCapacitiesMessage = "SMSG_SEND_PACKAGE_MSG";

    // The three fixed arrays, all empty; capacities 0; no extension bags yet.
    explicit ItemStorage(Hero* pOwner = nullptr);
    ~ItemStorage();

    Hero* Owner() const { return m_pOwner; }

    // --- capacities (storage/ItemContainers.cpp) ---
    // A capacity from the server counts at most its container's cells (a bag's kBagSize, the
    // warehouse's kBankSize; the setters, the create block and message 88 alike): a larger one
    // is the server's error, logged once naming the message and the field, and counts as a
    // full container, so that every walk up to a capacity stays within cells that exist.
    // The extension bags number at most PlayerDef::BagExCountMax, one container kind each (3 to
    // 8): the create block reads past the bags beyond them and message 88 then adds none, with
    // one warning naming the message and the field.
    //
    // The bag's capacity plus every extension bag's.
    uint32_t GetBagCapacity() const;
    // Where a walk over the bag's own cells ends: GetBagCapacity() within the bag's kBagSize
    // cells (the extension bags' capacities count in the sum, their cells lie in their own
    // arrays).
    uint32_t GetBagWalkEnd() const;
    uint32_t GetBankCapacity() const { return m_bankCapacity; }
    // The capacities as `message` (by default the capacities message 340) gives them.
    void SetBagCapacity(uint32_t capacity, std::string_view message = kCapacitiesMessage);
    void SetBankCapacity(uint32_t capacity, std::string_view message = kCapacitiesMessage);
    int32_t GetExBagSize() const;
    // The capacity of extension bag type - 3; 0 for a kind that is none.
    uint32_t GetExBagCapacity(ItemSlotType type) const;
    // Occupied bag cells below GetBagWalkEnd().
    uint32_t GetBagItemCount() const;
    // Empty bag cells below the bag's own capacity.
    uint32_t GetFreeBagNum() const;

    // --- addressing ---
    // The container's array and capacity (the equipment's is 31); null and 0 for a kind
    // without container.
    const Cells* GetItems(ItemSlotType type, uint32_t& capacity) const;
    const Cells* GetItems(ItemSlotType type) const;
    // The item in the cell, null for an empty one; an address that names no cell throws
    // ItemAddressError.
    ItemPtr GetItem(ItemSlotType type, uint32_t slot) const;
    ItemPtr GetBagItem(uint32_t iSlot) const { return GetItem(ItemSlotType::ItemSlotBagType, iSlot); }
    // The same without the error: null also for an address that names no cell (for callers
    // that pass on what others gave them).
    ItemPtr Find(ItemSlotType type, uint32_t slot) const;
    // Equipment slot attachType - 1; null for attach type 0 or past the last slot.
    ItemPtr GetEquipmentValidByAttachType(uint32_t attachType) const;
    ItemPtr GetEquipmentValidByItem(const Item& pItem) const;

    // --- searches and lists (storage/ItemQueries.cpp; lists in container order, ascending slot) ---
    ItemPtr GetItem4ItemTypeID(uint32_t itemTypeID, int32_t flags) const;
    ItemPtr GetItem4ItemFilter(const Filter& filter, int32_t flags) const;
    ItemPtr GetItemByGuid(uint32_t itemGuid, int32_t flags) const;
    // Over all 124 bag cells, whatever the capacity.
    ItemPtr GetBagItemByGuid(uint32_t itemGuid) const;
    ItemPtr GetBagItemByID(uint32_t itemTypeID) const;
    std::vector<ItemPtr> GetItemsByClass(const std::vector<ItemClass>& nClass) const;
    std::vector<ItemPtr> GetItemsBySubClass(ItemClass itemClass, const std::vector<ItemSubClass>& nSubClass) const;
    std::vector<ItemPtr> GetItemsByTypeId(ItemSlotType slotType, uint32_t nTypeId) const;
    std::vector<ItemPtr> GetUnbindItemInBag() const;
    std::vector<ItemPtr> GetGuildWarehouseItems() const;
    std::vector<ItemPtr> GetTokenBankItems() const;
    std::vector<ItemPtr> GetFreightBankItems() const;
    std::vector<ItemPtr> GetCanConsignmentItemList() const;
    std::vector<ItemPtr> GetCanAuctionItemList() const;
    // Every occupied cell of the container below its capacity, ascending.
    void ForeachItem(ItemSlotType slotType, const std::function<void(const ItemPtr&)>& cb) const;

    // --- counting and class tests ---
    // Items of the type (or passing the filter) in the containers the flags choose; `hints`
    // is a stop mark (0xFFFFFFFF for the full count).
    uint32_t GetItemAmount(uint32_t itemTypeID, uint32_t flags, uint32_t hints) const;
    uint32_t GetItemAmount(const Filter& filter, uint32_t flags, uint32_t hints) const;
    bool IsItemEnough(uint32_t itemTypeID, uint32_t itemCount, uint32_t flags) const;
    bool IsItemEnough(const Filter& filter, uint32_t itemCount, uint32_t flags) const;
    uint32_t GetMedicineNumberInBag() const;
    static bool IsEquipAttrInPrecent(uint32_t type);
    static bool IsItemClass(const ItemPrototype* itemProto, ItemClass targetClass);
    static bool IsItemClass(const ItemPrototype* itemProto, ItemClass targetClass, ItemSubClass targetSubClass);
    static bool IsItemClass(const Item* item, ItemClass targetClass);
    static bool IsItemClass(const Item* item, ItemClass targetClass, ItemSubClass targetSubClass);

    // --- the create block and the messages (storage/ItemContainers.cpp) ---
    // Each reads its message front to back; a cut message throws the buffer's read error and
    // keeps what was read; an address that names no cell (or an empty cell where an item is
    // needed) throws ItemAddressError before anything changes.
    void LoadFromCreatePacket(NetBuffer& recvPack);
    // Empties every cell, then reads one item list (u16 count, then u32 slot and record per
    // entry; a later entry for a slot replaces the earlier).
    static void LoadItems(NetBuffer& recvPack, Cells& pItems, ItemSlotType type);
    // Reads one u32 slot and record: an item at (type, slot) with the record, or one without a
    // record when the record's type has no prototype row.
    static ItemPtr CreateItemByPacket(NetBuffer& recvPack, ItemSlotType type);
    void HandleCreateItemPacket(NetBuffer& recvPack);
    void HandleRemoveItemPacket(NetBuffer& recvPack);
    void HandleUpdateItemPacket(NetBuffer& recvPack);
    void HandleReplaceItemPacket(NetBuffer& recvPack);
    void HandleSwapItemPacket(NetBuffer& recvPack);
    void HandleArrangeItemsPacket(NetBuffer& recvPack);
    void HandleAddItemCountPacket(NetBuffer& recvPack);
    void HandleSubItemCountPacket(NetBuffer& recvPack);
    void HandleAddItemBagexPacket(NetBuffer& recvPack);
    // A treasure cave appeared: the treasure map to use again is forgotten.
    void HandleTreasureCaveAppear() { m_lastUsedTreasureMapId = 0; }

    // --- actions (storage/ItemActions.cpp); each ends in a request or in nothing ---
    // Uses `num` of the hero's bag item at `slot`, after BeforeUse.
    static void UseItem(uint32_t slot, uint32_t num, const std::string& udata = {});
    static bool BeforeUse(const ItemPtr& pItem, uint32_t num, const std::string& udata);
    void EquipItem(const ItemPtr& pItem);
    void DeEquipItem(const ItemPtr& pItem);
    bool BeforeDeEquipItem(const ItemPtr& pItem);
    void DiscardItem(ItemSlotType slotType, uint32_t itemSlot);
    void UseTeleportItem(uint32_t slot, uint32_t targetPosId);
    void UseChatHorn(uint32_t slot, const std::string& chatMsg, const NetBuffer* chatArgs);
    bool CheckCanEquip(const Item* pItem) const;
    // The attach type of the place the item would take as an improvement; kNoReplaceSlot for
    // none.
    uint32_t GetCanReplaceSlotIdByItem(const Item* pItem) const;
    // Career -> the entry levels of its seven level groups (built on first use).
    static const VossaLimit& GetVossaLimit();
    // Forgets the levels built from the tables (the module's uninstall).
    static void ResetVossaLimit();

    // --- automatic uses (storage/ItemAutoUse.cpp) ---
    void AutoUseMedicine();
    void UseMedicineFunc(ItemSubClass subClass);
    // Under auto control with the gift-bag setting: the special gift bag now at (type, slot),
    // which must lie in the bag, is used whole.
    void AutoUseGetGoldenGiftBag(int32_t type, uint32_t slot);
    void AutoUseHaveGoldenGiftBag();
    // Half a second after it starts, uses one of the remembered treasure map (bag, bound first).
    plaf::Task HandleTreasureMapFinish();

    // The treasure map to use again after the treasure-map quest (item type id; 0: none).
    uint32_t m_lastUsedTreasureMapId = 0;
    // Server time (Unix seconds) of the last automatic HP and MP potion attempts.
    int64_t m_lastUseHpMedicineTime = 0;
    int64_t m_lastUseMpMedicineTime = 0;
    // Kept for food and practice pearls; nothing reads or writes them.
    int64_t m_lastUseFoodTime = 0;
    int64_t m_lastUsePracticePearlTime = 0;

private:
    // The writable array of a kind; null for a kind without container.
    Cells* CellsOf(ItemSlotType type, uint32_t* capacity = nullptr);
    const Cells* CellsOf(ItemSlotType type, uint32_t* capacity = nullptr) const;
    // The cell an address names; throws ItemAddressError (naming `what`) for none.
    ItemPtr& CellAt(int32_t kind, uint32_t slot, const char* what);
    // The item an address names; throws ItemAddressError for none or an empty cell.
    ItemPtr& ItemAt(int32_t kind, uint32_t slot, const char* what);
    // Visits the containers `flags` choose, in order, each cell below its capacity, while
    // `visit` answers true.
    void VisitChosen(uint32_t flags, const std::function<bool(const ItemPtr&)>& visit) const;
    ItemPtr Search(const Filter& filter, int32_t flags) const;
    std::vector<ItemPtr> BagItemsWhere(const Filter& filter) const;

    Hero* m_pOwner = nullptr;
    Cells m_equipItems;
    Cells m_bagItems;
    Cells m_bankItems;
    std::optional<std::vector<Cells>> m_bagExItems;  // absent until the first create block
    uint32_t m_bagCapacity = 0;
    uint32_t m_bankCapacity = 0;
    std::optional<std::vector<uint32_t>> m_bagExCapacity;
    bool m_bagExRefusalWarned = false;  // an extension bag beyond the last kind was refused
    static std::optional<VossaLimit> m_dicVossalimit;
};
