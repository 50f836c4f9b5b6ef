// An item's quality and how it shows: colours, frame sprites, coloured names, effect names
// and the icon effect of equipment.
#include "features/items/Item.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RowList.h"
#include "data/ports/ResourcePort.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/records/ItemSuitManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/text/ColorTools.h"

namespace {

// The equipment ranks, in the order they are tried.
constexpr uint32_t kSuitRank = 6;
constexpr uint32_t kExcellentRank = 5;
constexpr uint32_t kGemRank = 2;
constexpr uint32_t kForgeRank = 7;
// A forge level, not a rank: it is the lowest level that earns kForgeRank, and only happens to
// equal it.
constexpr uint32_t kForgeRankLevel = 7;
constexpr uint32_t kLuckyRank = 1;

// Equipment must lie above this quality, so 4 is the first that counts as valuable.
constexpr uint32_t kValuableQuality = 3;
constexpr float kIconSfxScale = 0.95f;
constexpr const char* kStarPointName = "sf_xingxing01";

// An effect name of a row; "0" stands for none.
std::string EffectName(const std::string& name) { return name == "0" ? std::string() : name; }

// Every object below `root` (itself included) whose name contains `part`.
void CollectNamed(plaf::GameObject& root, const std::string& part, std::vector<plaf::GameObject*>& out) {
    // Matches by substring, so numbered or suffixed copies of a name are found too. The pointers
    // collected own nothing and last only as long as the objects.
    if (root.Name().find(part) != std::string::npos) out.push_back(&root);
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (plaf::GameObject* child = root.Child(i)) CollectNamed(*child, part, out);
}

} // namespace

// Equipment can rise above its prototype's quality but never fall below it: quality 4 with only
// lucky attributes stays max(4, 1) = 4. The first matching rank decides, so an excellent piece
// forged to level 9 gets 5 and not 7.
uint32_t Item::GetQuality() const {
    if (!m_pItemProto) return 0;
    const uint32_t quality = m_pItemProto->itemQuality;
    if (!IsItemClass(ItemClass::Equip) || !m_itemProp) return quality;
    const inst_item_prop& prop = *m_itemProp;
    uint32_t rank = 0;
    if (IsSuit()) rank = kSuitRank;
    else if (inst_item_prop::HasAny(prop.itemEquipExcellentAttrIdxs)) rank = kExcellentRank;
    else if (inst_item_prop::HasAny(prop.itemEquipInlayGems)) rank = kGemRank;
    else if (prop.itemEquipForgeLevel >= kForgeRankLevel) rank = kForgeRank;
    else if (IsBlueEquip()) rank = kLuckyRank;
    return std::max(quality, rank);
}

bool Item::IsBlueEquip() const { return m_itemProp && inst_item_prop::HasAny(m_itemProp->itemEquipLuckyAttrIdxs); }

// Wider than the excellent rank in GetQuality: wings count too, and so do attribute keys found
// through the record when both index lists are empty.
bool Item::IsExcellent() const {
    if (!m_itemProp) return false;
    const inst_item_prop& prop = *m_itemProp;
    if (inst_item_prop::HasAny(prop.itemEquipExcellentAttrIdxs) || inst_item_prop::HasAny(prop.itemWingExcellentAttrIdxs))
        return true;
    const RowList<uint32_t>* keys = prop.GetItemexcellentAttKeys();
    return keys && !keys->empty();
}

bool Item::IsSuit() const { return ItemSuitManager::Instance().IsItemInSuit(GetItemTypeID()); }

// An item may belong to several suits; the first in the list stands for it. Null when it is in
// none.
const ItemEquipSuit* Item::GetSuitCfg() const {
    const ItemSuitManager::SuitList* suits = ItemSuitManager::Instance().GetItemInSuitList(GetItemTypeID());
    return suits && !suits->empty() ? suits->front() : nullptr;
}

// Two separate rules: equipment is judged by its quality, ranks included, and everything else by
// having a base value.
bool Item::IsValuable() const {
    if (m_pEquipProto) return GetQuality() > kValuableQuality;
    return m_pItemProto && m_pItemProto->baseValue != 0;
}

// --- colours and names ---

CommonColorType Item::GetColorTypeByQuality(uint32_t quality) {
    // The cast relies on the colour types for qualities 1 to 8 having the same numbers. Quality 0
    // or 9 falls back to white.
    if (quality >= 1 && quality <= 8) return static_cast<CommonColorType>(quality);
    return CommonColorType::Quality_White;
}

