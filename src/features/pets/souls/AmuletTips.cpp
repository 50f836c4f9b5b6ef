/*
 * Fills the tooltip window of one amulet and runs its buttons. SetupArg stores the item, the
 * opening context and an optional callback. OnOpen then clears the labels, writes the suit,
 * attribute and hole texts from table rows and the item's own record, and picks the buttons that
 * fit the context. The suit text is gathered in m_stringBuilder, so it must be cleared before the
 * suit rows are walked. Button messages arrive by name in ReceiveUiMessage, and every handler
 * closes the window, which also resets the context to None.
 */
#include "features/pets/souls/AmuletTips.h"

#include <algorithm>
#include <span>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/EquipSoulRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "features/items/windows/ItemTipsBase.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

using CodeShare::TipsOpenType;

namespace {

constexpr uint32_t kAmuletTextHoleCount = 13005, kAmuletTextTrades = 13003, kAmuletTextWearLevel = 13004, kAmuletTextEmptyHole = 2700;
constexpr uint32_t kAmuletTextTradeLimit = 10511;
constexpr uint32_t kAmuletHoleCaptions[] = {13006, 13007, 13008, 13009, 13010};  // holes 1 to 5
constexpr const char* kAmuletJoin = "{0}{1}";
constexpr const char* kAmuletAttrLine = "[eebf16]{0} [eebf16]{1}\n";
constexpr const char* kAmuletSuitAttrLine = "[eebf16]{0} {1}\n[-]";
constexpr const char* kAmuletSoulHole = "{0}\n[78a9f1]{1}{2}[-]\n";
constexpr const char* kAmuletEmptyHole = "{0}\n[78a9f1]{1}\n[-]";
constexpr const char* kAmuletRequirement = "需要{0} {1}等级 {2}级\n[-]";
constexpr const char* kAmuletMet = "[ffffff]{0}[-]";
constexpr const char* kAmuletNotMet = "[a9a9a9]{0}[-]";
// Suit groups and serials are two decimal digits of the suit key.
constexpr uint32_t kAmuletLastSuitGroup = 99, kAmuletLastSuitSerial = 99;
constexpr uint32_t kAmuletElementItemClass = 18, kAmuletSoulSubClass = 2;

std::string AmuletUiText(uint32_t id) { return DataManager::GetText4UI(id); }

// Reads past the end as a zero value, so parallel table columns of unequal length can be walked
// with one index.
template <class List> typename List::value_type AmuletAt(const List& list, size_t i) {
    return i < list.size() ? list[i] : typename List::value_type{};
}

// The forge row at `key` if it belongs to item type `type`: rows of another type count as missing.
const AmuletForgeAtt* AmuletOwnRow(const AmuletForgeAtt* row, uint32_t type) {
    // A bound search can run over into a neighbouring type. For type 1201 and forge level 5 the
    // key is 120105; a hit on row 120201 gives 120201 / 100 = 1202 and is dropped.
    return row && row->id / 100 == type ? row : nullptr;
}

// Pairs types and values by position and stops at the shorter list, so a type without a value
// prints nothing.
std::string AmuletAttrLines(std::span<const uint32_t> types, std::span<const double> values, const char* format) {
    std::string text;
    for (size_t i = 0; i < types.size() && i < values.size(); ++i)
        text += AttrToStringTools::FormatStrNameAndValueByString(format, types[i], values[i]);
    return text;
}

const ItemAmuletSuit* AmuletSuitRow(uint32_t type, uint32_t group, uint32_t serial) {
    // Type 12, group 3, serial 4 gives key 120304. The type is widened to 64 bits first, because a
    // large type times 10000 would overflow 32 bits. A group or serial above 99 would spill into
    // the next digits and hit another entry's key.
    return DBMgr::Instance().tblItemAmuletSuit->GetEntry(uint64_t{type} * 10000u + group * 100u + serial);
}

} // namespace

