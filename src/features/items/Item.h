// One item instance as the client knows it: the server's record joined with the table rows
// of its type (the prototype, and the equipment, ornament or wing row of its class) and the
// place where it lies. Windows of every feature ask it for names, qualities and colours,
// counts, durability, use limits, model ids, its icon effect, its attribute maps and its
// fighting power.
//
// Container items keep the record their container read and are changed in place by the
// item messages; display items (from a type id and count, or from a record) lie in the
// display kind and never enter a container. An item has no record and no prototype until
// Load (or HandleReplaceItemPacket) succeeds, and nothing else may be asked before.
// Item.cpp holds loading and the plain read-outs; model/Item*.cpp the display items, the
// quality and its look, the use limits and models, and the attribute maps. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ports/ItemPort.h"
#include "data/rows/ItemEnums.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/records/ItemDef.h"
#include "features/items/records/inst_item_prop.h"
#include "ui/UIItemData.h"
#include "world/WorldItem.h"

class ItemEquipPrototype;
class ItemEquipSuit;
class ItemOrnaPrototype;
class ItemPrototype;
class ItemSealOrMedalPrototype;
class ItemWingPrototype;
class NetBuffer;
class TextUnpacker;
enum class CommonColorType : int32_t;
namespace CodeShare {
class UIGameItemData;
}
namespace plaf {
class Sprite;
class Widget;
struct UiColor;
}

class Item : public CodeShare::UIItemData, public LookupItem, public RuleItem, public WorldItem {
public:
    // Where an active attribute comes from.
    enum class SOURCE_TYPE : uint32_t { TYPE_STAR = 1, TYPE_STAR_END = 18, TYPE_GEM = 19, TYPE_GEM_END = 24, TYPE_SOUL = 25 };
    struct ItemActiveAttr {
        SOURCE_TYPE sourceType{};
        uint8_t attrid = 0;
        uint8_t calType = 0;
        uint32_t attrvalue = 0;
    };
    // Attribute type (a FightCapacity type) -> value; a new map for every call.
    using AttrMap = std::map<uint32_t, double>;
    using AttrMapPtr = std::unique_ptr<AttrMap>;  // null: an empty result

    Item() = default;

    // --- loading and state (Item.cpp) ---
    // Refuses (false, nothing changed) a record of type 0, a type without prototype row
    // (looked up when `pItemProto` is null) and a prototype of another type; else keeps both,
    // then ApplyItemXXXPrototype and ResetItemQualityAndStar.
    bool Load(const ItemPrototype* pItemProto, std::shared_ptr<inst_item_prop> itemProp);
    bool Fake(const ItemPrototype* pItemProto, std::shared_ptr<inst_item_prop> itemProp) {
        return Load(pItemProto, std::move(itemProp));
    }
    // The names of the type, then its class row: wing, ornament or equipment.
    void ApplyItemXXXPrototype();
    // Works out the star level, star quality and effect from the rich value, once per value.
    void ResetItemQualityAndStar();
    void SetItemSlot(ItemSlotType type, uint32_t slot);
    void SetItemCount(uint32_t itemCount);
    // The item messages, positioned at the record (or with its decoded counts). A record cut
    // short throws what its read throws and keeps what was read.
    void HandleReplaceItemPacket(NetBuffer& recvPack);
    void HandleUpdateItemPacket(NetBuffer& recvPack);
    // The message's count is the new total; `num` is not used.
    void HandleAddItemCountPacket(uint32_t itemCount, uint32_t num);
    void HandleSubItemCountPacket(uint32_t itemCount, uint32_t num);

