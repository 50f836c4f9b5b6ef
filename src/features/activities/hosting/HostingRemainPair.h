// One item row of the hosting purchase panel: the goods entry that sells a hosting item, the
// row's labels (found once under its template by name), how many items cover the offline
// time and how many the player buys, and the purchase confirmation over the hero's money.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ObjectRef.h"

class ItemPrototype;
class stShopItem;

namespace plaf {
class GameObject;
class Label;
} // namespace plaf

class HostingTable_RemainPair {
public:
    // The number of named children a loaded row has found.
    static constexpr uint8_t kFieldCount = 10;

    plaf::Ref<plaf::GameObject> templete;
    plaf::Ref<plaf::Label> lblName, lblPrice, lblMult, lblNeed, lbl_Cantbuy, lblNum;
    plaf::Ref<plaf::GameObject> go_Canbuy;
    uint32_t numBuy = 0;
    uint32_t numNeedBuy = 0;
    uint8_t initCount = 0;
    bool opt_resetBuynum = true;
    uint32_t index = 0;
    std::shared_ptr<stShopItem> shopItem;
    const ItemPrototype* itemproto = nullptr;
    std::function<void()> OnForceBuy;
    std::function<void(uint32_t itemid, uint32_t itemneed)> OnBuy;
    double timeUnuse = 0;  // seconds to cover
    // Runs a call a moment later (the window's delayed call): the first money box is still
    // closing while its answer runs, so the second one opens once it has left the stack.
    std::function<void(std::function<void()>)> OnNextFrame;

    HostingTable_RemainPair() = default;
    HostingTable_RemainPair(const HostingTable_RemainPair&) = delete;
    HostingTable_RemainPair& operator=(const HostingTable_RemainPair&) = delete;

    bool DataLoaded() const { return initCount == kFieldCount; }
    void Init(uint32_t ind, std::shared_ptr<stShopItem> stitem, std::function<void(uint32_t, uint32_t)> actbuy,
              std::function<void()> actforcebuy);
    // Finds the named children of the template (inactive ones too) and wires its buttons.
    void InitField();
    void ResetLabel();
    void OnClickAdd();
    void OnClickSub();
    void OnClickBuy();
    void ResponseGoldBuy();
    void ResponseRecharge();
    static void ResponseClose();

    // The price of `count` items, in 64 bits: a 32-bit product could wrap below the money held.
    uint64_t Total() const;

private:
    // The row's buttons call back only while the row lives.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    void Buy();
};
