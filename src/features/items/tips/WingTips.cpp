/*
 * Fills the wing tip from one item each time the window opens. SetupArg stores the item and the
 * way the tip was opened; OnOpen then empties the labels, sets the buttons, fetches the item's
 * records and runs the drawing steps. Those steps share itemProp, wingProto, itemAttGroup and
 * mainAttStr, and rely on the null check in OnOpen. Order matters: attributes are summed before
 * they are written, the append lines go into the excellent label before the excellent lines join
 * them, and the layout follows the texts.
 */
#include "features/items/tips/WingTips.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "app/CTimeZoneMgr.h"
#include "app/DateTime.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "data/rows/WingRows.h"
#include "features/items/Item.h"
#include "features/items/cells/WearCheck.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "features/items/windows/ItemTipsBase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "ui/FormParamter.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kWingTextRequiredLevel = 402;
constexpr uint32_t kWingTextExpiry = 7506;
constexpr uint32_t kWingTextAppend = 10420;
constexpr uint32_t kWingTextDurability = 13807;
constexpr const char* kWingDurationChild = "itemLeftTimeLbl";
// The same name stops and starts the scroll task, so a new opening replaces the pending one.
constexpr const char* kWingResetTask = "ResetPosition";

// One "{0}{1}\n" line per index with the attribute keys[n] and values[n]; an index past
// either list is skipped.
std::string WingIndexedLines(std::span<const uint8_t> indexes, std::span<const uint32_t> keys,
                         std::span<const double> values) {
    std::string text;
    // Indexes count from 0 and set the line order. With two keys, indexes {1, 0, 2} write the
    // second attribute, then the first, and drop the 2.
    for (uint8_t n : indexes)
        if (n < keys.size() && n < values.size())
            text += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", keys[n], values[n]);
    return text;
}

} // namespace

void WingTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Without a parameter object the item and the open type of the previous opening stay in use.
    if (!p) return;
    item = ItemTipsBase::ItemArg(p->mArg0);
    if (const auto* type = CodeShare::ArgAs<CodeShare::TipsOpenType>(p->mArg1)) openType = *type;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) {
        m_itemCB = *cb;
        const auto* name = CodeShare::ArgAs<std::string>(p->mArg3);
        // A callback without a caption empties m_btnName, so a new callback is never shown under
        // an older caption.
        m_btnName = name ? *name : std::string();
    }
}

void WingTips::OnOpen() {
    TableForm::OnOpen();
    InitData();
    // The buttons depend only on the item, openType and the callback, so they can be set before
    // the records are fetched and are right even when the check below ends the drawing.
    CheckBtnState();
    GetItemData();
    // The steps after this check dereference item, wingProto and itemProp without testing them
    // again; a new step that needs another record has to extend this condition.
    if (!item || !itemProto || !wingProto || !itemProp) {
        // Not a wing (or a record without its rows): nothing of the last wing stays.
        plaf::Log::Warning("wing tips: the item has no wing prototype");
        // InitData does not touch the name, price and expiry labels, and it empties the essence
        // text without hiding its object, so those four are dealt with here.
        plaf::SetText(itemNameLbl, "");
        plaf::SetText(moneyLbl, "");
        if (plaf::Label* duration = DurationLabel()) duration->SetText("");
        if (plaf::Label* essence = inlayEssenceLbl.Get()) essence->GetGameObject()->SetActive(false);
        return;
    }
    GetEquipName();
    GetMainAttData();
    GetCareerLimitDetail();
    GetLuckyAtt();
    GetInlayEssenceLbl();
    ResetLeftTime();
    // Runs after the texts above are set, because the table is laid out from the labels as they
    // stand at that moment.
    RepositionAttTable();
    GetSellMoney();
}

bool WingTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Handler = void (WingTips::*)();
    // Built once, on the first message. The keys are string literals, so the string views stay
    // valid for the whole run.
    static const std::map<std::string_view, Handler> kHandlers = {
        {"OnClickEquip", &WingTips::OnClickEquip},       {"OnClickUnLoadEquip", &WingTips::OnClickUnLoadEquip},
        {"OnClickSell", &WingTips::OnClickSell},         {"OnClickForge", &WingTips::OnClickForge},
        {"OnClickCompose", &WingTips::OnClickCompose},   {"OnClickCB", &WingTips::OnClickCB},
        {"OnClickUpTradeBack", &WingTips::OnClickUpTradeBack}, {"OnClickClose", &WingTips::OnClickClose},
    };
    auto it = kHandlers.find(message);
    // An unknown message is reported as not handled; it is not passed on to a base class.
    if (it == kHandlers.end()) return false;
    (this->*it->second)();
    return true;
}

