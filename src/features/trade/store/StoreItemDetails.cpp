/*
 * Keeps one copied argument bag, mBuyArg, and draws the panel from it. SetupArg installs the bag
 * and NotItemSet drops it; button messages and typed input change buyCount in the bag, and
 * SetItemInfo then writes the result back to the widgets. The typed text and the bag can differ
 * until a handler reads the field, so AddCount and MinusCount read it before they step. OnBuy
 * hands the bag's goods id and count to the callback, and does nothing when there is no bag.
 */
#include "features/trade/store/StoreItemDetails.h"

#include <charconv>

#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/UIRepeatButton.h"
#include "world/Hero.h"

namespace {

// Passed to BuyArg::Complete for the bag that SetupArg installs.
constexpr uint32_t kDetailsStackMost = 999;

// Greys out a locked count button and restores full white when unlocked, so the same sprite can
// serve goods of both kinds in turn.
void SetCountButton(const plaf::Ref<plaf::Sprite>& frame, bool locked) {
    plaf::Sprite* sprite = frame.Get();
    if (!sprite) return;
    sprite->color = locked ? plaf::UiColor{0.5f, 0.5f, 0.5f, 1} : plaf::UiColor{1, 1, 1, 1};
    // The tint changes only the look, so the repeat component is switched as well; a sprite
    // without one just changes colour.
    if (auto* repeat = sprite->GetGameObject()->GetComponent<CodeShare::UIRepeatButton>()) repeat->SetEnabled(!locked);
}

} // namespace

