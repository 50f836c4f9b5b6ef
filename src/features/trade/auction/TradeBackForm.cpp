/*
 * Runs a window of three child views, one shown at a time, and a strip with the hero's gold and
 * two gem counts. Awake reads the currency ids that RefreshMoney looks up, so it has to run before
 * the strip is filled. The strip is then rewritten on opening, on a change of the gold attribute
 * and on an item-change event. Tab clicks come in as message names through ReceiveUiMessage and
 * end in ShowView.
 */
#include "features/trade/auction/TradeBackForm.h"

#include <string>
#include <vector>

#include "app/MPEventArgs.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "features/items/ItemStorage.h"
#include "features/trade/auction/AuctionViews.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"
#include "world/ObjectProperty.h"

namespace {

// An id with no prototype hides the whole icon object, so no wrong picture stays beside the count.
void SetItemIcon(const plaf::Ref<plaf::Sprite>& icon, uint32_t itemId) {
    plaf::Sprite* sprite = icon.Get();
    if (!sprite) return;
    const ItemPrototype* proto = DataManager::GetItemPrototype(itemId);
    if (proto) DataManager::GetIconPath(proto->itemIconId, sprite, true);
    sprite->GetGameObject()->SetActive(proto != nullptr);
}

} // namespace

void TradeBackForm::Awake() {
    TableForm::Awake();
    m_bReceiveHeroAttrChange = true;
    for (const char* view : {kBuyView, kSellView, kRecordView}) AddChild(view, true);
    const std::vector<uint32_t> ids = DataManager::GetGlobalValueU32Vals(global_value_Id::AuctionCurrencyType);
    // The list is read by position, and an entry that is absent leaves its id at 0. With three
    // entries, gold and bless gems are set while soulGemItemId stays 0.
    goldType = ids.size() > 0 ? ids[0] : 0;
    blessGemItemId = ids.size() > 2 ? ids[2] : 0;
    soulGemItemId = ids.size() > 3 ? ids[3] : 0;
    if (plaf::Sprite* icon = goldIcon.Get()) icon->spriteName = DataManager::GetChequeIconName(goldType);
    SetItemIcon(blessGemIcon, blessGemItemId);
    SetItemIcon(soulGemIcon, soulGemItemId);
}

void TradeBackForm::OnOpen() {
    TableForm::OnOpen();
    RefreshMoney();
    SetNextTable(kBuyView, false, false);
}

void TradeBackForm::RefreshMoney() {
    const Hero& hero = Hero::Instance();
    plaf::SetText(goldCountLbl, hero.GetHaveChequeString(static_cast<ChequeType>(goldType)));
    const ItemStorage* storage = hero.GetItemStorage();
    // A hero without item storage shows "0" for both gems.
    auto count = [storage](uint32_t itemId) { return std::to_string(storage ? storage->GetItemAmount(itemId, 0, 0xFFFFFFFFu) : 0); };
    plaf::SetText(soulGemCountLbl, count(soulGemItemId));
    plaf::SetText(blessGemCountLbl, count(blessGemItemId));
}

void TradeBackForm::myOnAttrDataChanged(uint32_t attrId) {
    TableForm::myOnAttrDataChanged(attrId);
    // Only gold is a hero attribute here; the gems are counted from item storage, so their changes
    // arrive through OnMPEventHandler instead.
    if (attrId == ObjectProperty::OBJECT_VALUE64_START + ObjectDef::S64CURRENCY(CurrencyType::Gold)) RefreshMoney();
}

void TradeBackForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (AuctionViews::IsItemChange(args.Type, true)) RefreshMoney();
}

void TradeBackForm::ShowView(plaf::GameObject* sender, const char* view) {
    if (AuctionViews::ToggleOn(sender)) SetNextTable(view, false, false);
}

void TradeBackForm::OnClickShowBuyView(plaf::GameObject* sender) { ShowView(sender, kBuyView); }
void TradeBackForm::OnClickShowSellView(plaf::GameObject* sender) { ShowView(sender, kSellView); }
void TradeBackForm::OnClickShowRecordView(plaf::GameObject* sender) { ShowView(sender, kRecordView); }

// Returns false for a name it doesn't know, which tells the caller that nothing was handled.
bool TradeBackForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowBuyView") OnClickShowBuyView(sender);
    else if (message == "OnClickShowSellView") OnClickShowSellView(sender);
    else if (message == "OnClickShowRecordView") OnClickShowRecordView(sender);
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}