// Everything is reset before the null check, so a window opened again without parameters does not
// keep the previous item, context or callback. An argument that yields no value leaves its field
// at that default.
void amuletTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    item = nullptr;
    openType = TipsOpenType::None;
    callBack = nullptr;
    m_btnName.clear();
    if (!p) return;
    item = ItemTipsBase::ItemArg(p->mArg0);
    if (const auto* type = CodeShare::ArgAs<TipsOpenType>(p->mArg1)) openType = *type;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) callBack = *cb;
    if (const auto* name = CodeShare::ArgAs<std::string>(p->mArg3)) m_btnName = *name;
}

void amuletTips::OnOpen() {
    TableForm::OnOpen();
    // Must come first: the steps below leave a label untouched when they have no data for it, and
    // the suit step appends to m_stringBuilder. Without the clearing, texts of the amulet shown
    // before would remain.
    Init();
    GetErtlByAmuletData();
    GetAmuletData();
    SetErtlHole();
    SetBtnState();
    // Runs after all texts and buttons are set, so the layout is worked out from the final
    // contents.
    if (plaf::Table* layout = table.Get()) layout->Reposition();
}

void amuletTips::Init() {
    for (auto* label : {&lbl_Name, &lbl_type, &lbl_hole, &lbl_jiaoyi, &lbl_level, &lbl_shuxing, &lbl_ertlHole, &lbl_bookCount})
        plaf::SetText(*label, "");
    m_stringBuilder.clear();
}

void amuletTips::GetAmuletData() {
    if (!item) return;
    const ItemPrototype* proto = item->GetItemProto();
    const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
    // Counts every hole entry of the record, including those whose ertlID is 0. An item without a
    // record or hole list shows 0.
    const size_t holes = prop && prop->itemAmuletErtl ? prop->itemAmuletErtl->size() : 0;
    plaf::SetText(lbl_bookCount, StringBuilderManager::Format(kAmuletJoin, AmuletUiText(kAmuletTextHoleCount), static_cast<uint32_t>(holes)));
    plaf::SetText(lbl_type, DataManager::GetEleType(proto ? proto->itemElemType : 0));
    plaf::SetText(lbl_Name, DataManager::GetItemName(item.get()));
    if (plaf::Label* name = lbl_Name.Get(); name && proto) name->color = DataManager::GetItemQualityTextColor(proto->itemQuality);
    if (const ItemAmuletPrototype* row = DBMgr::Instance().tblItemAmuletPrototype->GetEntry(item->GetItemTypeID())) {
        // The count the record carries may pass the prototype's: no trades are left then.
        const uint32_t done = prop ? prop->itemTransactionCount : 0;
        // The comparison guards an unsigned subtraction: with transactionNum 3, one trade done
        // leaves 2, while five done give 0 instead of wrapping to a huge number.
        const uint32_t left = row->transactionNum > done ? row->transactionNum - done : 0;
        plaf::SetText(lbl_jiaoyi, StringBuilderManager::Format(kAmuletJoin, AmuletUiText(kAmuletTextTrades), left));
    }
    ShowWearAndAttributes();
}

