// The containers: construction, capacities, addressing, the create block and the item
// messages.
#include <algorithm>
#include <string>
#include <utility>

#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "data/rows/ItemRows.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/storage/ItemStorageMessages.h"
#include "net/GameSession.h"
#include "platform/Log.h"
#include "world/Hero.h"
#include "world/PlayerDef.h"

// Holds the items in arrays of cells for equipment, bag, bank and extension bags, and applies the
// server's item messages to them. The create block fills all containers; later messages read an
// address, resolve it through CellsOf, mostly by way of CellAt or ItemAt, and change the cell or
// its item, and many then raise an event. An item stores its own kind and slot, which must match
// the cell it lies in. Capacities are kept apart from the arrays, and the extension bags'
// capacities and cells are parallel lists that must change together.
std::optional<ItemStorage::VossaLimit> ItemStorage::m_dicVossalimit;

namespace itemcontainers {

// A kind minus this value is the index of an extension bag in both parallel lists.
constexpr uint32_t kFirstBagExKind = static_cast<uint32_t>(ItemSlotType::ItemSlotBagExTypeBegin);

std::string Address(int32_t kind, uint32_t slot) {
    return "(" + std::to_string(kind) + ", " + std::to_string(slot) + ")";
}

// An event that carries the item as its one parameter (unique id 0).
void RaiseWithItem(MPETypes type, const ItemStorage::ItemPtr& item) {
    // Without an event manager nothing is raised, and the change already made to the item stands.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type, 0, {item});
}

void RaiseEquipUpdate() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::EVENT_EQUIP_UPDATE));
}

} // namespace itemcontainers

using namespace itemcontainers;

namespace {

constexpr std::string_view kCreateMessage = "SMSG_CREATE_OBJECT";
constexpr std::string_view kAddBagMessage = "SMSG_ADD_ITEM_BAGEX";

// A capacity from the server within its container's cells: a larger one is the server's error
// and counts as a full container.
uint32_t WithinABag(uint32_t capacity, std::string_view message, std::string_view field) {
    // GetFreeBagNum indexes the bag's cells up to the stored capacity without a test of its own,
    // so no larger value may be stored.
    return servervalue::AtMost<uint32_t>(capacity, ItemStorage::kBagSize, message, field);
}
uint32_t WithinTheBank(uint32_t capacity, std::string_view message) {
    return servervalue::AtMost<uint32_t>(capacity, ItemStorage::kBankSize, message, "bank capacity");
}

// The extension bags the client holds: one container kind each, 3 up to 8.
constexpr uint32_t kBagExCountMax = static_cast<uint32_t>(PlayerDef::BagExCountMax);
// Ties the bag count to the range of kinds: 3 + 6 - 1 = 8. Changing only one of them stops the
// build.
static_assert(kFirstBagExKind + kBagExCountMax - 1 == static_cast<uint32_t>(ItemSlotType::ItemSlotBagExTypeEnd));
constexpr std::string_view kBagCountField = "extension bag count";

} // namespace

// The three fixed arrays have their full size from the start and a null cell means empty, so a
// later change of capacity never resizes them.
ItemStorage::ItemStorage(Hero* pOwner)
    : m_pOwner(pOwner), m_equipItems(kEquipSize), m_bagItems(kBagSize), m_bankItems(kBankSize) {}

ItemStorage::~ItemStorage() = default;

// --- capacities ---

void ItemStorage::SetBagCapacity(uint32_t capacity, std::string_view message) {
    // Changes the number only; items in cells beyond a smaller capacity stay where they are.
    m_bagCapacity = WithinABag(capacity, message, "bag capacity");
}

void ItemStorage::SetBankCapacity(uint32_t capacity, std::string_view message) {
    m_bankCapacity = WithinTheBank(capacity, message);
}

// The bag and its extensions together: 40 with extension bags of 20 and 10 gives 70. This is no
// bound for the bag's own array; GetBagWalkEnd is.
uint32_t ItemStorage::GetBagCapacity() const {
    uint32_t capacity = m_bagCapacity;
    if (m_bagExCapacity)
        for (uint32_t bag : *m_bagExCapacity) capacity += bag;
    return capacity;
}