// --- small helpers ---

uint32_t WingTips::ForgeLevel() const { return itemProp ? itemProp->itemWingForgeLevel : 0; }

uint32_t WingTips::AdditionLevel() const { return itemProp ? itemProp->itemWingAdditionLevel : 0; }

const WingForgeAtt* WingTips::ExactForgeRow() const {
    const uint32_t forge = ForgeLevel();
    if (forge == 0 || !item) return nullptr;
    // The key is type id x 100 + forge level: type 5001 at forge 7 gives 500107. Widening to 64
    // bits first keeps type ids above 42949672 from overflowing. The scheme has room for forge
    // levels up to 99; 100 would give 500200, the base of type 5002.
    const uint64_t key = uint64_t{item->GetItemTypeID()} * 100 + forge;
    const WingForgeAtt* row = DBMgr::Instance().tblWingForgeAtt->GetLowerBoundEntry(key);
    // The bound lookup may return a row with another key, so only an equal id counts as the exact
    // row.
    return row && row->id == key ? row : nullptr;
}

uint32_t WingTips::RequiredLevel() const {
    if (const WingForgeAtt* row = ExactForgeRow()) return row->wearLevels;
    // Without a prototype the result is 0, which any hero level of 0 or more meets.
    return wingProto ? wingProto->wearLevels : 0;
}

plaf::Label* WingTips::DurationLabel() {
    // The flag limits the child search to a single try, so a template without that child is not
    // searched again at every opening.
    if (!m_itemDuration && !mDurationLookedUp) {
        mDurationLookedUp = true;
        if (plaf::GameObject* child = PlafHelper::Find(GetGameObject(), kWingDurationChild))
            m_itemDuration = child->GetComponent<plaf::Label>();
    }
    return m_itemDuration.Get();
}

// --- steps 1 to 4 ---

void WingTips::InitData() {
    // SetMainLab and GetEquipDurability append to mainAttStr, so it has to start empty.
    mainAttStr.clear();
    // Emptying excellentLbl is more than tidying: GetExcellenceAtt reads its text back and would
    // otherwise repeat the lines of the previous wing.
    for (const auto* label : {&mainAttLbl, &careerLimitLbl, &regenerateLbl, &luckyLbl, &excellentLbl, &inlayEssenceLbl})
        plaf::SetText(*label, "");
}

// All three are overwritten even without an item, so no record of the previous wing survives.
// itemProp shares ownership of its record; the two prototypes are plain pointers that the tip does
// not own.
void WingTips::GetItemData() {
    itemProp = item ? item->GetItemProp() : nullptr;
    itemProto = item ? item->GetItemProto() : nullptr;
    wingProto = item ? item->GetWingPrototype() : nullptr;
}

void WingTips::GetEquipName() {
    std::string text = DataManager::GetItemName(item->GetItemTypeID());
    if (const uint32_t forge = ForgeLevel(); forge != 0) text += "    +" + std::to_string(forge);
    if (plaf::Label* name = itemNameLbl.Get()) {
        name->SetText(text);
        name->color = item->GetItemQualityColor();
    }
}

// --- step 5: the main attributes ---

void WingTips::GetMainAttData() {
    // The group is rebuilt from empty, with the base values first: AddForgeBonus treats an
    // attribute already held differently from one it has to add. GetAppendAttData must precede
    // GetExcellenceAtt, since the first replaces the text of excellentLbl and the second extends
    // it.
    itemAttGroup.clear();
    GetBaseAttData();
    GetForgeAttData();
    GetAppendAttData();
    GetExcellenceAtt();
    SetMainLab();
}

void WingTips::GetBaseAttData() { TipsShared::AddPairs(itemAttGroup, wingProto->attTypes, wingProto->attValues); }

