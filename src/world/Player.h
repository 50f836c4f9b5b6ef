// The data class of a player character in the world: other players, the automatic players
// and, as the base of the local player, the hero. It adds to Unit the name and guild, the
// shop name and camp rank, the appearance pieces (what the model shows), the typed reads of
// the player cells and the model choices the model assembly asks for. Main thread only.
//
// The player part of a create block (after the unit part):
//   string name, u32 guild id, string guild name, i8 guild post, string shop name,
//   u32 camp rank, i64 slaughter value, bool moving along a path (when true the path block:
//   target 3 x f32, f32 keep distance, u32 path count, u32 point count, the points), then
//   the appearance list: u16 count of appearance records (AppearenceRecord).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/SIDUID.h"
#include "data/rows/AttributeEnums.h"
#include "data/rows/ItemEnums.h"
#include "features/items/records/MountData.h"
#include "world/Unit.h"
#include "world/WorldItem.h"

class Gang;

class Player : public Unit {
public:
    // Appearance entries: entry i holds the piece of attach type i + 1.
    static constexpr size_t kEquipItemCount = 31;
    // The spells whose state the spell presentation refreshes after a create block.
    static constexpr uint32_t kSitSpellId = 50102;
    static constexpr uint32_t kRunStateSpellId = 50118;

    // Empty maps and appearance entries, then the unit base of `type` (player, automatic
    // player or local player).
    explicit Player(ObjectDef::OBJECT_TYPE type = ObjectDef::OBJECT_TYPE::TYPE_PLAYER);
    ~Player() override;

    // The unit part, then the player part (above). HeadDataLoadComplete (875) is raised
    // after the slaughter value; after the appearance list the sit and run-state refreshes
    // (for a non-zero instance id each) and MASK_WEAR_RIDE (803) with the Guid and
    // [pMountData.isRide]. A part cut short throws NetBufferOutOfRange at the first missing
    // field; what was read stays.
    void ReadFromCreatePacket(NetBuffer& packet) override;

    // Empties every entry, then reads a u16 count and that many records; each record whose
    // item was made goes into entry `slot` (slots outside 0 to 30 are skipped). A list cut
    // short throws at the first missing record and keeps the entries read before it. At the
    // end of the frame, when the Guid is set and a controller is registered for it, the
    // controller's run check (WorldHooks::ChangePlayerAnimShoesState).
    void LoadAllEquipItems(NetBuffer& packet);

    // --- virtual operations (this class's, after Unit's) ---
    // Nothing for other players; the local player resets its own state.
    virtual void Reset();
    // Entry attachType - 1 for 1 <= attachType <= 30, else none.
    virtual WorldItem* GetEquipment(uint32_t attachType) const;

    // --- typed reads of the player cells ---
    PlayerCareer Career() const;
    PlayerGender Gender() const;
    bool HasPvpFlag(ObjectDef::PVP_FLAG flags) const;
    ObjectDef::PK_MODE GetPKMode() const;
    int32_t BattleTitle() const;
    int32_t RebornNum() const;
    int32_t GetTransferCount() const;
    int32_t m_vipLv() const;
    int32_t GetEquipMountGuid() const;
    bool IsPlayerShopOpenning() const;
    // A MountPrototype key.
    int32_t GetEquipMountProtoID() const;
    bool IsEquipingEagle() const;
    bool IsRidingMount() const;
    int64_t CreateTime() const;
    // The low 32 bits of the 64-bit fighting value cell.
    uint32_t GetFightingValue() const;
    uint64_t m_Fighting() const { return GetFightingValue(); }
    // The rich value cell read as a double, cut toward zero; not a number gives 0, a value
    // beyond the 64-bit range the nearest bound.
    int64_t GetRichValue() const;
    int64_t BattleScore() const;
    int32_t ConsciousLevel() const { return 0; }
    // The guild record's own name and post; "" and 0 before the first create block.
    std::string GangName() const;
    uint32_t GangPost() const;
    std::string GangFlag() const { return ""; }
    // The guild as a server-and-user pair, the guild id being its user part; null in no guild.
    SIDUID m_gangId() const;

    int32_t ShapeShiftId() const { return m_nShapeShiftId; }
    void ShapeShiftId(int32_t id) { m_nShapeShiftId = id; }

    // --- the model choices (PlayerModels.cpp) ---
    // The Weapon piece's weapon type, none without one.
    EquipWeaponType GetCurWeaponType() const;
    // The prototype's model for a prototype of level 100; else the Mask piece's model, or 0.
    uint32_t GetTransformID() const;
    // The transform id when not 0; else the model of the Fashion_Skin piece, of the Cloth
    // piece, or the prototype's model (0 without a prototype).
    uint32_t GetBodyModelID() const;
    // 0 while transformed or without a Weapon piece; else the item type id of the
    // Fashion_Weapon piece when there is one with a non-zero id, else the Weapon piece's.
    uint32_t GetWeaponModelID() const;
    // 0 while transformed; else the Cloak (Fashion_Wing) piece's model, or 0.
    uint32_t GetCloakModelID() const;
    uint32_t GetWingModelID() const;
    // The empty pair while the controller is shape-shifted; else the Weapon piece's pair.
    ItemModelSfxInfo GetWeaponSfxInfo() const;
    // The mount to show: 0 without a controller, with an invisible one, in a safe zone, for a
    // player of the wolf-soul battle's qianyue map; else the shown-mount cell when the
    // current instance's map type is not 5, the player lives and rides; else 0.
    int32_t GetMountModelID() const;
    // Value 1202 of the equipped mount's MountPrototype row (attTypes and attValues read in
    // parallel up to the shorter one); 0 without the row or the value.
    float GetEquipMountSpeed() const;
    // The number of leading LvSummary rows of keys 1, 2, 3, ... whose Wealth is neither 0
    // nor above the rich value; the first row that fails, or a missing row, ends the count.
    uint32_t GetRichValueLv() const;
    // The run rule of the controller's check: the career is in the UnlimitedRunning list
    // (global value 117), or the Bootclass piece's forge level reaches CanRunShoesLevel
    // (global value 98). A missing row allows nothing.
    bool MayRun() const;

    // --- fields ---
    // Made at the first create block: the guild id, name and post of the player.
    std::unique_ptr<Gang> m_gang;
    // The local player's own shop name (set on the local player's object only).
    std::string ShopName;
    // Shop name and camp rank of other players, by player name.
    std::map<std::string, std::string> dic_othername;
    std::map<std::string, uint32_t> dic_otherCampRank;
    int64_t m_slaughterValue = 0;
    std::array<std::shared_ptr<WorldItem>, kEquipItemCount> m_allEquipItems;
    uint32_t m_ShowTitleId = 0;
    MountData pMountData;

private:
    // Fields 1 to 7 of the player part.
    void ReadNameGuildAndShop(NetBuffer& packet);
    // The object is the local player's: its name equals the local player's name.
    bool IsLocalPlayerName() const;
    // After the appearance list: the sit and run-state refreshes, then MASK_WEAR_RIDE.
    void AfterCreateRead();
    // The piece of one attach type through GetEquipment.
    WorldItem* Piece(ItemEquipAttachType type) const;
    // The controller's run check one frame later, unless the player is gone by then.
    void ScheduleRunCheck();

    int32_t m_nShapeShiftId = 0;
    // Dropped with the player: a deferred step that finds it expired does nothing.
    std::shared_ptr<int> mLifeToken = std::make_shared<int>(0);
};
