// The detail text of a goods entry in the two buying windows (the NPC shop and the store buy
// view): the display item of the goods, its rows, and one text builder per item class. The
// windows share the line helpers; `Window` says which classes get a builder and which of the
// few differing lines apply.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Item;
class ItemEquipPrototype;
class ItemPrototype;
class stShopItem;
class inst_item_prop;

class GoodsDetailText {
public:
    enum class Window { NpcShop, BuyView };

    explicit GoodsDetailText(Window window) : mWindow(window) {}

    // The display item of the last goods and its rows; all empty when it could not be made.
    std::shared_ptr<Item> m_item;
    const inst_item_prop* m_itemProp = nullptr;
    const ItemPrototype* m_itemProto = nullptr;
    const ItemEquipPrototype* m_equipProto = nullptr;
    // The buy view's attribute requirement table: potential type -> required value, in
    // insertion order.
    std::vector<std::pair<uint32_t, double>> limitAttGroup;

    // Makes the display item of `entry` and remembers it with its rows; false when no item
    // can be made.
    bool SetProperty(const stShopItem& entry);
    // The text of the remembered item by its class (SetProperty first).
    std::string Build(const stShopItem& entry);
    // The most a count entry takes for `itemId`: its row's stack, 999 when 0 or without row.
    static uint32_t StackOf(uint32_t itemId);
    // `text` without one trailing line break.
    static std::string CheckStr(std::string_view text);

    // --- the builders and their line helpers ---
    std::string GetSkillBook() const;
    std::string GetEquipNpcShop() const;
    std::string GetEquipInfo(const stShopItem& entry);
    std::string GetPetguardInfo(uint32_t itemId) const;
    std::string GetMountInfo(uint32_t itemId) const;
    std::string GetEagleInfo(uint32_t itemId) const;
    // Class lines of the equipment row's class limits (class 1 to 11 not -1).
    std::string GetEquipCareer() const;
    // A line break, then the classes of the item row's class bits at the hero's transfer count.
    std::string GetCareerLimitData() const;
    // The skill book's classes (the NPC shop's form).
    std::string GetSkillBookCareer() const;
    std::string GetCareerDetail(int32_t transfers, uint32_t career) const;
    // The NPC shop's equipment lines after the classes: skills with their costs, lucky
    // attributes in stored order, the append attribute, excellent attributes ascending.
    std::string GetSkillAttData() const;
    std::string GetLuckyAttData() const;
    std::string GetAppendAttData() const;
    std::string GetExcellentAttData() const;
    // The requirement table for forge level `forge`, with the forge increase.
    void GetForgeAttData(uint32_t forge);
    void GetForgeAdditionLimitAtt(uint32_t forge);
    // An eagle attribute's value with the hero's control potential share.
    static double SpecialBaseAtt(uint32_t type, double value);

private:
    bool IsBest() const;
    std::string BaseLines() const;
    std::string PotentialLines() const;
    void AddLimit(uint32_t type, double value);
    // Caption text, then "({name}{value})" of keys[i], values[i] for each index i.
    static std::string AttLines(uint32_t caption, std::span<const uint8_t> indexes, std::span<const uint32_t> keys,
                                std::span<const double> values);

    Window mWindow;
};