void WingTips::GetForgeAttData() {
    const uint32_t forge = ForgeLevel();
    if (forge == 0) return;
    const uint64_t key = uint64_t{item->GetItemTypeID()} * 100 + forge;
    const auto& rows = DBMgr::Instance().tblWingForgeAtt;
    const WingForgeAtt* upper = rows->GetLowerBoundEntry(key);
    const WingForgeAtt* lower = rows->GetReverseLowerBoundEntry(key);
    // The bonus needs a row on both sides; with one missing, the group keeps the base values
    // alone.
    if (!upper || !lower) return;
    TipsShared::AddForgeBonus(itemAttGroup, {upper->attTypes, upper->attValues, upper->level},
                              {lower->attTypes, lower->attValues, lower->level}, forge);
}

void WingTips::GetAppendAttData() {
    const uint32_t level = AdditionLevel();
    const auto& indexes = itemProp->itemWingAdditionAttrIdxs;
    // HasAny comes before the dereference of `indexes` below. On each early return the label stays
    // empty, as InitData left it.
    if (level == 0 || !inst_item_prop::HasAny(indexes)) return;
    const WingAddition* row = DBMgr::Instance().tblWingAddition->GetEntry(item->GetItemTypeID());
    if (!row) return;
    // The client text is joined in front of the placeholders, so it becomes part of the format
    // string and is repeated on every line.
    const std::string format = DataManager::GetText4UI(kWingTextAppend) + "{0}+{1}\n";
    std::string text;
    for (uint8_t n : *indexes) {
        if (n >= row->attId.size() || n >= row->step.size()) {
            plaf::Log::Warning("wing tips: wing type " + std::to_string(item->GetItemTypeID()) + " has no addition at " +
                               std::to_string(n));
            continue;
        }
        // The value grows linearly with the addition level: a step of 5 at level 3 is shown as 15.
        text += AttrToStringTools::FormatStrNameAndValueByString(format, row->attId[n], row->step[n] * level);
    }
    plaf::SetText(excellentLbl, text);
}

void WingTips::GetExcellenceAtt() {
    // Starts from the append lines that GetAppendAttData put into this label, so both kinds end up
    // in one text.
    std::string text = excellentLbl.Get() ? excellentLbl.Get()->Text() : std::string();
    if (const auto& indexes = itemProp->itemWingExcellentAttrIdxs; indexes && !wingProto->excellentAttKey.empty())
        text += WingIndexedLines(*indexes, wingProto->excellentAttKey, wingProto->excellentAttValue);
    // This second pair of lists does not depend on the item's indexes: every position both lists
    // share is written for each wing of the type.
    const auto& keys = wingProto->excellentAttKeys2;
    const auto& values = wingProto->excellentAttValues2;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
        text += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n", keys[i], values[i]);
    plaf::SetText(excellentLbl, text);
}

void WingTips::SetMainLab() {
    for (const auto& [id, value] : itemAttGroup) {
        const std::string shown = AttrToStringTools::GetAttrValueStr(id, value);
        // The test is on the formatted text, so a value that is displayed as zero is left out even
        // if the number itself is not exactly zero.
        if (shown == "0" || shown == "0.00%") continue;
        mainAttStr += AttrToStringTools::FormatStrNameAndValueByString("[FFFFFF]{0}{1}\n", id, value);
    }
    const uint32_t required = RequiredLevel();
    // Both sides are widened to signed 64 bits, because the hero's level is signed and the
    // required level is not; a direct comparison would turn a negative level into a huge one.
    const bool low = static_cast<int64_t>(Hero::Instance().GetLevel()) < static_cast<int64_t>(required);
    mainAttStr += StringBuilderManager::Format(low ? "[c61e00]{0}{1}[-]" : "{0}{1}", DataManager::GetText4UI(kWingTextRequiredLevel),
                                               required) +
                  "\n";
    // Appends its line to mainAttStr, so it has to run before the text is taken out below.
    GetEquipDurability();
    const std::string text = std::move(mainAttStr);
    // A moved-from string has no guaranteed content, so it is cleared explicitly.
    mainAttStr.clear();
    plaf::SetText(mainAttLbl, TipsShared::CheckStr(text));
}

