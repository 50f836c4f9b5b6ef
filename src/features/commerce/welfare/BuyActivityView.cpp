/*
 * Shows a list of activities, the gift bags of the chosen one, and for each bag whether it can be
 * bought now. The view keeps the chosen index; a selection reported by the activity grid goes
 * through OnSelectActivityItem, which stores the index, refreshes the cells and rebinds the
 * gift-bag grid. A gift-bag cell compares its sale dates with the server time and its limit with
 * the hero's purchase counts, and picks caption, count and time text from that. The grid callback
 * is installed on opening and removed on closing.
 */
#include "features/commerce/welfare/BuyActivityView.h"

#include <cstdio>
#include <string>

#include "app/AppTime.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/LookupEnums.h"
#include "features/commerce/welfare/BenefitRecords.h"
#include "features/commerce/welfare/WelfareWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kMoney = 2, kDiamonds = 4;
constexpr plaf::UiColor kWhite{1, 1, 1, 1};
constexpr plaf::UiColor kInfoBlue{176 / 255.0f, 203 / 255.0f, 229 / 255.0f, 1};
constexpr plaf::UiColor kChosenYellow{1, 234 / 255.0f, 0, 1};

void Tint(const plaf::Ref<plaf::Label>& ref, const plaf::UiColor& color) {
    if (plaf::Label* label = ref.Get()) {
        label->color = color;
        label->MarkAsChanged();
    }
}

// The whole days of a span plus one, truncated as unsigned.
uint32_t DaysPlusOne(double days) { return days + 1 <= 0 ? 0u : static_cast<uint32_t>(days + 1); }

} // namespace

// --- the view ---

void wupa_BuyActivityView::OnOpen() {
    TableForm::OnOpen();
    CodeShare::UIItemGrid* grid = ActivityGrid.Get();
    // The callback captures the raw view pointer, so it must not outlive the view's use of the
    // grid; OnClose takes it out again.
    if (grid) grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectActivityItem(cell); };
    ActivityDatas.clear();  // the activities have no source yet
    if (!grid) return;
    grid->DataProvider(&ActivityDatas);
    if (ActivityDatas.empty()) return;
    grid->SelectItemSlot(cur_choose_index);
    if (CodeShare::UIItemSlot* cell = grid->GetUIItemSlot(cur_choose_index)) cell->OnClickItem();
    FreshSubActivity();
}

// The list is emptied first in any case, but it is bound to the grid only while an activity is
// selected.
void wupa_BuyActivityView::FreshSubActivity() {
    CodeShare::UIItemGrid* sub = SubActivityGrid.Get();
    if (!sub) return;
    CodeShare::UIItemDataList& list = sub->InitDataProvider();
    list.clear();
    const CodeShare::UIItemGrid* grid = ActivityGrid.Get();
    if (grid && grid->SelectItem()) sub->DataProvider(&list);
}

void wupa_BuyActivityView::OnSelectActivityItem(CodeShare::UIItemSlot* cell) {
    // Choosing the current activity again does nothing. Because the index is stored before the
    // grid is touched, a selection callback for the same cell during SelectItemSlot would also end
    // here.
    if (!cell || cell->nIndex == cur_choose_index) return;
    cur_choose_index = cell->nIndex;
    if (CodeShare::UIItemGrid* grid = ActivityGrid.Get()) {
        grid->RefreshSlots(static_cast<int>(ActivityDatas.size()));
        grid->SelectItemSlot(cur_choose_index);
    }
    FreshSubActivity();
}

void wupa_BuyActivityView::OnMPEventHandler(const MPEventArgs& args) {
    if (args.Type == MPETypes::GET_BENEFIT_ACTIVITY_INFO || args.Type == MPETypes::BENEFIT_UPDATE) FreshSubActivity();
    TableForm::OnMPEventHandler(args);
}

void wupa_BuyActivityView::OnClose() {
    TableForm::OnClose();
    if (CodeShare::UIItemGrid* grid = ActivityGrid.Get()) grid->_OnSelect = nullptr;
    // The next opening starts from the first activity again.
    cur_choose_index = 0;
}

// --- the activity cell ---

void wupa_BuyActivityItemslot::OnReset() {
    UIItemSlot::OnReset();
    const auto data = GetItemData<BenefitActivityDef::ActivityDefInfo>();
    if (!data) return;
    id = data->id;
    plaf::SetText(ActivityName, data->activityname);
    // A reset puts the colours of an unchosen cell back, undoing what OnClickItem set.
    Tint(ActivityName, kWhite);
    plaf::SetText(ActivityInfo, data->activityinfo);
    Tint(ActivityInfo, kInfoBlue);
    if (plaf::Sprite* dot = ActivityDot.Get()) dot->GetGameObject()->SetActive(id != 0);
}