// Needs a non-null item, which GetAmuletData checks before calling. A forge level of 0 shows the
// prototype's own values; higher levels are read from the forge rows, or interpolated between the
// two nearest rows of the same type.
void amuletTips::ShowWearAndAttributes() {
    const ItemPrototype* proto = item->GetItemProto();
    const std::shared_ptr<inst_item_prop>& prop = item->GetItemProp();
    const uint32_t type = item->GetItemTypeID();
    const uint32_t forge = prop ? prop->itemAmuletForgeLevel : 0;
    const auto showLevel = [this](int64_t level) {
        plaf::SetText(lbl_level, StringBuilderManager::Format(kAmuletJoin, AmuletUiText(kAmuletTextWearLevel), level));
    };
    if (forge == 0) {
        if (proto) showLevel(proto->itemReqLevel);
        if (const ItemAmuletPrototype* row = DBMgr::Instance().tblItemAmuletPrototype->GetEntry(type))
            plaf::SetText(lbl_shuxing, AmuletAttrLines(row->attTypes, row->attValues, kAmuletAttrLine));
        return;
    }
    const auto& forgeRows = DBMgr::Instance().tblAmuletForgeAtt;
    // The forge level takes the last two decimal digits of the key, so it has to stay below 100 to
    // remain within its type.
    const uint64_t key = uint64_t{type} * 100u + forge;
    const AmuletForgeAtt* upper = AmuletOwnRow(forgeRows->GetLowerBoundEntry(key), type);
    const AmuletForgeAtt* lower = AmuletOwnRow(forgeRows->GetReverseLowerBoundEntry(key), type);
    // With a row on one side only, or the same row from both searches, there is nothing to
    // interpolate and that row is shown unchanged. With no row at all the labels stay blank.
    if (!upper || !lower || upper == lower) {
        const AmuletForgeAtt* only = upper ? upper : lower;
        if (!only) return;
        showLevel(only->wearingLevels);
        plaf::SetText(lbl_shuxing, AmuletAttrLines(only->attTypes, only->attValues, kAmuletAttrLine));
        return;
    }
    // Signed: an upper row that asks a lower level than the lower row must not wrap.
    const int64_t span = int64_t{upper->level} - int64_t{lower->level};
    // Distance of the forge level from the lower row, the factor for both the wearing level and
    // the attributes.
    const int64_t step = int64_t{forge} - int64_t{lower->level};
    const int64_t rise = int64_t{upper->wearingLevels} - int64_t{lower->wearingLevels};
    // Integer division gives whole wearing levels per forge level. Rows at levels 10 and 20 asking
    // 40 and 60 give 2 per level, so forge 13 shows 40 + 2 * 3 = 46. The test for 0 avoids a
    // division by zero.
    showLevel(int64_t{lower->wearingLevels} + (span == 0 ? 0 : rise / span) * step);
    std::string lines;
    for (size_t i = 0; i < upper->attTypes.size(); ++i) {
        // The two rows are matched by position, not by attribute type, and the upper row supplies
        // the types. A value missing from the lower row counts as 0.
        const double low = AmuletAt(lower->attValues, i);
        // Worked in doubles, so fractions survive here. Values 100 and 150 over a span of 10 give
        // a slope of 5, and a step of 3 shows 115.
        const double slope = span == 0 ? 0.0 : (AmuletAt(upper->attValues, i) - low) / static_cast<double>(span);
        lines += AttrToStringTools::FormatStrNameAndValueByString(kAmuletAttrLine, upper->attTypes[i], slope * static_cast<double>(step) + low);
    }
    plaf::SetText(lbl_shuxing, lines);
}

// Covers 0 to 6; a number outside that range gives an empty string instead of reading past the
// table.
std::string amuletTips::SetRomanLv(int n) {
    static constexpr const char* kNumerals[] = {"〇", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};
    return n >= 0 && n < static_cast<int>(std::size(kNumerals)) ? kNumerals[n] : "";
}

void amuletTips::SetErtlHole() {
    if (!item || !item->GetItemProp() || !item->GetItemProp()->itemAmuletErtl) return;
    std::string text;
    for (const auto& [hole, ertl] : *item->GetItemProp()->itemAmuletErtl) {
        // Keeps the caption index in range: holes 1 to 5 map to indexes 0 to 4, and an entry with
        // another number is skipped without a line.
        if (hole < 1 || hole > std::size(kAmuletHoleCaptions)) continue;
        const std::string caption = AmuletUiText(kAmuletHoleCaptions[hole - 1]);
        if (ertl.ertlID == 0) {
            text += StringBuilderManager::Format(kAmuletEmptyHole, caption, AmuletUiText(kAmuletTextEmptyHole));
            continue;
        }
        // A temporary item is built only to look up the soul's display name; the amulet is not
        // changed.
        const std::shared_ptr<Item> soul = Item::FakeFromItemTypeID(ertl.ertlID, 1);
        // The numeral shown after the name is the number of entries in ertlAttr, not a level
        // stored in them.
        const int stages = ertl.ertlAttr ? static_cast<int>(ertl.ertlAttr->size()) : 0;
        text += StringBuilderManager::Format(kAmuletSoulHole, caption, soul ? DataManager::GetItemName(soul.get()) : std::string(),
                                             SetRomanLv(stages));
    }
    plaf::SetText(lbl_ertlHole, text);
}