void WingTips::GetEquipDurability() {
    const WingForgeAtt* row = ExactForgeRow();
    const float unit = static_cast<float>(row ? row->Durability : wingProto->Durability);
    // A unit of 0 would divide by zero below; the durability line is left out instead.
    if (unit == 0) {
        plaf::Log::Warning("wing tips: wing type " + std::to_string(item->GetItemTypeID()) + " has no durability unit");
        return;
    }
    const float most = static_cast<float>(wingProto->Durability);
    const float now = static_cast<float>(itemProp->itemDurability);
    // At a forge level the rounding comes after scaling to percent: a prototype durability of 300
    // over a unit of 400 gives 75. Otherwise the ratio itself is rounded up first, and since the
    // unit is then the prototype's own durability, the result is 100.
    const float shownMost = ForgeLevel() != 0 ? std::ceil(most / unit * 100.0f) : std::ceil(most / unit) * 100.0f;
    float shownNow = std::ceil(now / unit) * 100.0f;
    if (shownNow == 0) shownNow = shownMost;
    if (shownMost == 0) return;
    mainAttStr += DataManager::GetText4UI(kWingTextDurability, {FormatArg(static_cast<int64_t>(shownMost)),
                                                            FormatArg(static_cast<int64_t>(shownNow))}) +
                  "\n";
}

// --- steps 7 to 12 ---

void WingTips::GetCareerLimitDetail() {
    plaf::SetText(careerLimitLbl, TipsShared::CareerLimitText(WearCheck::CareerLinesOf(wingProto->itemOccupationLimit)));
}

void WingTips::GetLuckyAtt() {
    const auto& indexes = itemProp->itemWingLuckyAttrIdxs;
    if (!inst_item_prop::HasAny(indexes)) return;
    plaf::SetText(luckyLbl, WingIndexedLines(*indexes, wingProto->LuckyAttKey, wingProto->LuckyAttValue));
}

void WingTips::GetInlayEssenceLbl() {
    plaf::Label* label = inlayEssenceLbl.Get();
    if (!label) return;
    // Hidden first and shown again only at the end, so each early return leaves it hidden. It
    // appears for a non-zero spell on an item of the wing class whose spell is in the global list.
    label->GetGameObject()->SetActive(false);
    const uint32_t spell = itemProp->itemEssenceSpellId;
    if (spell == 0 || !item->IsItemClass(ItemClass::Wing)) return;
    const std::vector<uint32_t> shown = DataRules::GetGlobalValueU32Vals(global_value_Id::WingInlayEssenceSpellIds);
    if (std::find(shown.begin(), shown.end(), spell) == shown.end()) return;
    label->SetText(StringBuilderManager::Format("{0}: {1}", DataManager::GetSpellName(spell), DataManager::GetSpellDesc(spell)));
    label->GetGameObject()->SetActive(true);
}

void WingTips::ResetLeftTime() {
    plaf::Label* label = DurationLabel();
    if (!label) return;
    label->SetText("");
    const int64_t stamp = item->GetExpireTime();
    // A stamp of 0 means no expiry to show, and the label stays empty.
    if (stamp == 0) return;
    const std::string when = CTimeZoneMgr::GetDateTimeByStamp(static_cast<uint64_t>(stamp)).ToString();
    label->SetText(StringBuilderManager::Format("{0}:\n{1}", DataManager::GetText4UI(kWingTextExpiry), when));
}

void WingTips::RepositionAttTable() {
    if (plaf::Table* table = attTable.Get()) table->Reposition();
    // Stops a reset still waiting from an earlier opening, so only one is pending.
    StopTask(kWingResetTask);
    StartTask(kWingResetTask, ResetPosition());
}

plaf::Task WingTips::ResetPosition() {
    // The scroll view is fetched after the wait, not before, so the reference is read as it stands
    // at the end of the frame.
    co_await plaf::EndOfFrame{};
    if (plaf::ScrollView* view = scrollView.Get()) view->ResetPosition();
}

int32_t WingTips::SellPrice() const {
    if (!itemProto) return 0;
    // Worked example: a price of 1000 at forge 2 and addition 1 is 1000 x 3.9601 x 1.5 = 5940.15,
    // shown as 5940. At level 0 a factor is 1.
    const double price = static_cast<double>(itemProto->itemSellPrice) * std::pow(1.99, ForgeLevel()) *
                         std::pow(1.5, AdditionLevel());
    // The Part's cast is undefined past 2^31 (high forge levels): held within the int range.
    constexpr double kMost = 2147483647.0;
    // Written as a negation so that a NaN also gives 0.
    if (!(price > 0)) return 0;
    return price >= kMost ? static_cast<int32_t>(kMost) : static_cast<int32_t>(std::trunc(price));
}

void WingTips::GetSellMoney() { plaf::SetText(moneyLbl, std::to_string(SellPrice())); }
