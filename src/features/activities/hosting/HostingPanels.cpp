// The hosting window's panels: the fixed texts by child names, the online panel's labels,
// the offline summary's totals, level progress and rows, and the purchase panel's item rows.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "data/ChequeType.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/hosting/HostingRequests.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/items/Item.h"
#include "features/trade/store/stShopItem.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "world/Hero.h"

namespace {

// The closed box leaves the stack at the end of its frame: the next box opens after it.
constexpr float kAfterBoxSeconds = 0.1f;
constexpr uint32_t kHoursText = 817, kMinutesText = 818, kSecondsText = 819, kLevelText = 811;

std::string Text(uint32_t id) { return DataManager::GetText4UI(id); }
std::string ChequeName(ChequeType type) { return DataManager::GetChequeTypeName(type); }
std::string Formatted(uint32_t id, const std::vector<FormatArg>& args) {
    return StringBuilderManager::FormatArgsOrKeep(Text(id), args, "hosting text");
}
// "{0} {1}": an amount and the name of the experience.
std::string ExpText(uint64_t experience) { return StringBuilderManager::Format("{0} {1}", experience, ChequeName(ChequeType::Exp)); }
// "{0:F1} {1}": seconds in hours and the hours' text.
std::string HoursText(uint64_t seconds) {
    // Whole minutes and the leftover seconds are turned into hours separately and added. 5400
    // seconds give 90 / 60 = 1.5, and 30 seconds more add only about 0.008, which one decimal does
    // not show.
    const double hours = static_cast<double>(seconds / 60) / 60.0 + static_cast<double>(seconds % 60) / 3600.0;
    return StringBuilderManager::Format("{0:F1} {1}", hours, Text(kHoursText));
}
// The level progress as "{0:P2}" in 32-bit floats; a need of 0 is a full bar.
std::string ProgressText(uint64_t exp, uint64_t need) {
    const float part = need == 0 ? 1.0f : static_cast<float>(exp) / static_cast<float>(need);
    return StringBuilderManager::Format("{0:P2}", part);
}

// Ignores a null label, just as LabelOf turns a null object into a null label. Lookups can thus be
// chained, and a child missing from the layout costs only its own text.
void SetLabel(plaf::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
plaf::Label* LabelOf(plaf::GameObject* object) { return object ? object->GetComponent<plaf::Label>() : nullptr; }
// The labels of an object and everything below it, inactive ones too, in order.
std::vector<plaf::Label*> LabelsUnder(plaf::GameObject* object) {
    return object ? object->GetComponentsInChildren<plaf::Label>(true) : std::vector<plaf::Label*>{};
}
// Sets the labels under `path` of `root` to the texts in order; false when there are more
// labels than texts and `stopOnMore` (the rest of the set-up ends there).
bool SetInOrder(plaf::GameObject* root, std::string_view path, const std::vector<uint32_t>& texts, bool stopOnMore) {
    // A path that is not found yields no labels, so the loop is skipped and the answer is true: an
    // absent part does not stop the set-up.
    const std::vector<plaf::Label*> labels = LabelsUnder(root ? root->FindByPath(path) : nullptr);
    for (size_t i = 0; i < labels.size(); ++i) {
        // With four texts and five labels, four are set and the fifth ends the loop. With fewer
        // labels than texts the spare texts go unused.
        if (i >= texts.size()) return !stopOnMore;
        labels[i]->SetText(Text(texts[i]));
    }
    return true;
}

} // namespace

// 3725 seconds give 1, 2 and 5, each followed by its unit text and a space, the last one too.
// Hours are not split into days, so 90000 seconds start with 25. Fractions of a second are
// dropped.
std::string HostingTable::DurationText(TimeSpan span) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    std::string text = StringBuilderManager::Format("{0}{1} ", seconds / 3600, Text(kHoursText));
    text += StringBuilderManager::Format("{0}{1} ", seconds / 60 % 60, Text(kMinutesText));
    text += StringBuilderManager::Format("{0}{1} ", seconds % 60, Text(kSecondsText));
    return text;
}