    // --- display items (model/ItemDisplay.cpp) ---
    // Type ids 0 to 22 are currencies: their cheque item. A new record with the type, count,
    // owner and the prototype's rich value; false (and `pItem` null) without prototype row.
    static bool FakeFromItemTypeID(uint32_t itemTypeID, uint32_t itemCount, std::shared_ptr<Item>& pItem, uint32_t itemOwner);
    static std::shared_ptr<Item> FakeFromItemTypeID(uint32_t itemTypeID, uint32_t itemCount, uint32_t itemOwner = 0);
    // A display item sharing the caller's record.
    static bool FakeFromItemProp(std::shared_ptr<inst_item_prop> itemProp, std::shared_ptr<Item>& pItem);
    static std::shared_ptr<Item> FakeFromItemProp(std::shared_ptr<inst_item_prop> itemProp);
    // A list record of the type (a currency id becomes its cheque type and value); null
    // without prototype row.
    static std::shared_ptr<CodeShare::UIGameItemData> CreateGameItemData(uint32_t itemTypeID, uint32_t itemCount, bool isReward,
                                                                         bool isShowName, uint32_t bagidx);
    // The same keeping the type id given and the demanded and held counts, no cheque fields.
    static std::shared_ptr<CodeShare::UIGameItemData> CreateGameItemDatapProp(uint32_t itemTypeID, uint32_t itemCount,
                                                                              uint32_t itemHaveCount, bool isReward,
                                                                              bool isShowName, uint32_t bagidx);
    // One piece of another player's equipment, always read whole (u32 slot, u32 type id,
    // u32 forge level, bool excellent mark; from text three numbers and a bool); false when
    // its type has no prototype row.
    static bool LoadAppearenceItem(NetBuffer& pck, std::shared_ptr<Item>& item, uint32_t& slot);
    static bool LoadAppearenceItem(TextUnpacker& unpacker, std::shared_ptr<Item>& item, uint32_t& slot);
    // The display piece of an appearance record: the forge level, and the mark as excellent
    // index [0] on an Equip or Wing piece. Null without prototype row.
    static std::shared_ptr<Item> MakeAppearenceItem(uint32_t itemTypeID, uint32_t forgeLevel, bool excellent);
    // Growth previews on a display item.
    void SetFakeItemInfoByBaseItem(const Item& item, uint32_t growLv);
    void SetFakeItemBaseAndGrowInfo(uint32_t growLv);
    void SetFakeItemYunLingInfoByItem(const Item& item);
    static float GetItemStrengthGrowRichValue(uint32_t growLv, const ItemPrototype* proto);

    // --- plain read-outs (Item.cpp) ---
    const std::shared_ptr<inst_item_prop>& GetItemProp() const { return m_itemProp; }
    const ItemPrototype* GetItemProto() const override { return m_pItemProto; }
    const ItemEquipPrototype* GetEquipProto() const override { return m_pEquipProto; }
    const ItemOrnaPrototype* GetOrnaPrototype() const { return m_pOrnaProto; }
    const ItemWingPrototype* GetWingPrototype() const { return m_pWingProto; }
    const ItemSealOrMedalPrototype* GetSealOrMedalPrototype() const { return m_pSealOrMedalProto; }
    uint32_t GetItemTypeID() const override;
    uint32_t GetItemGuid() const;
    uint32_t GetGuid() const { return GetItemGuid(); }
    uint32_t GetItemCount() const;
    uint32_t GetItemAmount() const override { return GetItemCount(); }
    uint32_t GetOverlap() const { return GetItemCount(); }
    uint32_t GetItemOwner() const;
    bool IsItemBinding() const override { return GetItemOwner() != 0; }
    int64_t GetExpireTime() const;
    uint32_t GetCurDurability() const;
    uint32_t GetEquipStrengthenLevel() const;
    float GetRichValue() const;
    uint32_t GetCurConverterEXP() const;
    uint32_t GetShowStarEffect() const;
    uint32_t GetItemClass() const override;
    uint32_t GetSubClass() const override;
    uint32_t Get3rdClass() const;
    uint32_t GetIconId() const;
    uint32_t GetItemLevel() const;
    uint32_t GetSellPrice() const;
    uint32_t GetRequireLevel() const;
    uint32_t GetCareerLimit() const;
    bool CanEquip() const;
    bool CanSell() const override;
    bool CanDiscard() const override;
    bool IsSpecial() const override;
    bool CanShortcutUse() const;
    bool IsBatchUse() const { return isBatchUse(m_pItemProto); }
    static bool isBatchUse(const ItemPrototype* proto);
    bool IsItemConsumable() const;
    uint32_t GetItemSlotType() const override { return static_cast<uint32_t>(m_itemSlotType); }
    ItemSlotType GetSlotType() const { return m_itemSlotType; }
    uint32_t GetItemSlot() const override { return m_itemSlot; }
    bool IsEquiped() const { return m_itemSlotType == ItemSlotType::ItemSlotEquipType; }
    bool IsSpareEquiped(bool popMsg) const;
    const std::string& GetName() const { return m_itemName; }
    std::string ItemName() const override { return m_itemName; }
    const std::string& ItemDesc() const { return m_itemDesc; }
    const std::array<uint32_t, 6>& GetGemId() const { return m_gemId; }
    const std::map<SOURCE_TYPE, ItemActiveAttr>& GetItemActiveAttrs() const { return m_ItemActiveAttr; }
    // The class name text of the prototype's class, or of a class number.
    static std::string GetItemType(const ItemPrototype* itemProto);
    static std::string GetItemType(uint32_t type);
    // The record's forge level.
    uint32_t GetItemEquipForgeLevel() const override;
    // The record's values as the game rules read them.
    const RuleItemProp* GetRuleItemProp() const override;

