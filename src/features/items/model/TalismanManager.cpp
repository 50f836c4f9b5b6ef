/*
 * Gathers item changes into one TALISMAN_UPDATA event. The bus handler just sets mDirty, and the
 * next Update raises the event and clears the flag, so several changes between two updates raise
 * it once. The static slot maps are separate from this: AddRoot and AddNode fill them without
 * marking anything dirty.
 */
#include "features/items/model/TalismanManager.h"

#include <algorithm>

#include "app/MPEventManager.h"
#include "features/items/records/ItemDef.h"

namespace {

bool IsTalismanSlot(uint32_t slot) {
    return slot >= static_cast<uint32_t>(ItemDef::ItemSolt::SubSlotTalismanBegin) &&
           slot < static_cast<uint32_t>(ItemDef::ItemSolt::SubSlotTalismanEnd);
}

} // namespace

TalismanManager::TalismanManager(Hero& hero) : m_hero(&hero) {
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& args) { OnMPEventHandler(args); });
}

TalismanManager::~TalismanManager() {
    // The handler captured this, so it must leave the bus before the object is gone.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
}

void TalismanManager::OnMPEventHandler(const MPEventArgs& args) {
    switch (args.Type) {
    case MPETypes::ITEMSTORAGE_LOAD:
    case MPETypes::ITEM_ADD:
    case MPETypes::ITEM_REMOVE:
    case MPETypes::ITEM_UPDATE: Dirty(false); break;
    case MPETypes::ITEMSTORAGE_SWAP:
        // A swap packs two slot numbers into UID, one in each 32-bit half; a talisman slot in
        // either is enough.
        if (IsTalismanSlot(static_cast<uint32_t>(args.UID)) || IsTalismanSlot(static_cast<uint32_t>(args.UID >> 32)))
            Dirty(false);
        break;
    default: break;
    }
}

void TalismanManager::Dirty(bool isRightNow) {
    mDirty = true;
    if (!isRightNow) return;
    Reset();
    mDirty = false;
}

void TalismanManager::Update() {
    if (!mDirty) return;
    Reset();
    mDirty = false;
}

void TalismanManager::Reset() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::TALISMAN_UPDATA);
}

void TalismanManager::AddRoot(uint32_t holybeast, uint32_t index) {
    // index counts from 1 and is stored from 0; try_emplace leaves an existing root unchanged.
    mHolyRootMap.try_emplace(holybeast, index - 1);
}

void TalismanManager::AddNode(uint32_t fatherSlot, uint32_t childSlot) {
    // 0 means no slot; without this test, subtracting 1 would wrap to 4294967295.
    if (fatherSlot == 0 || childSlot == 0) return;
    std::vector<uint32_t>& children = dicMap[fatherSlot - 1];
    if (std::find(children.begin(), children.end(), childSlot - 1) == children.end()) children.push_back(childSlot - 1);
}