void wupa_BuyActivityItemslot::OnClickItem() {
    // This tests the id stored by the last OnReset, so a cell that has not been filled yet, with
    // id still 0, cannot be chosen either.
    if (id == 0) return;
    UIItemSlot::OnClickItem();
    Tint(ActivityName, kChosenYellow);
    Tint(ActivityInfo, kWhite);
}

// --- the gift-bag cell ---

bool wupa_BuyActivityGiftItemslot::ParseDateTime(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char a = 0, b = 0;
    const int read = std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d:%d", &y, &a, &mo, &b, &d, &h, &mi, &s);
    if (read < 5 || a != b || (a != '-' && a != '/')) return false;
    try {
        // If the constructor rejects the numbers, the assignment does not happen and out keeps its
        // former value.
        out = DateTime(y, mo, d, h, mi, s);
    } catch (const DateTimeError&) {
        return false;
    }
    return true;
}

void wupa_BuyActivityGiftItemslot::OnReset() {
    UIItemSlot::OnReset();
    Redraw(AppTime::RealServerDateTime());
}

// A text that does not read as a date counts as long past: the bag shows as over.
void wupa_BuyActivityGiftItemslot::Redraw(const DateTime& now) {
    const auto data = GetItemData<BenefitActivityDef::SubActivityDefInfo>();
    if (!data) return;
    DateTime start, end;
    ParseDateTime(data->start_time, start);
    ParseDateTime(data->end_time, end);
    // Both spans are fractions of a day and positive while the moment still lies ahead: a sale
    // starting in six hours gives 0.25.
    const double toStart = static_cast<double>(start.Ticks() - now.Ticks()) / DateTime::kTicksPerDay;
    const double toEnd = static_cast<double>(end.Ticks() - now.Ticks()) / DateTime::kTicksPerDay;
    ActivityID = data->id;
    // Other payment types leave both icons as they are.
    if (data->paymenttype == kDiamonds) {
        welfareui::SetSprite(OriginalPriceIcon, "30553_huobi_zhuanshi");
        welfareui::SetSprite(PriceIcon, "30553_huobi_zhuanshi");
    } else if (data->paymenttype == kMoney) {
        welfareui::SetSprite(OriginalPriceIcon, "30551_huobi_qian");
        welfareui::SetSprite(PriceIcon, "30551_huobi_qian");
    }
    plaf::SetText(OriginalPrice, std::to_string(data->originalprice));
    plaf::SetText(Price, std::to_string(data->price));
    const auto countText = [&](uint32_t bought) {
        return DataManager::GetText4UI(kCountText, {FormatArg(bought), FormatArg(data->buycount)});
    };
    const auto button = [&](bool enabled, const std::string& caption) {
        PlafHelper::ShowOrHideBtn(btnBuy.Get(), enabled, caption, "", kCaptionFontSize);
    };
    std::string count;
    const auto& purchases = Hero::Instance().m_benefitactivitys;
    // The lookup uses find, so drawing a cell adds nothing to the hero's purchases. An entry with
    // count 0 is not the same as no entry: the first can be bought, the second shows
    // kNotOnSaleText.
    const auto bought = purchases.find(data->id);
    // The order decides which text wins: not started, then over, then the hero's purchase entry.
    // The start moment itself counts as started and the end moment as over. Day counts are rounded
    // by DaysPlusOne: 0.25 days left shows 1, and 2.5 days shows 3.
    if (toStart > 0) {
        button(false, DataManager::GetText4UI(kNotStartedText));
        count = countText(0);
        plaf::SetText(EndTime, DataManager::GetText4UI(kDaysLeftText, {FormatArg(DaysPlusOne(toStart))}));
    } else if (toEnd <= 0) {
        button(false, DataManager::GetText4UI(kOverText));
        count = countText(0);
        plaf::SetText(EndTime, DataManager::GetText4UI(kEndedText));
    } else if (bought != purchases.end()) {
        // With a buycount of 3, a count of 2 keeps the button enabled, while 3 disables it and
        // captions it with the name of the buy command.
        if (bought->second < data->buycount) button(true, "");
        else button(false, DataManager::GetCommandName(CommandName::eBuy));
        count = countText(bought->second);
        plaf::SetText(EndTime, DataManager::GetText4UI(kDaysLeftText, {FormatArg(DaysPlusOne(toEnd))}));
    } else {
        button(false, DataManager::GetText4UI(kNotOnSaleText));
        count = countText(0);
        plaf::SetText(EndTime, DataManager::GetText4UI(kNotOnSaleText));
    }
    // The second colour code is the same blue as kInfoBlue: B0, CB and E5 are 176, 203 and 229.
    plaf::SetText(GiftBagName, "[F8DC3E]" + data->activityname + "[-]    [B0CBE5]" + count + "[-]");
    mItems.clear();
    if (CodeShare::UIItemGrid* grid = ItemGrid.Get()) grid->DataProvider(&mItems);
}

bool wupa_BuyActivityGiftItemslot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnclickBuy") return true;  // the purchase has no effect
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
