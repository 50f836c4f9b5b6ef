/*
 * Fills a player from its create block and answers typed questions about its cells, guild and
 * equipment. The block is read strictly in sequence: unit part, name and guild, optional path,
 * then appearance list, so each reader must consume exactly its own fields. Events and hooks go
 * out at fixed points between these reads, and a listener to the head data event runs before path
 * and equipment are read if it is called at once. The run check is deferred and guarded by a life
 * token.
 */
#include "world/Player.h"

#include <cmath>
#include <limits>

#include "app/GameTools.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "features/guild/records/Gang.h"
#include "world/WorldHooks.h"

namespace {

using PP = ObjectDef::PLAYER_PROPERTIES;
using P64 = ObjectDef::PLAYER64_PROPERTIES;

// The record is read whole and no item is made: the world objects make no items.
bool ReadRecordOnly(NetBuffer& packet, uint32_t& slot) {
    // The slot is kept but the record must be consumed in full, or the next record would be read
    // from the wrong position.
    slot = AppearenceRecord::Read(packet).slot;
    return false;
}

} // namespace

Player::Player(ObjectDef::OBJECT_TYPE type) : Unit(type) {}

Player::~Player() = default;

// --- create block ---

void Player::ReadFromCreatePacket(NetBuffer& packet) {
    Unit::ReadFromCreatePacket(packet);
    // The record is made once and refilled by later create blocks, so pointers to it survive a
    // repeated block.
    if (!m_gang) m_gang = std::make_unique<Gang>();
    ReadNameGuildAndShop(packet);
    MPEventManager::Post(MPETypes::HeadDataLoadComplete);
    if (packet.Read<bool>()) GetPathMoveComponent().StartMoveFromNavPath4Player(packet);
    LoadAllEquipItems(packet);
    AfterCreateRead();
}

void Player::ReadNameGuildAndShop(NetBuffer& packet) {
    SetName(packet.Read<std::string>());
    m_gang->m_selfGangId(packet.Read<uint32_t>());
    m_gang->m_selfGangName(packet.Read<std::string>());
    packet.Read(m_gang->m_selfGangTitle);
    // This must follow SetName, because the test compares the name just read. The answer then
    // decides whether shop name and camp rank belong to the local player or go into the maps under
    // this name.
    bool local = IsLocalPlayerName();
    std::string shopName = packet.Read<std::string>();
    if (local) ShopName = shopName;
    else dic_othername[Name()] = shopName;
    uint32_t campRank = packet.Read<uint32_t>();
    if (local) RunHook(WorldHooks::Get().SetLocalPlayerCampRank, campRank);
    else dic_otherCampRank[Name()] = campRank;
    packet.Read(m_slaughterValue);
}

bool Player::IsLocalPlayerName() const {
    const auto& slot = WorldHooks::Get().LocalPlayerName;
    // With no hook set, or no local name known yet, the player counts as someone else.
    if (!slot) return false;
    std::optional<std::string> local = slot();
    return local && *local == Name();
}

void Player::AfterCreateRead() {
    WorldHooks& hooks = WorldHooks::Get();
    if (SitSpellInstGuid() != 0) RunHook(hooks.RefreshUI, *this, kSitSpellId);
    if (RunStateSpellInstGuid() != 0) RunHook(hooks.RefreshUI, *this, kRunStateSpellId);
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddNewEvent(MPETypes::MASK_WEAR_RIDE, Guid().value, {pMountData.isRide});
}

// --- appearance list ---

void Player::LoadAllEquipItems(NetBuffer& packet) {
    // Old entries go before anything is read, so a piece absent from the new list does not linger
    // on the model.
    for (auto& entry : m_allEquipItems) entry.reset();
    const auto& load = WorldHooks::Get().LoadAppearenceItem;
    uint16_t count = packet.Read<uint16_t>();
    for (uint16_t i = 0; i < count; ++i) {
        std::shared_ptr<WorldItem> item;
        uint32_t slot = 0;
        bool made = load ? load(packet, item, slot) : ReadRecordOnly(packet, slot);
        // An item without a valid slot is dropped while reading goes on, as its record has already
        // been consumed. When two records name the same slot, the later one wins.
        if (made && item && slot < kEquipItemCount) m_allEquipItems[slot] = std::move(item);
    }
    ScheduleRunCheck();
}

void Player::ScheduleRunCheck() {
    std::weak_ptr<int> alive = mLifeToken;
    GameTools::WaitOneFarmeDo([this, alive] {
        // The token must be tested first: Guid() and controller() touch this object, which may
        // have been destroyed during the wait. The weak pointer is captured by value and does not
        // keep the player alive.
        if (alive.expired() || Guid() == ObjGUID::ObjGUID_NULL || !controller()) return;
        RunHook(WorldHooks::Get().ChangePlayerAnimShoesState, *this, MayRun());
    });
}