// from_chars takes no leading space or sign and reports overflow, and the end check refuses
// trailing characters. "12" gives 12, while "12a", "-3", "" and "4294967296" give none.
std::optional<uint32_t> StoreItemDetails::ReadCount(std::string_view text) {
    uint32_t value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The handler holds a Ref rather than a bare pointer and checks it on each submit, since the field
// keeps the handler and may call it after this panel is gone.
void StoreItemDetails::OnFirstFrame() {
    if (plaf::InputField* field = m_lblCount.Get())
        field->onSubmit.push_back([self = plaf::Ref<StoreItemDetails>(this)](const std::string&) {
            if (StoreItemDetails* details = self.Get()) details->OnInputChange();
        });
}

void StoreItemDetails::OnEnabled() {
    // The handler captures this directly and is registered under this as its key, so OnDisabled
    // has to remove it with the same key.
    Hero::Instance().AddAttrEventHandlerOfObj(this, [this](uint32_t attr) { myOnAttrDataChanged(attr); });
}

void StoreItemDetails::OnDisabled() { Hero::Instance().RemoveAllAttrEventHandlerOfObj(this); }

void StoreItemDetails::myOnAttrDataChanged(uint32_t attr) {
    using PP = ObjectDef::PLAYER_PROPERTIES;
    for (PP money : {PP::PLAYER_FIELD_GOLD, PP::PLAYER_FIELD_BIND_GOLD, PP::PLAYER_FIELD_BIND_SILVER, PP::PLAYER_FIELD_POWER,
                     PP::PLAYER_FIELD_ACTIVITY_MONEY, PP::PLAYER_FIELD_LUCKY_TURN_SCORE, PP::PLAYER_FIELD_TOURNAMENT_SCORE})
        if (attr == static_cast<uint32_t>(money)) RefreshMoney();
}

void StoreItemDetails::NotItemSet() {
    if (plaf::GameObject* detail = m_goDetail.Get()) detail->SetActive(false);
    if (plaf::GameObject* none = m_noDetail.Get()) none->SetActive(true);
    // Without a bag the count handlers and OnBuy return early, so buttons that still send messages
    // have no effect.
    mBuyArg.reset();
}

void StoreItemDetails::SetupArg(const BuyArg& arg) {
    if (plaf::GameObject* detail = m_goDetail.Get()) {
        detail->SetActive(true);
        if (plaf::GameObject* none = m_noDetail.Get()) none->SetActive(false);
    }
    // The panel works on its own copy, so count changes are not written to the caller's bag.
    // Complete runs on the copy before SetItemInfo reads it.
    mBuyArg = std::make_shared<BuyArg>(arg);
    mBuyArg->Complete(kDetailsStackMost, false);
    SetItemInfo();
}

void StoreItemDetails::SetItemInfo() {
    if (!mBuyArg) return;
    const BuyArg& arg = *mBuyArg;
    if (plaf::Label* size = m_lblSize.Get()) {
        // The label's parent is switched, which hides the whole line and not just the number when
        // leftcount is 0.
        if (plaf::GameObject* line = size->GetGameObject()->Parent()) line->SetActive(arg.leftcount != 0);
        if (arg.leftcount != 0) size->SetText(std::to_string(arg.maxCount));
    }
    // Writing the count back keeps the field equal to the bag, so the next AddCount or MinusCount
    // starts from the number on show.
    if (plaf::InputField* count = m_lblCount.Get()) count->SetValue(std::to_string(arg.buyCount));
    plaf::SetText(m_lblSpend, std::to_string(arg.totalCost()));
    if (const ItemPrototype* proto = DataManager::GetItemPrototype(arg.m_itemId)) {
        plaf::SetText(m_name, DataManager::GetItemName(arg.m_itemId));
        plaf::SetText(m_desc, DataManager::GetItemDesc(arg.m_itemId));
        plaf::SetText(m_lblItemClass, Item::GetItemType(proto));
    }
    SetCountButton(m_frame1, arg.lockCount);
    SetCountButton(m_frame2, arg.lockCount);
}

void StoreItemDetails::AddCount() {
    if (!CanChangeCount()) return;
    // Text typed but not submitted has not reached the bag yet, so it is taken over first; text
    // that is not a number leaves the bag's count as the start.
    if (plaf::InputField* field = m_lblCount.Get())
        if (const auto typed = ReadCount(field->Value())) mBuyArg->buyCount = *typed;
    mBuyArg->buyCount += 1;
    // A maxCount of 0 means no upper bound here. With maxCount 5, a typed 3 becomes 4, and a typed
    // 9 becomes 10 and is cut to 5.
    if (mBuyArg->maxCount != 0 && mBuyArg->buyCount > mBuyArg->maxCount) mBuyArg->buyCount = mBuyArg->maxCount;
    SetItemInfo();
}

void StoreItemDetails::MinusCount() {
    if (!CanChangeCount()) return;
    if (plaf::InputField* field = m_lblCount.Get())
        if (const auto typed = ReadCount(field->Value())) mBuyArg->buyCount = *typed;
    // Testing before subtracting keeps the unsigned count from wrapping below zero: 5 becomes 4,
    // while 1 and 0 both end as 1.
    if (mBuyArg->buyCount > 1) mBuyArg->buyCount -= 1;
    else mBuyArg->buyCount = 1;
    SetItemInfo();
}

void StoreItemDetails::FullCount() {
    if (!CanChangeCount()) return;
    if (mBuyArg->buyCount < 1) mBuyArg->buyCount = 1;
    SetItemInfo();
}

void StoreItemDetails::OnInputChange() {
    if (!mBuyArg) return;
    plaf::InputField* field = m_lblCount.Get();
    // Unreadable text counts as 0 here, which the lower bound below turns into 1. With maxCount
    // 20, "50" gives 20, and "abc" or an empty field gives 1.
    uint32_t count = field ? ReadCount(field->Value()).value_or(0) : 0;
    if (mBuyArg->maxCount != 0 && count > mBuyArg->maxCount) count = mBuyArg->maxCount;
    if (count < 1) count = 1;
    mBuyArg->buyCount = count;
    // The corrected number replaces what was typed, so the field does not go on showing a count
    // that the bag refused.
    if (field) {
        field->SetValue(std::to_string(count));
        field->placeholder = std::to_string(count);
    }
    SetItemInfo();
}

void StoreItemDetails::OnBuy() {
    if (mBuyArg && mBuyArg->callback) mBuyArg->callback(mBuyArg->m_goodsId, mBuyArg->buyCount);
}

// Returns false for a name it does not handle, which tells the sender that the message was not
// consumed here.
bool StoreItemDetails::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "AddCount") AddCount();
    else if (message == "MinusCount") MinusCount();
    else if (message == "FullCount") FullCount();
    else if (message == "OnInputChange") OnInputChange();
    else if (message == "OnBuy") OnBuy();
    else return false;
    return true;
}