// The number of extension bags, not of their cells.
int32_t ItemStorage::GetExBagSize() const {
    return m_bagExItems ? static_cast<int32_t>(m_bagExItems->size()) : 0;
}

uint32_t ItemStorage::GetExBagCapacity(ItemSlotType type) const {
    uint32_t capacity = 0;
    const uint32_t kind = static_cast<uint32_t>(type);
    // CellsOf also resolves equipment, bag and bank, so the kind is tested first to give 0 for
    // those.
    return kind >= kFirstBagExKind && CellsOf(type, &capacity) ? capacity : 0;
}

// The total includes the extension bags, but the walk runs over the bag's array alone, so the end
// is cut to that array's size.
uint32_t ItemStorage::GetBagWalkEnd() const { return std::min(GetBagCapacity(), kBagSize); }

// Counts occupied cells, not the amounts stacked in them, and leaves out what lies in extension
// bags.
uint32_t ItemStorage::GetBagItemCount() const {
    const uint32_t end = GetBagWalkEnd();
    uint32_t count = 0;
    for (uint32_t slot = 0; slot < end; ++slot)
        if (m_bagItems[slot]) ++count;
    return count;
}

uint32_t ItemStorage::GetFreeBagNum() const {
    uint32_t count = 0;
    // Stops at the bag's own capacity, so free cells of the extension bags are not counted.
    for (uint32_t slot = 0; slot < m_bagCapacity; ++slot)
        if (!m_bagItems[slot]) ++count;
    return count;
}

// --- addressing ---

const ItemStorage::Cells* ItemStorage::CellsOf(ItemSlotType type, uint32_t* capacity) const {
    // The lookup is written once, in the overload below; it changes nothing in the storage, which
    // is what permits the cast.
    return const_cast<ItemStorage*>(this)->CellsOf(type, capacity);
}

// Turns a kind into its array, or null when there is none. The capacity handed out is the number
// of open cells, which can be smaller than the array; callers that index must use the array's
// size.
ItemStorage::Cells* ItemStorage::CellsOf(ItemSlotType type, uint32_t* capacity) {
    uint32_t size = 0;
    Cells* cells = nullptr;
    const uint32_t kind = static_cast<uint32_t>(type);
    switch (type) {
    case ItemSlotType::ItemSlotEquipType: cells = &m_equipItems, size = kEquipSize; break;
    case ItemSlotType::ItemSlotBagType: cells = &m_bagItems, size = m_bagCapacity; break;
    case ItemSlotType::ItemSlotBankType: cells = &m_bankItems, size = m_bankCapacity; break;
    default:
        // The first test keeps the unsigned subtraction from wrapping. With two extension bags
        // held, kinds 3 and 4 resolve and kind 5 gives null.
        if (kind >= kFirstBagExKind && kind - kFirstBagExKind < static_cast<uint32_t>(GetExBagSize())) {
            cells = &(*m_bagExItems)[kind - kFirstBagExKind];
            size = (*m_bagExCapacity)[kind - kFirstBagExKind];
        }
        break;
    }
    if (capacity) *capacity = cells ? size : 0;
    return cells;
}

const ItemStorage::Cells* ItemStorage::GetItems(ItemSlotType type, uint32_t& capacity) const { return CellsOf(type, &capacity); }

const ItemStorage::Cells* ItemStorage::GetItems(ItemSlotType type) const { return CellsOf(type); }

ItemStorage::ItemPtr& ItemStorage::CellAt(int32_t kind, uint32_t slot, const char* what) {
    // The kind comes from a message as a signed number, so negative values are turned away before
    // the cast.
    Cells* cells = kind >= 0 ? CellsOf(static_cast<ItemSlotType>(kind)) : nullptr;
    if (!cells) throw ItemAddressError(std::string(what) + ": no container of kind " + std::to_string(kind));
    // Checked against the array and not the capacity, so a cell beyond the open ones can still be
    // addressed by the server.
    if (slot >= cells->size())
        throw ItemAddressError(std::string(what) + ": slot " + Address(kind, slot) + " lies outside its " +
                               std::to_string(cells->size()) + " cells");
    return (*cells)[slot];
}

