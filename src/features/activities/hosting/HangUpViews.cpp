/*
 * Draws the hang-up result window, the card window and the card cells. SetupArg takes what the
 * opener passed, and OnReset then draws from it and from the hero's hang-up fields. Switch clicks
 * and hang-up events do not draw by themselves but go through Dirty. One flag, bShowIncome,
 * decides which panel of the result window is visible and which draw methods run. The grids are
 * given pointers to list members of the window, so a list must not be a temporary.
 */
#include "features/activities/hosting/HangUpViews.h"

#include <algorithm>
#include <any>
#include <string>

#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/records/ItemDef.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kRuleBtnText = 118014, kIncomeBtnText = 118015, kLastTimeText = 118021, kTenThousandsText = 117101;
constexpr uint32_t kBigAmount = 100000;
constexpr size_t kLootPerRow = 5;
constexpr int kLootCellWidth = 120, kLootRowMargin = 60, kLootRowHeight = 132;

std::string BaseText(uint32_t id) { return DataManager::GetTextById(id); }

// Three cells give 3 * 120 + 60 = 420 in width. The background is also activated here, because an
// earlier draw may have hidden it.
void SizeRow(const plaf::Ref<plaf::Sprite>& bg, size_t cells) {
    if (plaf::Sprite* sprite = bg.Get()) {
        sprite->width = static_cast<int>(cells) * kLootCellWidth + kLootRowMargin;
        sprite->height = kLootRowHeight;
        sprite->GetGameObject()->SetActive(true);
    }
}
void Hide(const plaf::Ref<plaf::Sprite>& bg) {
    if (plaf::Sprite* sprite = bg.Get()) sprite->GetGameObject()->SetActive(false);
}
void Bind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList* list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(list);
}

} // namespace

// ---- the result window

uint32_t yurk_HangUpView::ToWholeMinutes(uint32_t seconds) {
    // The result is still in seconds, so DrawRule can split it into hours and minutes with nothing
    // left over.
    const uint32_t rest = seconds % 60;
    return rest == 0 ? seconds : seconds - rest + 60;
}

std::string yurk_HangUpView::AmountText(uint32_t amount) {
    if (amount < kBigAmount) return std::to_string(amount);
    // 123456 becomes "12.3". 100000 becomes "10.0", loses its last zero and then the point, and
    // ends as "10"; the point stops the loop before it reaches the zero of the ten.
    std::string value = StringBuilderManager::FormatValue(static_cast<double>(amount) / 10000.0, "0.0");
    while (!value.empty() && value.back() == '0') value.pop_back();
    if (!value.empty() && value.back() == '.') value.pop_back();
    return StringBuilderManager::FormatArgsOrKeep(BaseText(kTenThousandsText), {FormatArg(value)}, "hang-up amount");
}

void yurk_HangUpView::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    // The pointer form of any_cast gives null for another type instead of throwing. A missing
    // parameter or one that is not a bool therefore opens the rule panel.
    const bool* show = p ? std::any_cast<bool>(&p->mArg0) : nullptr;
    bShowIncome = show && *show;
}

void yurk_HangUpView::OnReset() {
    AnimationForm::OnReset();
    // Both panels are set on each reset, since the flag may have flipped since the last one. Only
    // the visible panel is drawn; the other keeps its old texts until it is switched to.
    plaf::SetActive(gbIncomePanel, bShowIncome);
    plaf::SetActive(gbRulePanel, !bShowIncome);
    plaf::SetText(lblRightBtnText, BaseText(bShowIncome ? kIncomeBtnText : kRuleBtnText));
    if (bShowIncome) {
        DrawIncome();
        DrawLoot();
    } else {
        DrawRule();
    }
}

