/*
 * Runs one purchase row. Init searches the row's template for its labels and buttons, and
 * ResetLabel then turns the uncovered time into an item count and redraws the row. The add and
 * subtract buttons change numBuy and redraw through ResetLabel. The buy button compares the total
 * with the hero's bound gold and goes straight to Buy, or asks first; a yes repeats the test with
 * ordinary gold added, and a second yes ends in OnForceBuy. Callbacks that may outlive the row
 * hold a weak reference to mAlive and do nothing once it has expired.
 */
#include "features/activities/hosting/HostingRemainPair.h"

#include <string>
#include <utility>
#include <vector>

#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/items/Item.h"
#include "features/trade/store/stShopItem.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kBuyText = 835, kMultipleText = 4603, kLevelReqText = 2307;
constexpr uint32_t kBindGoldShortText = 2176, kGoldShortText = 2177, kYesText = 802, kNoText = 800;

// Entry `index` of a global value's list, 0 when it has none.
uint32_t EntryOf(global_value_Id id, uint32_t index) {
    const std::vector<uint32_t> values = DataManager::GetGlobalValueU32Vals(id);
    return index < values.size() ? values[index] : 0;
}

// The children of `root` (inactive ones too), depth first in child order.
template <class Fn> bool Walk(plaf::GameObject& root, Fn& visit) {
    // A true from the visitor ends the whole search, because each level of the recursion passes it
    // straight up. The visitor is taken by reference, so whatever it counts carries over between
    // levels.
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        plaf::GameObject* child = root.Child(i);
        if (!child) continue;
        if (visit(*child) || Walk(*child, visit)) return true;
    }
    return false;
}

} // namespace

void HostingTable_RemainPair::Init(uint32_t ind, std::shared_ptr<stShopItem> stitem, std::function<void(uint32_t, uint32_t)> actbuy,
                                   std::function<void()> actforcebuy) {
    // The template is searched first, so DataLoaded already tells whether ResetLabel may draw. A
    // null goods entry is accepted: itemproto becomes null, and the drawing and click methods
    // return early.
    InitField();
    index = ind;
    shopItem = std::move(stitem);
    itemproto = shopItem ? DataManager::GetItemPrototype(shopItem->m_itemId) : nullptr;
    numBuy = 0;
    OnForceBuy = std::move(actforcebuy);
    OnBuy = std::move(actbuy);
}

void HostingTable_RemainPair::InitField() {
    plaf::GameObject* root = templete.Get();
    if (!root) return;
    // The count restarts with each search, so DataLoaded stays false until all ten names have been
    // met again.
    initCount = 0;
    // The button handlers hold a raw this pointer. The weak copy of mAlive expires with the row,
    // so a click arriving later is dropped instead of reaching a destroyed object.
    std::weak_ptr<bool> alive = mAlive;
    auto onClick = [this, alive](plaf::GameObject& object, void (HostingTable_RemainPair::*action)()) {
        if (auto* button = object.GetComponent<plaf::Button>())
            button->onClick.push_back([this, alive, action] {
                if (!alive.expired()) (this->*action)();
            });
    };
    auto visit = [&](plaf::GameObject& child) {
        const std::string& name = child.Name();
        bool found = true;
        // Finding the name is what counts, not the component: a child called "price" without a
        // label still raises initCount. A label reference can therefore be null even when
        // DataLoaded is true.
        if (name == "price") lblPrice = plaf::Ref<plaf::Label>(child.GetComponent<plaf::Label>());
        else if (name == "multiple") lblMult = plaf::Ref<plaf::Label>(child.GetComponent<plaf::Label>());
        else if (name == "name") lblName = plaf::Ref<plaf::Label>(child.GetComponent<plaf::Label>());
        else if (name == "buynum") lblNum = plaf::Ref<plaf::Label>(child.GetComponent<plaf::Label>());
        else if (name == "neednum") lblNeed = plaf::Ref<plaf::Label>(child.GetComponent<plaf::Label>());
        else if (name == "CantBuy") lbl_Cantbuy = plaf::Ref<plaf::Label>(child.GetComponent<plaf::Label>());
        else if (name == "CanBuy") go_Canbuy = plaf::Ref<plaf::GameObject>(&child);
        else if (name == "BuyBtn") {
            onClick(child, &HostingTable_RemainPair::OnClickBuy);
            if (plaf::GameObject* first = child.Child(0))
                if (auto* label = first->GetComponent<plaf::Label>()) label->SetText(DataManager::GetText4UI(kBuyText));
        } else if (name == "SubBtn") onClick(child, &HostingTable_RemainPair::OnClickSub);
        else if (name == "AddBtn") onClick(child, &HostingTable_RemainPair::OnClickAdd);
        else found = false;
        if (found) ++initCount;
        // Ten distinct names are recognised above, matching kFieldCount, so the walk stops at the
        // tenth. A new named child needs both a branch here and a higher constant, or the search
        // ends too early.
        return initCount == kFieldCount;
    };
    Walk(*root, visit);
}