// For messages that change an existing item; those that may fill or clear a cell use CellAt, which
// accepts an empty one.
ItemStorage::ItemPtr& ItemStorage::ItemAt(int32_t kind, uint32_t slot, const char* what) {
    ItemPtr& cell = CellAt(kind, slot, what);
    if (!cell) throw ItemAddressError(std::string(what) + ": no item at " + Address(kind, slot));
    return cell;
}

// Throws for an address that names no cell but returns null for an empty cell.
ItemStorage::ItemPtr ItemStorage::GetItem(ItemSlotType type, uint32_t slot) const {
    return const_cast<ItemStorage*>(this)->CellAt(static_cast<int32_t>(type), slot, "GetItem");
}

// The lookup that does not throw: an unknown kind, a slot out of range and an empty cell all give
// null.
ItemStorage::ItemPtr ItemStorage::Find(ItemSlotType type, uint32_t slot) const {
    const Cells* cells = CellsOf(type);
    return cells && slot < cells->size() ? (*cells)[slot] : nullptr;
}

ItemStorage::ItemPtr ItemStorage::GetEquipmentValidByAttachType(uint32_t attachType) const {
    // Attach types count from 1 and cells from 0: type 1 is cell 0, and type kEquipSize is the
    // last cell.
    if (attachType == 0 || attachType > kEquipSize) return nullptr;
    return m_equipItems[attachType - 1];
}

ItemStorage::ItemPtr ItemStorage::GetEquipmentValidByItem(const Item& pItem) const {
    const ItemPrototype* proto = pItem.GetItemProto();
    return proto ? GetEquipmentValidByAttachType(proto->itemAttachType) : nullptr;
}

// --- the create block ---

ItemStorage::ItemPtr ItemStorage::CreateItemByPacket(NetBuffer& recvPack, ItemSlotType type) {
    // The result is never null. Callers need the item's slot even when no row was found, and they
    // test GetItemProp to see whether it may go into a cell.
    auto item = std::make_shared<Item>();
    const auto slot = recvPack.Read<uint32_t>();
    item->SetItemSlot(type, slot);
    auto record = std::make_shared<inst_item_prop>();
    // The record is read in full before the row is looked up, so an unknown item type still leaves
    // the packet at the next entry.
    record->Load(recvPack);
    if (!item->Load(nullptr, record))
        plaf::Log::Warning("ItemStorage: no prototype of item type " + std::to_string(record->itemTypeID) + " at " +
                           Address(static_cast<int32_t>(type), slot) + "; the cell stays empty");
    return item;
}

void ItemStorage::LoadItems(NetBuffer& recvPack, Cells& pItems, ItemSlotType type) {
    // The list names only occupied cells, so everything it does not mention has to end up empty.
    for (ItemPtr& cell : pItems) cell.reset();
    const auto count = recvPack.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        ItemPtr item = CreateItemByPacket(recvPack, type);
        const uint32_t slot = item->GetItemSlot();
        if (slot >= pItems.size())
            throw ItemAddressError("item list: slot " + Address(static_cast<int32_t>(type), slot) + " lies outside its " +
                                   std::to_string(pItems.size()) + " cells");
        // The slot was taken out beforehand because the item is moved away here.
        pItems[slot] = item->GetItemProp() ? std::move(item) : nullptr;
    }
}