    // --- quality and its look (model/ItemQuality.cpp) ---
    // Not equipment: the prototype's quality. Equipment: at least the first that applies of
    // 6 (suit piece), 5 (excellent), 2 (gems), 7 (forge 7 or more), 1 (lucky), 0.
    uint32_t GetQuality() const override;
    bool IsExcellent() const override;
    bool IsBlueEquip() const;
    bool IsSuit() const override;
    // The first suit holding the type; null when none.
    const ItemEquipSuit* GetSuitCfg() const;
    bool IsValuable() const;
    // Quality 1 to 8: the colour of that number; any other: white.
    static CommonColorType GetColorTypeByQuality(uint32_t quality);
    CommonColorType GetItemQualityColorType() const;
    static std::string GetItemQualityColorStr(uint32_t quality);
    std::string GetItemQualityColorStr() const;
    static plaf::UiColor GetItemQualityTextColor(uint32_t quality);
    plaf::UiColor GetItemQualityColor() const;
    std::string GetItemNameWithQualityColor() const;
    // The type's name in the colour of the prototype's own quality; "" without prototype row.
    static std::string GetItemNameByColor(const ItemPrototype* proto);
    static std::string GetItemNameByColor(uint32_t itemID);
    void GetItemQualityIconSprite(plaf::Sprite& sprite) const;
    std::string GetEquipEffect() const;
    std::string GetPropEffect() const;
    // Clears the widget's icon effect, then for equipment loads the effect of its quality
    // and forge level scaled to the widget.
    void LoadItemIconSfx2Widget(plaf::Widget& widget) const;
    static std::string GetItemIconSfxName(uint32_t quality, uint32_t forgeLevel);

    // --- use limits, durability, classes and models (model/ItemRules.cpp) ---
    // The prototype's canUse flag, then the control, level, career, gender, map and
    // client-side tests in that order.
    static bool CanUse(const ItemPrototype* proto);
    bool CanUse() const override { return CanUse(m_pItemProto); }
    static bool IsPassOutOfUseItem(const ItemPrototype* proto);
    static bool IsPassUseLimit(const ItemPrototype* proto);
    static bool IsPassMapLimit(const ItemPrototype* proto);
    static bool IsPassClientSpecialLimit(const ItemPrototype* proto);
    uint32_t GetItemConsumableCount() const;
    bool IsExpired() const;
    bool IsItemNeedDurability() const;
    uint32_t GetMaxDurability() const;
    uint32_t CalEquipForgetDurability() const;
    bool IsItemClass(ItemClass itemClass) const;
    bool IsItemClass(ItemClass itemClass, ItemSubClass subClass) const;
    bool IsItemClass(ItemClass itemClass, ItemSubClass subClass, Item3rdClass thirdClass) const;
    bool IsItemArmor() const;
    static bool IsSwEquip(uint32_t itemTypeID);
    bool IsSwEquip() const { return IsSwEquip(GetItemTypeID()); }
    uint32_t GetRegenerateType() const;
    bool IsEagleEquiping() const;
    static uint32_t GetItemModelID(const ItemPrototype* itemProto);
    static uint32_t GetItemModelID(uint32_t itemTypeID);
    uint32_t GetItemModelID() const override { return GetItemModelID(m_pItemProto); }
    // (type id, effect level of the grow level); level 0 unless a weapon has grown.
    static ItemModelSfxInfo GetItemModelSfxInfo(const Item& pItem);
    ItemModelSfxInfo GetItemModelSfxInfo() const override { return GetItemModelSfxInfo(*this); }
    // none for all but fashion; a fashion without weapon type logs an error.
    static ItemDef::EquipWeaponType GetItemWeaponType(const ItemPrototype* proto);
    ItemDef::EquipWeaponType GetItemWeaponType() const override { return GetItemWeaponType(m_pItemProto); }