void HostingTable_RemainPair::ResetLabel() {
    if (!DataLoaded() || !shopItem) return;
    const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(shopItem->m_itemId, 1);
    plaf::SetText(lblName, item ? item->GetName() : std::string());
    plaf::SetText(lblPrice, std::to_string(shopItem->m_nowCost));
    // The list holds hundredths, so an entry of 150 is shown as 1.5 before the suffix text.
    const float multiple = static_cast<float>(EntryOf(global_value_Id::ItemAddExp, index)) / 100.0f;
    plaf::SetText(lblMult, StringBuilderManager::FormatValue(multiple, "F1") + DataManager::GetText4UI(kMultipleText));
    const uint64_t seconds = EntryOf(global_value_Id::ItemAddTime, index);
    // Negative time is raised to zero before the cast, since converting a negative double to an
    // unsigned integer is undefined.
    const auto whole = static_cast<uint64_t>(timeUnuse > 0 ? timeUnuse : 0);
    // A row without seconds per item covers nothing: no count rather than a division by zero.
    numNeedBuy = seconds == 0 ? 0 : static_cast<uint32_t>(whole / seconds);
    // Rounds up, so that a partly used item still counts. With 7300 seconds to cover and 3600 per
    // item, the division gives 2, 7300 exceeds 7200, and the need becomes 3. Comparing with the
    // original double also catches a fraction of a second that the cast cut off.
    if (seconds != 0 && timeUnuse > static_cast<double>(seconds) * numNeedBuy) ++numNeedBuy;
    plaf::SetText(lblNeed, std::to_string(numNeedBuy));
    // The needed count is preselected once. The flag drops only when there is time to cover, so a
    // redraw before that keeps the chance, and later redraws leave the player's own choice alone.
    if (opt_resetBuynum && timeUnuse > 0) {
        numBuy = numNeedBuy;
        opt_resetBuynum = false;
    }
    // Without a prototype the required level is 0, so the row is not locked by a missing item
    // definition.
    const uint32_t required = itemproto ? itemproto->itemReqLevel : 0;
    const bool levelOk = Hero::Instance().GetLevel() >= static_cast<int32_t>(required);
    if (!levelOk)
        plaf::SetText(lbl_Cantbuy, StringBuilderManager::FormatArgsOrKeep(DataManager::GetText4UI(kLevelReqText), {FormatArg(required)}, "hosting level"));
    else
        plaf::SetText(lblNum, std::to_string(numBuy));
    // The purchase controls and the level notice exclude each other: exactly one of the two is
    // meant to show, so both are switched on every redraw.
    plaf::SetActive(go_Canbuy, levelOk);
    if (plaf::Label* label = lbl_Cantbuy.Get()) label->GetGameObject()->SetActive(!levelOk);
}

void HostingTable_RemainPair::OnClickAdd() {
    if (!shopItem) return;
    ++numBuy;
    ResetLabel();
}

void HostingTable_RemainPair::OnClickSub() {
    // numBuy is unsigned, so stepping below zero would wrap to about four billion items.
    if (numBuy == 0) return;
    --numBuy;
    ResetLabel();
}

uint64_t HostingTable_RemainPair::Total() const {
    // The count is widened before the multiplication, not after. For example, 100000 items at
    // 50000 cost 5,000,000,000, which 32 bits would reduce to 705,032,704.
    return shopItem ? uint64_t{numBuy} * shopItem->m_nowCost : 0;
}

void HostingTable_RemainPair::OnClickBuy() {
    if (numBuy == 0 || !shopItem) return;
    // The total is made signed so that a hero with more money than needed gives a negative
    // shortage. A total of 500 against 300 bound gold is short by 200 and asks first; against 500
    // it is short by 0 and buys at once.
    const int64_t shortBy = static_cast<int64_t>(Total()) - Hero::Instance().GetMoney(CurrencyType::BindGold);
    if (shortBy < 1) {
        Buy();
    } else {
        std::weak_ptr<bool> alive = mAlive;
        MessageManager::Instance().PopMsgBox(
            StringBuilderManager::FormatArgsOrKeep(DataManager::GetText4UI(kBindGoldShortText), {FormatArg(shortBy)}, "hosting price"),
            DataManager::GetText4UI(kYesText),
            [this, alive](MessageBox*) {
                if (!alive.expired()) ResponseGoldBuy();
            },
            DataManager::GetText4UI(kNoText), [](MessageBox*) { ResponseClose(); }, nullptr, nullptr, true, true);
    }
    ResetLabel();
}

void HostingTable_RemainPair::ResponseGoldBuy() {
    // The row stays live while the box is open, so the entry and the count are tested again, and
    // the money below is read afresh.
    if (!shopItem || numBuy == 0) return;
    const Hero& hero = Hero::Instance();
    const int64_t shortBy =
        static_cast<int64_t>(Total()) - hero.GetMoney(CurrencyType::BindGold) - hero.GetMoney(CurrencyType::Gold);
    if (shortBy < 1) {
        Buy();
        return;
    }
    std::weak_ptr<bool> alive = mAlive;
    auto ask = [this, alive] {
        if (alive.expired()) return;
        MessageManager::Instance().PopMsgBox(
            DataManager::GetText4UI(kGoldShortText), DataManager::GetText4UI(kYesText),
            [this, alive](MessageBox*) {
                if (!alive.expired()) ResponseRecharge();
            },
            DataManager::GetText4UI(kNoText), [](MessageBox*) { ResponseClose(); }, nullptr, nullptr, true, true);
    };
    // The second box is handed to the window's delayed call when there is one, because the first
    // box is still closing at this point. The closure tests mAlive again, as the row may go away
    // in between.
    if (OnNextFrame) OnNextFrame(ask);
    else ask();
}

void HostingTable_RemainPair::ResponseRecharge() {
    if (OnForceBuy) OnForceBuy();
}

// The box closes with any of its answers.
void HostingTable_RemainPair::ResponseClose() {}

void HostingTable_RemainPair::Buy() { HostingTable::MSG_BuyItme(*this); }