// The reads must keep this order: both capacities, the lists of equipment, bag and bank, then a
// count byte and, for each extension bag, its capacity and list.
void ItemStorage::LoadFromCreatePacket(NetBuffer& recvPack) {
    m_bagCapacity = WithinABag(recvPack.Read<uint32_t>(), kCreateMessage, "bag capacity");
    m_bankCapacity = WithinTheBank(recvPack.Read<uint32_t>(), kCreateMessage);
    LoadItems(recvPack, m_equipItems, ItemSlotType::ItemSlotEquipType);
    LoadItems(recvPack, m_bagItems, ItemSlotType::ItemSlotBagType);
    LoadItems(recvPack, m_bankItems, ItemSlotType::ItemSlotBankType);
    // Bags beyond the kinds there are are read past and not kept.
    const uint32_t listed = recvPack.Read<uint8_t>();
    // If the packet lists 8 bags, 6 are kept, yet the loop below still runs 8 times so that the
    // last two are read past.
    const uint32_t bags = servervalue::AtMost<uint32_t>(listed, kBagExCountMax, kCreateMessage, kBagCountField);
    if (!m_bagExCapacity) m_bagExCapacity.emplace();
    if (!m_bagExItems) m_bagExItems.emplace();
    m_bagExCapacity->resize(bags);
    m_bagExItems->resize(bags);  // the arrays that stay are refilled below
    m_bagExRefusalWarned = false;
    for (uint32_t i = 0; i < listed; ++i) {
        const uint32_t capacity = WithinABag(recvPack.Read<uint32_t>(), kCreateMessage, "extension bag capacity");
        // Bags beyond the limit are read under the last kind: for i = 7 the smaller value is 5,
        // which gives kind 8.
        const auto kind = static_cast<ItemSlotType>(kFirstBagExKind + std::min(i, kBagExCountMax - 1));
        if (i >= bags) {
            Cells skipped(kCreatedBagExSize);
            LoadItems(recvPack, skipped, kind);
            continue;
        }
        (*m_bagExCapacity)[i] = capacity;
        Cells& cells = (*m_bagExItems)[i];
        // Only an array without cells gets the standard size; a bag that stays keeps the size it
        // had.
        if (cells.empty()) cells.resize(kCreatedBagExSize);
        LoadItems(recvPack, cells, kind);
    }
    // Raised last, so that listeners find every container loaded.
    MPEventManager::Post(MPETypes::ITEMSTORAGE_UPGRADE);
}

// --- the messages ---

void ItemStorage::HandleCreateItemPacket(NetBuffer& recvPack) {
    const auto kind = recvPack.Read<int32_t>();
    ItemPtr item = CreateItemByPacket(recvPack, static_cast<ItemSlotType>(kind));
    ItemPtr& cell = CellAt(kind, item->GetItemSlot(), "HandleCreateItemPacket");
    // An item without a record clears the cell, even one that held an item, and raises no event.
    if (!item->GetItemProp()) {
        cell.reset();
        return;
    }
    cell = item;
    if (m_pOwner) m_pOwner->AddDisplayItem(item.get());
    // Depends on the item's class and not on the container, so equipment arriving in the bag
    // raises it too.
    if (item->IsItemClass(ItemClass::Equip)) RaiseEquipUpdate();
}

void ItemStorage::HandleRemoveItemPacket(NetBuffer& recvPack) {
    SMsgRemoveItem m;
    m.Read(recvPack);
    // A cell that is already empty is accepted.
    CellAt(m.kind, m.slot, "HandleRemoveItemPacket").reset();
}

void ItemStorage::HandleUpdateItemPacket(NetBuffer& recvPack) {
    ItemCellAddress at;
    at.Read(recvPack);
    ItemPtr item = ItemAt(at.kind, at.slot, "HandleUpdateItemPacket");
    item->HandleUpdateItemPacket(recvPack);
    // Comes after the item has read its changes, so listeners see the new values.
    RaiseWithItem(MPETypes::OnItemPropChanged, item);
}

void ItemStorage::HandleReplaceItemPacket(NetBuffer& recvPack) {
    ItemCellAddress at;
    at.Read(recvPack);
    ItemAt(at.kind, at.slot, "HandleReplaceItemPacket")->HandleReplaceItemPacket(recvPack);
}

