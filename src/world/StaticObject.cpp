/*
 * Fills a static object from its create packet and turns loot blocks into loot state. Fields are
 * read strictly in wire order, because each read advances the packet: base part, prototype id,
 * spawn id, trigger radius, loot block. Items and money both end up as one item record, so code
 * that reads the loot needs no separate money path. The drop sound is a side effect of reading
 * such a block.
 */
#include "world/StaticObject.h"

#include "app/CTimeZoneMgr.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/ItemPort.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ResourceRows.h"
#include "world/WorldHooks.h"
#include "world/WorldItem.h"

namespace {
enum LootKind : uint8_t { kNoLoot = 0, kItemRecord = 1, kCurrency = 2 };
}

StaticObject::StaticObject() : Locatable(ObjectDef::OBJECT_TYPE::TYPE_STATICOBJECT) {}

StaticObject::~StaticObject() = default;

void StaticObject::ReadFromCreatePacket(NetBuffer& packet) {
    Locatable::ReadFromCreatePacket(packet);
    uint32_t prototype = packet.Read<uint32_t>();
    // The row pointer may be null for an unknown id; GetEntry then answers 0, and the name is
    // still looked up by the raw id.
    m_pProto = DBMgr::Instance().tblSObjPrototype->GetEntry(prototype);
    SetName(DBMgr::GetText(prototype, STRING_TEXT_TYPE::SOBJ_NAME));
    packet.Read(m_spawnId);
    packet.Read(m_triggerRadius);
    ReadFromLootPrizesAppearancePacket(packet);
}

void StaticObject::ReadFromLootPrizesAppearancePacket(NetBuffer& packet) {
    uint8_t kind = packet.Read<uint8_t>();
    if (kind == kNoLoot) return;
    WorldHooks& hooks = WorldHooks::Get();
    if (kind == kItemRecord) {
        auto record = std::make_shared<inst_item_prop>();
        record->Load(packet);
        // Stored only after Load has returned, so a record that throws half way leaves the
        // previous loot in place.
        m_lootPrizes = record;
        std::shared_ptr<WorldItem> shown = AskHook<std::shared_ptr<WorldItem>>(hooks.FakeFromItemProp, nullptr, *record);
        // The shown item serves only to find the sound; without one the loot stays stored and the
        // drop is silent.
        PlayDropSound(shown ? shown->GetItemProto() : nullptr);
    } else if (kind == kCurrency) {
        uint8_t chequeType = packet.Read<uint8_t>();
        uint64_t amount = packet.Read<uint64_t>();
        auto record = std::make_shared<inst_item_prop>();
        record->itemTypeID = DataManager::GetChequeItemTypeID(chequeType, true);
        record->itemCount = static_cast<uint32_t>(amount);
        m_lootPrizes = record;
        std::shared_ptr<LookupItem> shown = AskHook<std::shared_ptr<LookupItem>>(
            ItemPort::Get().FakeFromItemTypeID, nullptr, record->itemTypeID, record->itemCount, 0u);
        PlayDropSound(shown ? shown->GetItemProto() : nullptr);
    }
    // Assigned once the whole list has been read, so a packet that ends early keeps the former
    // drop data. For a kind above 2 these fields follow the kind byte directly.
    m_dropItemData = ReadDropItemData(packet);
}

std::shared_ptr<CDropItemData> StaticObject::ReadDropItemData(NetBuffer& packet) {
    auto drop = std::make_shared<CDropItemData>();
    drop->protectTime = CTimeZoneMgr::GetDateTimeByStamp(packet.Read<uint64_t>());
    uint32_t count = packet.Read<uint32_t>();
    // A count of 0 gives an empty list, not a null drop data.
    for (uint32_t i = 0; i < count; ++i) drop->playerCanPickUp.push_back(packet.Read<ObjGUID>());
    return drop;
}

void StaticObject::PlayDropSound(const ItemPrototype* proto) {
    if (!proto || proto->itemDropSoundId == 0) return;
    const ResourceSound* sound = DBMgr::Instance().tblResourceSound->GetEntry(proto->itemDropSoundId);
    AppGame* game = AppGame::Instance();
    if (sound && game) game->PlayAudio(sound->strFile, PlayAudioType::Monster, false);
}

uint32_t StaticObject::GetEntry() const { return m_pProto ? m_pProto->sobjTypeId : 0; }

void StaticObject::ChangePrototype(uint32_t sobjTypeId) {
    m_pProto = DBMgr::Instance().tblSObjPrototype->GetEntry(sobjTypeId);
}