void yurk_HangUpView::DrawIncome() {
    const Hero& hero = Hero::Instance();
    // Each time is rounded up on its own, so a hang-up of 61 seconds shows as two minutes.
    const uint32_t t = ToWholeMinutes(hero.m_nHangUpTime), r = ToWholeMinutes(hero.m_nRemainHangUpTime);
    plaf::SetText(lblLastTime, StringBuilderManager::FormatArgsOrKeep(
                                   BaseText(kLastTimeText),
                                   {FormatArg(GameTools::GetRemainTimeByTimeStamp(t, 8, "G2")),
                                    FormatArg(GameTools::GetRemainTimeByTimeStamp(r, 8, "G2"))},
                                   "hang-up time"));
    plaf::SetText(lblPreLevel, DataManager::GetLevelRealmStringByLevel(hero.m_nLevelBeforeHangUp, 0, false));
    plaf::SetText(lblAfterLevel, DataManager::GetLevelRealmStringByLevel(hero.m_nLevelAfterHangUp, 0, false));
    plaf::SetText(lblExpIncome, AmountText(hero.m_nHangUpExpIncome));
    plaf::SetText(lblMoney, AmountText(hero.m_nOfflineMoney));
    plaf::SetText(lblMeltCrytal, AmountText(hero.m_nOfflineMeltCrystal));
    plaf::SetText(lblMeltEnergy, AmountText(hero.m_nOfflineMeltEnergy));
}

void yurk_HangUpView::DrawLoot() {
    const CodeShare::UIItemDataList& loot = Hero::Instance().m_HangUpLootList;
    if (loot.empty()) {
        Hide(LootListBg);
        Hide(LootListBg2);
        if (plaf::Label* label = EmptyLootLabel.Get()) label->GetGameObject()->SetActive(true);
        return;
    }
    if (plaf::Label* label = EmptyLootLabel.Get()) label->GetGameObject()->SetActive(false);
    // Seven items split into five for mLoot and two for mLoot2. With three items the minimum keeps
    // the split inside the list, and mLoot2 becomes empty.
    const size_t first = std::min(loot.size(), kLootPerRow);
    mLoot.assign(loot.begin(), loot.begin() + static_cast<std::ptrdiff_t>(first));
    mLoot2.assign(loot.begin() + static_cast<std::ptrdiff_t>(first), loot.end());
    Bind(gridLootList, &mLoot);
    SizeRow(LootListBg, first);
    Bind(gridLootList2, &mLoot2);
    // The second list takes everything after the fifth item, but its background stops growing at
    // five cells: twelve items put seven into mLoot2 and size the background for five.
    if (mLoot2.empty()) Hide(LootListBg2);
    else SizeRow(LootListBg2, std::min(mLoot2.size(), kLootPerRow));
}

void yurk_HangUpView::DrawRule() {
    const uint32_t r = ToWholeMinutes(Hero::Instance().m_nRemainHangUpTime);
    // 3661 seconds are raised to 3720, which gives "01" hours and 62 % 60 = "02" minutes.
    plaf::SetText(lblRemainHours, StringBuilderManager::FormatValue(r / 3600, "D2"));
    plaf::SetText(lblRemainMinutes, StringBuilderManager::FormatValue(r / 60 % 60, "D2"));
}

void yurk_HangUpView::OnClickSwitch() {
    // The flip lasts until the next switch or the next SetupArg, which sets the flag again from
    // its argument.
    bShowIncome = !bShowIncome;
    Dirty(false);
}

void yurk_HangUpView::OnMPEventHandler(const MPEventArgs& args) {
    // While the window is inactive even the base handler is skipped.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    AnimationForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::OFFLINE_ONHOOKTIME_UPDATE || args.Type == MPETypes::OFFLINE_ONHOOKTIME_REWARD) Dirty(false);
}

bool yurk_HangUpView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Clicks arrive as method names in text. A name not listed here returns false, so a new button
    // needs a branch of its own.
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickSwitch") OnClickSwitch();
    else if (message == "OnClickAddTime") OnClickAddTime();
    else if (message == "OnClickToSetting") OnClickToSetting();
    else return false;
    return true;
}

