// The detail text of a goods entry in the two buying windows (the NPC shop and the store buy
// view): the display item of the goods, its rows, and one text builder per item class. The
// windows differ in which classes get a builder and in a few lines; `Window` says which rules
// apply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

    // Makes the display item of `entry` and remembers it with its rows; false when no item
    // can be made.
    bool SetProperty(const stShopItem& entry);
    // The text of the remembered item by its class (SetProperty first).
    std::string Build(const stShopItem& entry) const;
    // The most a count entry takes for `itemId`: its row's stack, 999 when 0 or without row.
    static uint32_t StackOf(uint32_t itemId);
    // `text` without one trailing line break.
    static std::string CheckStr(std::string_view text);

private:
    Window mWindow;
};