// Appends one block per suit group of this item type to m_stringBuilder and sets the label once at
// the end. With no group found, the label stays as Init left it.
void amuletTips::GetErtlByAmuletData() {
    if (!item) return;
    const uint32_t type = item->GetItemTypeID();
    bool found = false;
    for (uint32_t group = 1; group <= kAmuletLastSuitGroup; ++group) {
        // A group exists if its serial 1 does, and the first gap ends the search. With groups 1, 2
        // and 4 in the table, group 4 is not reached.
        if (!AmuletSuitRow(type, group, 1)) break;
        // The group's row is the last of the unbroken run of serials from 1.
        const ItemAmuletSuit* last = nullptr;
        for (uint32_t serial = 2; serial <= kAmuletLastSuitSerial; ++serial)
            if (!AmuletSuitRow(type, group, serial)) {
                // The first missing serial marks the end of the run: with serials 1 to 3 present,
                // 4 is missing and row 3 is taken. Starting at 2 is enough because serial 1 was
                // just found.
                last = AmuletSuitRow(type, group, serial - 1);
                break;
            }
        if (!last) continue;
        // The blank lines go in once, ahead of the first group, not between groups.
        if (!found) m_stringBuilder += "\n\n";
        found = true;
        GetAttData(*last);
    }
    if (found) plaf::SetText(lbl_hole, StringBuilderManager::Format("{0}\n", m_stringBuilder));
}

// Appends to m_stringBuilder without clearing it, so the blocks of successive groups follow one
// another. The attribute lines come first, then one line per required hole, coloured by whether
// HoleRequirementMet accepts it.
void amuletTips::GetAttData(const ItemAmuletSuit& row) {
    for (size_t i = 0; i < row.attValues.size(); ++i)
        m_stringBuilder += AttrToStringTools::FormatStrNameAndValueByString(kAmuletSuitAttrLine, AmuletAt(row.attTypes, i), row.attValues[i]);
    for (size_t k = 0; k < row.holeReq.size(); ++k) {
        const uint32_t hole = row.holeReq[k];
        // holeReq, stageReq and levelReq are parallel columns; entry k of each describes the same
        // requirement, and holeReq sets how many lines there are.
        const std::string line = StringBuilderManager::Format(
            kAmuletRequirement, DataManager::GetItem3rdClass(kAmuletElementItemClass, kAmuletSoulSubClass, hole), AmuletAt(row.stageReq, k), AmuletAt(row.levelReq, k));
        m_stringBuilder += StringBuilderManager::Format(HoleRequirementMet(hole) ? kAmuletMet : kAmuletNotMet, line);
    }
}

bool amuletTips::HoleRequirementMet(uint32_t ordinal) const {
    if (ordinal < 1 || ordinal > std::size(kAmuletHoleCaptions) || !item || !item->GetItemProp()) return false;
    const auto& holes = item->GetItemProp()->itemAmuletErtl;
    // Must precede std::next below, which would otherwise step past the end when the record has
    // fewer holes than the ordinal. The test for 0 above likewise prevents ordinal - 1 from
    // wrapping.
    if (!holes || holes->size() < ordinal) return false;
    const inst_item_prop::Ertl4Amulet& ertl = std::next(holes->begin(), ordinal - 1)->second;
    // The tests run left to right: back() may be called only once the list is known to exist and
    // to hold an entry.
    return ertl.ertlID != 0 && ertl.ertlAttr && !ertl.ertlAttr->empty() && ertl.ertlAttr->back().lv != 0;
}