void yurk_HangUpView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<yurk_HangUpView>("yurk_HangUpView");
    CodeShare::AnimationFormFields(b);
    // The keys are plain strings, unusual spellings included. Renaming a member does not change
    // its key, and the compiler does not notice when the two differ.
    b.Field("gbRulePanel", &yurk_HangUpView::gbRulePanel)
        .Field("gbIncomePanel", &yurk_HangUpView::gbIncomePanel)
        .Field("lblRemainHours", &yurk_HangUpView::lblRemainHours)
        .Field("lblRemainMinutes", &yurk_HangUpView::lblRemainMinutes)
        .Field("lblRightBtnText", &yurk_HangUpView::lblRightBtnText)
        .Field("lblLastTime", &yurk_HangUpView::lblLastTime)
        .Field("lblPreLevel", &yurk_HangUpView::lblPreLevel)
        .Field("lblAfterLevel", &yurk_HangUpView::lblAfterLevel)
        .Field("lblExpIncome", &yurk_HangUpView::lblExpIncome)
        .Field("lblMoney", &yurk_HangUpView::lblMoney)
        .Field("lblMeltCrytal", &yurk_HangUpView::lblMeltCrytal)
        .Field("lblMeltEnergy", &yurk_HangUpView::lblMeltEnergy)
        .Field("EmptyLootLabel", &yurk_HangUpView::EmptyLootLabel)
        .Field("gridLootList", &yurk_HangUpView::gridLootList)
        .Field("gridLootList2", &yurk_HangUpView::gridLootList2)
        .Field("LootListBg", &yurk_HangUpView::LootListBg)
        .Field("LootListBg2", &yurk_HangUpView::LootListBg2);
}

// ---- the card window

void yurk_HangUpCardView::Awake() {
    AnimationForm::Awake();
    if (CodeShare::UIItemGrid* grid = gridItemList.Get()) {
        // Auto-selection and the first index are set once here, before OnReset binds any items.
        grid->AutoSelect(true);
        grid->SelectIndex(0);
    }
}

void yurk_HangUpCardView::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    // The list is copied into the window, so the grid does not depend on the opener's parameter.
    // An argument of another type leaves the earlier dataList in place.
    if (const auto* list = p ? std::any_cast<CodeShare::UIItemDataList>(&p->mArg0) : nullptr) dataList = *list;
}

void yurk_HangUpCardView::OnReset() {
    AnimationForm::OnReset();
    Bind(gridItemList, &dataList);
}

void yurk_HangUpCardView::OnMPEventHandler(const MPEventArgs& args) {
    // No event type asks for a redraw here, unlike in the result window: the cards are the ones
    // passed at opening.
    if (GetGameObject()->ActiveInHierarchy()) AnimationForm::OnMPEventHandler(args);
}

bool yurk_HangUpCardView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickUse") OnClickUse();
    else return false;
    return true;
}

void yurk_HangUpCardView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<yurk_HangUpCardView>("yurk_HangUpCardView");
    CodeShare::AnimationFormFields(b);
    b.Field("gridItemList", &yurk_HangUpCardView::gridItemList);
}

void yurk_HangUpCardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto record = GetItemData<CodeShare::UIGameItemData>();
    // _item is replaced on each reset, so a reused cell does not hold on to its former item. It
    // becomes null when the cell has no record or the record's item is not an Item, and the
    // drawing below is skipped.
    _item = record ? std::dynamic_pointer_cast<Item>(record->pItem) : nullptr;
    if (!_item) return;
    DataManager::GetIconPath(_item->GetIconId(), sprIcon.Get(), true);
    if (plaf::Sprite* quality = sprQuality.Get()) quality->spriteName = ItemDef::GetSpriteNameByQuality(_item->GetQuality());
    plaf::SetText(lblName, _item->GetName());
    plaf::SetText(lblCount, std::to_string(_item->GetOverlap()));
    plaf::SetText(lblDesc, DataManager::GetItemDesc(_item->GetItemTypeID()));
}

void yurk_HangUpCardItemSlot::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<yurk_HangUpCardItemSlot>("yurk_HangUpCardItemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("sprIcon", &yurk_HangUpCardItemSlot::sprIcon)
        .Field("sprQuality", &yurk_HangUpCardItemSlot::sprQuality)
        .Field("lblCount", &yurk_HangUpCardItemSlot::lblCount)
        .Field("lblName", &yurk_HangUpCardItemSlot::lblName)
        .Field("lblDesc", &yurk_HangUpCardItemSlot::lblDesc);
}