// --- virtual operations ---

void Player::Reset() {}

WorldItem* Player::GetEquipment(uint32_t attachType) const {
    // Attach types count from 1 and entries from 0, so type 1 reads entry 0 and type 30 reads
    // entry 29. Type 0 must be refused, since subtracting 1 from it would wrap.
    if (attachType < 1 || attachType > 30) return nullptr;
    return m_allEquipItems[attachType - 1].get();
}

WorldItem* Player::Piece(ItemEquipAttachType type) const { return GetEquipment(static_cast<uint32_t>(type)); }

// --- typed reads ---

PlayerCareer Player::Career() const { return static_cast<PlayerCareer>(GetS32Value(Cell(PP::PLAYER_FIELD_CAREER))); }
PlayerGender Player::Gender() const { return static_cast<PlayerGender>(GetS32Value(Cell(PP::PLAYER_FIELD_GENDER))); }

bool Player::HasPvpFlag(ObjectDef::PVP_FLAG flags) const {
    return HasOneOfFlag(Cell(PP::PLAYER_FIELD_PVP_FLAGS), static_cast<uint32_t>(flags));
}

ObjectDef::PK_MODE Player::GetPKMode() const {
    return static_cast<ObjectDef::PK_MODE>(GetS32Value(Cell(PP::PLAYER_FIELD_PK_MODE)));
}

int32_t Player::BattleTitle() const { return GetS32Value(Cell(PP::PLAYER_FIELD_BATTLE_TITLE)); }
int32_t Player::RebornNum() const { return GetS32Value(Cell(PP::PLAYER_FIELD_REBORN_NUM)); }
int32_t Player::GetTransferCount() const { return GetS32Value(Cell(PP::PLAYER_FIELD_TRANSFER_NUM)); }
int32_t Player::m_vipLv() const { return GetS32Value(Cell(PP::PLAYER_FIELD_VIP_LEVEL)); }
int32_t Player::GetEquipMountGuid() const { return GetS32Value(Cell(PP::PLAYER_FIELD_EQUIP_MOUNT)); }
bool Player::IsPlayerShopOpenning() const { return GetS32Value(Cell(PP::PLAYER_FIELD_PERSONAL_SHOP)) != 0; }
int32_t Player::GetEquipMountProtoID() const { return GetS32Value(Cell(PP::PLAYER_FIELD_LEVEL_MOUNT)); }
bool Player::IsEquipingEagle() const { return GetS32Value(Cell(PP::PLAYER_FIELD_EAGLE_GUID)) != 0; }

bool Player::IsRidingMount() const {
    return HasFlag(Cell(PP::PLAYER_FIELD_FLAGS), static_cast<uint32_t>(ObjectDef::PLAYER_FLAG::IS_RIDE_MOUNT));
}

int64_t Player::CreateTime() const { return GetS64Value(Cell(P64::PLAYER64_FIELD_CREATE_TIME)); }

uint32_t Player::GetFightingValue() const {
    // The narrowing keeps the value modulo 2^32: a cell of 4294967297 reads as 1.
    return static_cast<uint32_t>(GetS64Value(Cell(P64::PLAYER64_FIELD_FIGHT_VALUE)));
}

int64_t Player::GetRichValue() const {
    double rich = std::trunc(GetF64Value(Cell(P64::PLAYER64_DOUBLE_RICH_VALUE)));
    // The cast of a value outside the range (or of NaN) is undefined: bound it first.
    constexpr double kMax = 9223372036854775808.0;  // 2^63
    if (std::isnan(rich)) return 0;
    // 2^63 is exact as a double while the largest int64_t is not, hence >= here. The lower bound
    // -2^63 is itself a valid int64_t, so the next test is a strict <. Within range, -3.7 has
    // already become -3.
    if (rich >= kMax) return std::numeric_limits<int64_t>::max();
    if (rich < -kMax) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rich);
}

int64_t Player::BattleScore() const { return GetS64Value(Cell(P64::PLAYER64_FIELD_BATTLE_SCORE)); }

std::string Player::GangName() const { return m_gang ? m_gang->m_selfGangName() : std::string(); }

// A negative post widens with its sign, as the post code's unsigned reading.
SIDUID Player::m_gangId() const {
    const uint32_t gangId = m_gang ? m_gang->m_selfGangId() : 0;
    return gangId == 0 ? SIDUID::SIDUID_NULL : SIDUID(0, gangId);
}

uint32_t Player::GangPost() const {
    // The signed step makes a post of -1 come out as 4294967295 rather than 255.
    return m_gang ? static_cast<uint32_t>(static_cast<int32_t>(m_gang->m_selfGangTitle)) : 0;
}