// Shows the parts that belong to one type and hides the others; a type other than these three
// hides them all. The one-button object follows its own argument, whatever the type is.
void HostingTable::ReOpen(WINDTYPE type, bool button) {
    auto show = [](const plaf::Ref<plaf::GameObject>& panel, bool shown) {
        // SetActive is called only on a real change, so repeated calls with the same type do not
        // run the enable and disable steps again.
        if (plaf::GameObject* o = panel.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
    };
    show(m_left.panel, type == WINDTYPE::HOSTING);
    show(m_hosting, type == WINDTYPE::HOSTING);
    show(m_offline.panel, type == WINDTYPE::OFFLINE);
    show(m_remain.panel, type == WINDTYPE::REMAIN);
    // The rows are refreshed only once each has its shop entry, which ResetRemainArr reports
    // through isRemainReady.
    if (type == WINDTYPE::REMAIN && isRemainReady) ResetRemain();
    show(m_background, type == WINDTYPE::OFFLINE || type == WINDTYPE::REMAIN);
    show(btn_1ButtonHosting, button);
}

void HostingTable::LoadText2UI() {
    if (plaf::GameObject* hosting = m_hosting.Get()) {
        SetLabel(LabelOf(hosting->FindChild("Title")), Text(2157));
        SetLabel(LabelOf(hosting->FindChild("Label")), Text(2158));
        if (plaf::GameObject* btn = hosting->FindChild("Btn")) SetLabel(LabelOf(btn->FindChild("Label")), Text(2157));
    }
    if (plaf::GameObject* offline = m_offline.panel.Get()) {
        SetLabel(LabelOf(offline->FindChild("Title")), Text(2159));
        SetLabel(LabelOf(offline->FindByPath("Btn/Label")), Text(2160));
        // Surplus labels here or under TimeInfo end the whole method, so the purchase panel and
        // the one-button object below get no texts from this call.
        if (!SetInOrder(offline, "ItemInfo/Bar", {2163, 2164, 2165, 2166}, true)) return;
        if (!SetInOrder(offline, "TimeInfo/lbl", {2167, 2168, 2166, 2169, 2170}, true)) return;
    }
    if (plaf::GameObject* remain = m_remain.panel.Get()) {
        SetLabel(LabelOf(remain->FindChild("Title")), Text(2171));
        if (plaf::GameObject* top = remain->FindChild("TopInfo")) {
            SetLabel(LabelOf(top->FindChild("level")), Text(5508));
            SetLabel(LabelOf(top->FindChild("gold")), ChequeName(ChequeType::Gold));
            SetLabel(LabelOf(top->FindChild("bindgold")), ChequeName(ChequeType::BindGold));
            if (plaf::GameObject* button = top->FindChild("Button"))
                SetLabel(LabelOf(button->FindChild("Label")), Text(835) + ChequeName(ChequeType::Gold));
        }
        // Surplus labels are tolerated here, so the description and the button texts below are
        // still set.
        SetInOrder(remain, "Main/Bar", {2172, 2153, 2173, 2174, 2175}, false);
    }
    if (const std::string desc = Text(2162); !desc.empty())
        plaf::SetText(m_remain.lblDesc, StringBuilderManager::FormatArgsOrKeep(desc, {FormatArg(ChequeName(ChequeType::BindGold))}, "hosting text"));
    for (plaf::Label* label : LabelsUnder(btn_1ButtonHosting.Get()))
        if (label->GetGameObject()->Name() == "Label") label->SetText(Text(2152));
}

void HostingTable::ResetPanelOffline() {
    if (!m_offline.panel.Get() || !m_remain.panel.Get()) return;
    // Once all three lists are filled, later calls stop here and the labels are not looked up
    // again.
    if (!m_offline.lblUse.empty() && !m_offline.lblRem.empty() && !m_offline.lblExp.empty()) return;
    const size_t rows = m_offline.templates.size();
    // The lists are sized before the loop so that index k means the same row in all of them. A
    // missing template or child leaves an empty reference in its place instead of shifting the
    // later rows.
    m_offline.lblUse.assign(rows, {});
    m_offline.lblRem.assign(rows, {});
    m_offline.lblExp.assign(rows, {});
    for (size_t k = 0; k < rows; ++k) {
        plaf::GameObject* row = m_offline.templates[k].Get();
        if (!row) continue;
        m_offline.lblUse[k] = plaf::Ref<plaf::Label>(LabelOf(row->FindChild("timeuselbl")));
        m_offline.lblRem[k] = plaf::Ref<plaf::Label>(LabelOf(row->FindChild("timeleftlbl")));
        m_offline.lblExp[k] = plaf::Ref<plaf::Label>(LabelOf(row->FindChild("explbl")));
    }
}

void HostingTable::RefreshOnlineInfo() {
    plaf::GameObject* panel = m_left.panel.Get();
    if (!panel) return;
    plaf::SetText(m_left.lblExp, ExpText(expOnline));
    for (size_t i = 0; i < m_left.lblTime.size(); ++i) {
        // The first label shows the valid offline time, and label i shows tim_itemHave[i - 1].
        // Testing for 0 first matters because i - 1 is unsigned and would wrap. Labels beyond the
        // known items show zero time.
        const TimeSpan span = i == 0 ? tim_offlineValid : i - 1 < tim_itemHave.size() ? tim_itemHave[i - 1] : TimeSpan{};
        plaf::SetText(m_left.lblTime[i], DurationText(span));
    }
    const std::vector<plaf::Label*> labels = LabelsUnder(panel->FindChild("lbls"));
    for (size_t i = 0; i < labels.size(); ++i) {
        // The first and last labels carry fixed texts, and those between name the hosting items:
        // of five labels, numbers 1 to 3 use ids 0 to 2.
        if (i == 0) {
            labels[i]->SetText(Text(2154));
        } else if (i + 1 == labels.size()) {
            labels[i]->SetText(Text(2156));
        } else {
            if (i - 1 >= ID_itemHost.size()) return;  // redrawn once the ids are known
            // The item is made only to obtain its name; without one the text is formatted with an
            // empty name.
            const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(ID_itemHost[i - 1], 1, 0);
            labels[i]->SetText(Formatted(2155, {FormatArg(item ? item->GetName() : std::string())}));
        }
    }
    // Reached only when no item label lacked its id. The early return above leaves the flag as it
    // was, so a requested refresh stays pending.
    needRefreshOnlineInfo = false;
}

void HostingTable::SetOfflineTotals(uint64_t experience) {
    if (!m_offline.panel.Get()) return;
    // The experience goes to the last label and is written last, so in a list of fewer than three
    // it replaces a duration.
    if (!m_offline.lblTotalInfo.empty()) {
        plaf::SetText(m_offline.lblTotalInfo[0], DurationText(tim_offlineLogout));
        if (m_offline.lblTotalInfo.size() > 1) plaf::SetText(m_offline.lblTotalInfo[1], DurationText(tim_offlineValid));
        plaf::SetText(m_offline.lblTotalInfo.back(), ExpText(experience));
    }
    const Hero& hero = Hero::Instance();
    // Negative values are raised to 0 before the casts, which would otherwise turn them into huge
    // unsigned numbers.
    auto level = static_cast<uint32_t>(std::max(hero.GetLevel(), 0));
    uint64_t exp = static_cast<uint64_t>(std::max<int64_t>(hero.Exp(), 0));
    uint64_t need = static_cast<uint64_t>(std::max<int64_t>(hero.UplevelExp(), 0));
    // The lambda captures by reference, so the same code shows the state before the gain in labels
    // 0 and 1 and, after the loop, the new state in labels 2 and 3. Only local copies change, not
    // the hero.
    auto show = [&](size_t at) {
        if (m_offline.lblTotalChange.size() > at) plaf::SetText(m_offline.lblTotalChange[at], StringBuilderManager::Format("{0} {1}", level, Text(kLevelText)));
        if (m_offline.lblTotalChange.size() > at + 1) plaf::SetText(m_offline.lblTotalChange[at + 1], ProgressText(exp, need));
    };
    show(0);
    exp += experience;
    // Landing exactly on the need keeps the level (a full bar).
    while (need != 0 && exp > need) {
        // With 50 experience, a need of 100 and a gain of 200, the total of 250 drops to 150 and
        // the level rises by one. If the next need is 120, 30 remain after a second level. A need
        // of 0 ends the loop and shows as a full bar.
        exp -= need;
        ++level;
        need = DataManager::GetPlayer_lvUpExp(level);
    }
    show(2);
}

void HostingTable::SetOfflineRow(size_t k, uint64_t used, uint64_t left, uint64_t experience) {
    if (!m_offline.panel.Get()) return;
    // Each list is checked separately, so a row whose labels ResetPanelOffline has not collected
    // yet is skipped.
    if (k < m_offline.lblUse.size()) plaf::SetText(m_offline.lblUse[k], HoursText(used));
    if (k < m_offline.lblRem.size()) plaf::SetText(m_offline.lblRem[k], HoursText(left));
    if (k < m_offline.lblExp.size()) plaf::SetText(m_offline.lblExp[k], ExpText(experience));
}

void HostingTable::ResetRemainArr() {
    if (!m_remain.panel.Get() || isRemainReady) return;
    const std::vector<uint32_t> ids = DataManager::GetGlobalValueU32Vals(global_value_Id::ItemAddGoodsID);
    const size_t rows = ItemRows();
    // Row j belongs to ids[j], so the counts must match. Otherwise nothing is bound and
    // isRemainReady stays false, which lets a later call try again.
    if (ids.size() != rows) return;
    std::vector<uint32_t> bound;
    // The callbacks can run after this method has returned, so they hold a Ref and test it instead
    // of using a bare this.
    plaf::Ref<HostingTable> self(this);
    auto onBuy = [self](uint32_t itemid, uint32_t itemneed) {
        if (HostingTable* table = self.Get()) table->UseItemAfterBuy(std::make_shared<ITEMUSENEED>(ITEMUSENEED{itemid, itemneed}));
    };
    WalkNormalGoods([&](const stShopItemPtr& entry) {
        for (size_t j = 0; j < rows; ++j) {
            HostingTable_RemainPair& row = *m_remain.arrPair[j];
            // A row that already has an entry keeps it, so the first matching goods entry wins and
            // a repeated call fills only the gaps.
            if (row.DataLoaded() || ids[j] != entry->m_itemId) continue;
            row.Init(static_cast<uint32_t>(j), entry, onBuy, &HostingTable::ItemForceBuy);
            row.OnNextFrame = [self](std::function<void()> call) {
                if (HostingTable* table = self.Get()) table->Invoke("SecondMoneyBox", kAfterBoxSeconds, std::move(call));
            };
            bound.push_back(ids[j]);
        }
        return bound.size() >= rows;
    });
    isRemainReady = std::all_of(m_remain.arrPair.begin(), m_remain.arrPair.end(), [](const auto& row) { return row->DataLoaded(); });
    // When nothing was bound, the earlier ids stay; RefreshOnlineInfo takes the item names from
    // them.
    if (!bound.empty()) ID_itemHost = std::move(bound);
}

void HostingTable::ResetRemain() {
    if (!m_remain.panel.Get()) return;
    // Computed once, so the rows and the sentence at the bottom speak of the same time.
    const TimeSpan span = TimeToCover();
    const double seconds = std::chrono::duration<double>(span).count();
    for (const auto& row : m_remain.arrPair) {
        // The time is stored before ResetLabel so that the row's labels are redrawn with the new
        // value in place.
        row->timeUnuse = seconds;
        row->ResetLabel();
    }
    const Hero& hero = Hero::Instance();
    if (m_remain.lblTop.size() > 0) plaf::SetText(m_remain.lblTop[0], std::to_string(hero.GetLevel()));
    if (m_remain.lblTop.size() > 1) plaf::SetText(m_remain.lblTop[1], hero.GetHaveChequeString(ChequeType::Gold, false));
    if (m_remain.lblTop.size() > 2) plaf::SetText(m_remain.lblTop[2], hero.GetHaveChequeString(ChequeType::BindGold, false));
    plaf::SetText(m_remain.lblText, Formatted(2161, {FormatArg(GameTools::GetTimeDesByTimeSpan(span, -1, -9, 2, false, true))}));
}

void HostingTable::MSG_BuyItme(HostingTable_RemainPair& row) {
    if (!row.shopItem || row.numBuy == 0) return;
    // Both values are taken when the request is sent, so later changes to the row do not alter
    // what is used after the purchase. numBuy is the amount ordered, while numNeedBuy is the
    // amount handed on to OnBuy.
    const uint32_t itemid = row.shopItem->m_itemId, itemneed = row.numNeedBuy;
    // The callback owns a copy of OnBuy and does not capture the row, which therefore need not
    // outlive the request.
    HostingRequests::SendBuyFixedShopItem(row.shopItem->m_goodsId, row.numBuy, [onBuy = row.OnBuy, itemid, itemneed] {
        if (onBuy) onBuy(itemid, itemneed);
    });
}
