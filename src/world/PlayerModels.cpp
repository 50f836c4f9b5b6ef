// The player's model choices, shown mount, mount speed, wealth level and run rule.
#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/LevelRows.h"
#include "data/rows/MountRows.h"
#include "data/rows/SystemRows.h"
#include "world/LocatableController.h"
#include "world/Player.h"
#include "world/WorldHooks.h"

namespace {

using AT = ItemEquipAttachType;
using PP = ObjectDef::PLAYER_PROPERTIES;

// A prototype of this level stands for a transform.
constexpr uint32_t kTransformPrototypeLevel = 100;
// The map type in which no mount is shown.
constexpr uint16_t kNoMountMapType = 5;
// The mount value that is the speed.
constexpr uint32_t kMountSpeedAttr = 1202;

// A null item gives 0, which the getters below also return for nothing to show, so the result of
// Piece can be passed in unchecked.
uint32_t ModelOf(const WorldItem* item) { return item ? item->GetItemModelID() : 0; }

} // namespace

// Only the real weapon decides the type; a fashion weapon changes the look in GetWeaponModelID but
// not this.
EquipWeaponType Player::GetCurWeaponType() const {
    const WorldItem* weapon = Piece(AT::Weapon);
    return weapon ? weapon->GetItemWeaponType() : EquipWeaponType::none;
}

// Any non-zero result replaces the body model and makes the weapon, cloak and wing getters return
// 0. A prototype at the transform level wins over a worn mask, even when its model is 0.
uint32_t Player::GetTransformID() const {
    const CharPrototype* proto = GetProto();
    if (proto && proto->level == kTransformPrototypeLevel) return proto->modelId;
    return ModelOf(Piece(AT::Mask));
}

uint32_t Player::GetBodyModelID() const {
    if (uint32_t transform = GetTransformID()) return transform;
    // Wearing the piece is what decides, not its model: a fashion skin whose model is 0 gives 0
    // and does not fall through to the cloth or the prototype.
    if (const WorldItem* skin = Piece(AT::Fashion_Skin)) return skin->GetItemModelID();
    if (const WorldItem* cloth = Piece(AT::Cloth)) return cloth->GetItemModelID();
    const CharPrototype* proto = GetProto();
    return proto ? proto->modelId : 0;
}

// Gives an item type ID, unlike the body, cloak and wing getters, which give model IDs. The
// fashion weapon is looked at only after a real weapon is found, so alone it shows nothing.
uint32_t Player::GetWeaponModelID() const {
    if (GetTransformID() != 0) return 0;
    const WorldItem* weapon = Piece(AT::Weapon);
    if (!weapon) return 0;
    const WorldItem* fashion = Piece(AT::Fashion_Weapon);
    if (fashion && fashion->GetItemTypeID() != 0) return fashion->GetItemTypeID();
    return weapon->GetItemTypeID();
}

uint32_t Player::GetCloakModelID() const { return GetTransformID() != 0 ? 0 : ModelOf(Piece(AT::Cloak)); }

uint32_t Player::GetWingModelID() const { return GetTransformID() != 0 ? 0 : ModelOf(Piece(AT::Fashion_Wing)); }

ItemModelSfxInfo Player::GetWeaponSfxInfo() const {
    if (controller() && AskHook<bool>(WorldHooks::Get().IsPlayerShapeshift, false, *this)) return {};
    const WorldItem* weapon = Piece(AT::Weapon);
    return weapon ? weapon->GetItemModelSfxInfo() : ItemModelSfxInfo{};
}

int32_t Player::GetMountModelID() const {
    const WorldHooks& hooks = WorldHooks::Get();
    if (!controller() || !controller()->IsVisibleByPlayer()) return 0;
    if (HasPvpFlag(ObjectDef::PVP_FLAG::PVP_FLAG_ENABLE_ZONE_SAFE)) return 0;
    if (AskHook<bool>(hooks.IsInQianyue, false, Guid())) return 0;
    InstGUID instance = AskHook<InstGUID>(hooks.InstanceGuid, InstGUID{});
    // The display cell is read only for a living, riding player, so a value still in it shows no
    // mount after death or dismounting.
    if (instance.TID() != kNoMountMapType && !IsDead() && IsRidingMount())
        return GetS32Value(Cell(PP::PLAYER_FIELD_DISP_MOUNT));
    return 0;
}

float Player::GetEquipMountSpeed() const {
    const MountPrototype* mount =
        DBMgr::Instance().tblMountPrototype->GetEntry(static_cast<uint32_t>(GetEquipMountProtoID()));
    if (!mount) return 0;
    // Types and values pair up by index, so the shorter list sets the bound. Types {7, 1202} with
    // values {5, 30} give 30; with values {5} the speed entry is out of reach and the result is 0.
    size_t n = std::min(mount->attTypes.size(), mount->attValues.size());
    for (size_t i = 0; i < n; ++i)
        if (mount->attTypes[i] == kMountSpeedAttr) return static_cast<float>(mount->attValues[i]);
    return 0;
}

uint32_t Player::GetRichValueLv() const {
    int64_t rich = GetRichValue();
    if (rich < 0) return 0;
    const auto& levels = DBMgr::Instance().tblLvSummary;
    uint32_t level = 0;
    // The bound keeps ++level from wrapping to 0.
    while (level < UINT32_MAX) {
        const LvSummary* row = levels->GetEntry(uint64_t{level} + 1);
        // Levels are climbed one by one, and a threshold equal to the wealth counts as reached.
        // With thresholds 100, 500 and 2000, a wealth of 600 gives level 2 and 99 gives 0. A
        // missing or zero row ends the table.
        if (!row || row->Wealth == 0 || row->Wealth > static_cast<double>(rich)) break;
        ++level;
    }
    return level;
}

bool Player::MayRun() const {
    std::vector<uint32_t> unlimited = DataManager::GetGlobalValueU32Vals(global_value_Id::UnlimitedRunning);
    // A listed career runs whatever its boots. Others need boots forged to at least the configured
    // level, and without that setting they may not run.
    if (std::find(unlimited.begin(), unlimited.end(), static_cast<uint32_t>(Career())) != unlimited.end())
        return true;
    const GlobalValue* shoesLevel = DataManager::GetGlobalValue(global_value_Id::CanRunShoesLevel);
    const WorldItem* boots = Piece(AT::Bootclass);
    return shoesLevel && boots && boots->GetItemEquipForgeLevel() >= shoesLevel->value;
}