void amuletTips::SetBtnState() {
    const bool bag = openType == TipsOpenType::RoleBag, bar = openType == TipsOpenType::RoleEquipBar;
    plaf::SetActive(sellBtn, openType == TipsOpenType::NPCShopSell);
    plaf::SetActive(equipBtn, bag);
    plaf::SetActive(unloadBtn, bar);
    plaf::SetActive(forgeBtn, bag || bar);
    plaf::SetActive(upTradeBackBtn, openType == TipsOpenType::TradeBack);
    // A bound item does not get the button that offers it for trade.
    plaf::SetActive(tradePutBtn, openType == TipsOpenType::RoleTradePut && item && !item->IsItemBinding());
    plaf::SetActive(tradeOutBtn, openType == TipsOpenType::RoleTradeOut);
    // The extra button needs a callback to run and an item that is not special, and appears only
    // in these two contexts. Its caption is the text passed to SetupArg, written only when the
    // button is shown.
    const bool withCallBack = (openType == TipsOpenType::CallBack || openType == TipsOpenType::WareHouse) && callBack && item &&
                              !item->IsSpecial();
    plaf::SetActive(callBackBtn, withCallBack);
    if (withCallBack)
        if (plaf::Label* caption = callBackBtn->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
    // Comes after all the visibility changes, so the grid arranges the final set of buttons.
    if (plaf::Grid* grid = btnGrid.Get()) grid->Reposition();
}

void amuletTips::OnClickEquip() {
    if (item)
        if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->EquipItem(item);
    OnClickClose();
}

void amuletTips::OnClickUnLoadEquip() {
    if (item)
        if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->DeEquipItem(item);
    OnClickClose();
}

void amuletTips::OnClickSell() {
    // Sells the whole stack by passing the item's full count. The context is tested again, so the
    // message does nothing but close the window when it was opened elsewhere.
    if (openType == TipsOpenType::NPCShopSell && item) TipsShared::SendSale(*item, item->GetItemCount(), itemGroup);
    OnClickClose();
}

void amuletTips::OnClickForge() {
    // Closes before opening the forge form, unlike the other handlers, which act first and close
    // afterwards.
    OnClickClose();
    CodeShare::PushMainForm("RoleEquipForgeForm", nullptr);
}

void amuletTips::OnClickUpTradeBack() {
    if (openType == TipsOpenType::TradeBack) TipsShared::OfferForTradeBack(item);
    OnClickClose();
}

void amuletTips::OnClickTradePutItem() {
    if (openType == TipsOpenType::RoleTradePut && item) {
        const ItemAmuletPrototype* row = DBMgr::Instance().tblItemAmuletPrototype->GetEntry(item->GetItemTypeID());
        const uint32_t done = item->GetItemProp() ? item->GetItemProp()->itemTransactionCount : 0;
        // With transactionNum 3, the offer goes through after 0 to 2 trades; from 3 on the limit
        // message appears. A missing prototype row also ends in that message.
        if (row && done < row->transactionNum) {
            if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::ROLE_TRADE_PUT_ITEM);
        } else {
            PromptBoxMgr::PopPromtBubblingBoxByText4UI(kAmuletTextTradeLimit, true);
        }
    }
    OnClickClose();
}

void amuletTips::OnClickTradeOutItem() {
    if (openType == TipsOpenType::RoleTradeOut)
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::ROLE_TRADE_TAKE_OUT);
    OnClickClose();
}

void amuletTips::OnClickCallBack() {
    // The local copy keeps the callable alive while it runs, even if the action opens this window
    // again and SetupArg replaces callBack.
    const CodeShare::OnClickTipsBtn action = callBack;
    if (action) action();
    OnClickClose();
}

void amuletTips::OnClickClose() {
    // Clears the context, so a later sell or trade message no longer passes its handler's test.
    // Handlers that depend on openType must therefore read it before calling this.
    openType = TipsOpenType::None;
    SafeClose();
}

bool amuletTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Handler = void (amuletTips::*)();
    // Maps message names to handlers; a new button needs an entry here, spelled exactly as its
    // message, or its clicks are ignored.
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"OnClickEquip", &amuletTips::OnClickEquip},
        {"OnClickUnLoadEquip", &amuletTips::OnClickUnLoadEquip},
        {"OnClickSell", &amuletTips::OnClickSell},
        {"OnClickForge", &amuletTips::OnClickForge},
        {"OnClickUpTradeBack", &amuletTips::OnClickUpTradeBack},
        {"OnClickTradePutItem", &amuletTips::OnClickTradePutItem},
        {"OnClickTradeOutItem", &amuletTips::OnClickTradeOutItem},
        {"OnClickCallBack", &amuletTips::OnClickCallBack},
        {"OnClickClose", &amuletTips::OnClickClose},
    };
    for (const auto& [name, handler] : kHandlers)
        if (name == message) {
            (this->*handler)();
            // Returns at once, since the handler has already closed the window. False below tells
            // the caller that the message was not one of these.
            return true;
        }
    return false;
}