    // --- attributes and fighting power (model/ItemAttributes.cpp) ---
    double GetFighting(int32_t slot) const;
    double GetSpareFighting(int32_t slot) const;
    AttrMapPtr GetEnchantStoneAttr() const;
    AttrMapPtr GetSealAttr() const;
    AttrMapPtr GetMedalAttr() const;
    AttrMapPtr GetBookAttr() const;
    AttrMapPtr GetEquipmentQiHunAttr() const;
    AttrMapPtr GetReputAttr() const;
    AttrMapPtr GetEquipmentGemAttrByIdx(int32_t idx) const;
    AttrMapPtr GetEquipmentAllGemAttr() const;
    AttrMapPtr GetYunLingAttr() const;
    AttrMapPtr GetCultivateAttr() const;
    AttrMapPtr GetOrnamentYangChengAttr(bool includeUnuseful) const;
    AttrMapPtr GetHunyuAttr() const;
    // Each soul jade of this ornament (a display item) with its attributes.
    std::vector<std::pair<std::shared_ptr<Item>, AttrMap>> GetOrnamentHunyuAttrDic() const;
    std::vector<inst_item_prop::HoleInfo> GetEquipmentGemList() const;
    ItemDef::HoleState GetGemHoleState(int32_t idx) const;
    ItemDef::HoleState GetSoulHoleState() const;
    uint32_t GetEquipmentGemFreeSlot() const;
    bool CanEquipmentInsertGemItem(const Item& targetGem) const;
    uint32_t GetEquipCategory() const;
    int32_t GetOranamentSlot(bool fromZero) const;
    uint32_t GetOrnamentHighestQuality() const;
    bool IsItemCanWashForEquip() const;
    uint32_t GetReputAttDesignID() const;
    uint32_t GetGrowAttributeID(uint32_t type, uint32_t add) const;

    // Filled by the rich-value replies: attribute kind 0 and 2.
    uint32_t EquipRich = 0;
    uint32_t EquipNextRich = 0;

private:
    const ItemEquipPrototype* m_pEquipProto = nullptr;
    const ItemOrnaPrototype* m_pOrnaProto = nullptr;
    const ItemWingPrototype* m_pWingProto = nullptr;
    const ItemSealOrMedalPrototype* m_pSealOrMedalProto = nullptr;  // nothing fills it
    const ItemPrototype* m_pItemProto = nullptr;
    std::shared_ptr<inst_item_prop> m_itemProp;
    ItemSlotType m_itemSlotType = ItemSlotType::ItemSlotEquipType;
    uint32_t m_itemSlot = 0;
    std::string m_itemName;
    std::string m_itemDesc;
    std::array<uint32_t, 6> m_gemId{};
    std::array<uint32_t, 3> m_strengthAttr{};
    std::map<SOURCE_TYPE, ItemActiveAttr> m_ItemActiveAttr;
    float itemTempRichValue = 0;
    mutable RuleItemProp m_ruleView;  // GetRuleItemProp's copy of the record's values
};