CommonColorType Item::GetItemQualityColorType() const { return GetColorTypeByQuality(GetQuality()); }

std::string Item::GetItemQualityColorStr(uint32_t quality) {
    return ColorTools::GetColorStrByColorType(GetColorTypeByQuality(quality));
}

std::string Item::GetItemQualityColorStr() const { return GetItemQualityColorStr(GetQuality()); }

plaf::UiColor Item::GetItemQualityTextColor(uint32_t quality) {
    return ColorTools::GetColorByColorType(GetColorTypeByQuality(quality));
}

plaf::UiColor Item::GetItemQualityColor() const { return GetItemQualityTextColor(GetQuality()); }

std::string Item::GetItemNameWithQualityColor() const {
    return ColorTools::GetStringWithColorByColorType(m_itemName, GetItemQualityColorType());
}

// Knows only the prototype, so the colour follows the base quality. The same piece can show
// another colour through GetItemNameWithQualityColor, which counts ranks such as suit or forge.
std::string Item::GetItemNameByColor(const ItemPrototype* proto) {
    if (!proto) return "";
    return ColorTools::GetStringWithColorByColorType(DataManager::GetItemName(proto->itemTypeID),
                                                     GetColorTypeByQuality(proto->itemQuality));
}

std::string Item::GetItemNameByColor(uint32_t itemID) {
    return GetItemNameByColor(DataManager::GetItemPrototype(itemID));
}

void Item::GetItemQualityIconSprite(plaf::Sprite& sprite) const {
    sprite.spriteName = ItemDef::GetSpriteNameByQuality(GetQuality());
    sprite.MarkAsChanged();
}

std::string Item::GetEquipEffect() const {
    return m_itemProp ? EffectName(m_itemProp->starAndQuality.qualityEffectName) : std::string();
}

std::string Item::GetPropEffect() const { return m_pItemProto ? EffectName(m_pItemProto->itemEffectSfx) : std::string(); }

// --- the icon effect of equipment ---

void Item::LoadItemIconSfx2Widget(plaf::Widget& widget) const {
    plaf::GameObject* holder = widget.GetGameObject();
    const auto& make = ResourcePort::Get().GetOrAddSfxLoader;
    UiSfxLoader* loader = holder && make ? make(*holder) : nullptr;
    if (!loader) return;
    loader->UnloadSFX();  // every item clears the widget's effect
    if (!IsItemClass(ItemClass::Equip)) return;
    const std::string name = GetItemIconSfxName(GetQuality(), GetItemEquipForgeLevel());
    if (name.empty()) return;
    loader->FollowTarget(&widget);
    loader->m_scale = plaf::Vector3{static_cast<float>(widget.width) * kIconSfxScale,
                                    static_cast<float>(widget.height) * kIconSfxScale, kIconSfxScale};
    // Set before the effect name, so it is in place when loading starts. It captures raw pointers,
    // so holder and loader must still exist when it runs. Stars are stretched along y by the
    // width-based scale: a width of 100 gives 95.
    loader->_callBack = [holder, loader] {
        std::vector<plaf::GameObject*> stars;
        CollectNamed(*holder, kStarPointName, stars);
        for (plaf::GameObject* star : stars) star->GetTransform().SetLocalScale({1, loader->m_scale.x, 1});
    };
    loader->SetSfxName(name);
}

// Finds the row with the highest forge level reached within the quality's band. Quality 5 and
// forge 9 search from key 6009; with rows 6007 and 6010 for levels 7 and 10, the search stops at
// 6010, whose level is not reached, and steps back to 6007.
std::string Item::GetItemIconSfxName(uint32_t quality, uint32_t forgeLevel) {
    const auto& rows = DBMgr::Instance().tblEquipForgeSfx->GetSortTable();
    const uint64_t band = uint64_t{quality} + 1;
    const size_t found = rows.LowerBound(band * 1000 + forgeLevel);
    if (found == 0) return "";  // at or below the first row: the first row is never chosen
    size_t chosen = found;
    if (found >= rows.size() || forgeLevel < rows.At(found).equipLevels) chosen = found - 1;
    const EquipForgeSfx& row = rows.At(chosen);
    // Stepping back can land in the band of a lower quality; the type check then gives no effect
    // instead of a foreign one.
    return row.Type == band ? row.sfxId : std::string();
}