void ItemStorage::HandleSwapItemPacket(NetBuffer& recvPack) {
    SMsgSwapItem m;
    m.Read(recvPack);
    ItemPtr& a = CellAt(m.kindA, m.slotA, "HandleSwapItemPacket");
    // Both addresses are resolved before anything changes, so a bad second one leaves the first
    // item untouched.
    ItemPtr& b = CellAt(m.kindB, m.slotB, "HandleSwapItemPacket");
    // Each item is given the other's address before the pointers trade places, which keeps item
    // and cell in agreement. Either cell may be empty, which turns the swap into a move.
    if (a) a->SetItemSlot(static_cast<ItemSlotType>(m.kindB), m.slotB);
    if (b) b->SetItemSlot(static_cast<ItemSlotType>(m.kindA), m.slotA);
    std::swap(a, b);
    // Raised for every swap, even between bag and bank; the attributes are requested only when an
    // equipment cell took part.
    RaiseEquipUpdate();
    constexpr int32_t kEquip = static_cast<int32_t>(ItemSlotType::ItemSlotEquipType);
    if (m.kindA == kEquip || m.kindB == kEquip)
        if (GameSession* session = GameSession::Instance()) session->SendGetHeroAttributes();
}

void ItemStorage::HandleArrangeItemsPacket(NetBuffer& recvPack) {
    const auto kind = recvPack.Read<int32_t>();
    // The message names a container and no single cell, so CellsOf is asked directly and the
    // missing container is reported here.
    Cells* cells = kind >= 0 ? CellsOf(static_cast<ItemSlotType>(kind)) : nullptr;
    if (!cells) throw ItemAddressError("HandleArrangeItemsPacket: no container of kind " + std::to_string(kind));
    // The list is loaded as new Item objects, so a pointer kept from before the sorting no longer
    // refers to what lies in the cell.
    LoadItems(recvPack, *cells, static_cast<ItemSlotType>(kind));
    MPEventManager::Post(MPETypes::OnItemArrange);
}

void ItemStorage::HandleAddItemCountPacket(NetBuffer& recvPack) {
    SMsgAddItemCount m;
    m.Read(recvPack);
    ItemPtr item = ItemAt(m.kind, m.slot, "HandleAddItemCountPacket");
    item->HandleAddItemCountPacket(m.count, m.amount);
    if (m_pOwner) m_pOwner->AddDisplayItem(item.get());
    // Must follow the count change, because the automatic use sends the item's whole count. It
    // acts only on bag slots.
    AutoUseGetGoldenGiftBag(m.kind, m.slot);
    RaiseWithItem(MPETypes::OnItemCountChanged, item);
}

void ItemStorage::HandleSubItemCountPacket(NetBuffer& recvPack) {
    SMsgSubItemCount m;
    m.Read(recvPack);
    ItemPtr item = ItemAt(m.kind, m.slot, "HandleSubItemCountPacket");
    // The item stays in its cell whatever count is left; emptying the cell is the work of the
    // remove message.
    item->HandleSubItemCountPacket(m.count, m.amount);
    RaiseWithItem(MPETypes::OnItemCountChanged, item);
}

void ItemStorage::HandleAddItemBagexPacket(NetBuffer& recvPack) {
    SMsgAddItemBagex m;
    m.Read(recvPack);
    // A bag beyond the kinds there are adds nothing (one warning until the create block gives
    // the bags anew); the array follows the capacity, within what a bag can hold.
    if (!m_bagExCapacity) m_bagExCapacity.emplace();
    if (!m_bagExItems) m_bagExItems.emplace();
    const uint32_t held = static_cast<uint32_t>(m_bagExItems->size());
    if (held >= kBagExCountMax) {
        // The number reported is the count this message would lead to: with 6 bags held, 7 against
        // a limit of 6.
        if (!m_bagExRefusalWarned)
            servervalue::WarnOutside(kAddBagMessage, kBagCountField, uint64_t{held} + 1, uint64_t{0},
                                     uint64_t{kBagExCountMax}, uint64_t{kBagExCountMax});
        m_bagExRefusalWarned = true;
        return;
    }
    const uint32_t cells = WithinABag(m.capacity, kAddBagMessage, "extension bag capacity");
    // Both lists grow by one entry, so the new bag has the same index in each.
    m_bagExCapacity->push_back(cells);
    m_bagExItems->emplace_back(cells);
}
