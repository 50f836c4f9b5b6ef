/*
 * Fills the tip for one eagle item and turns its buttons into equip, unequip, sell, trade or
 * callback actions. Awake registers each button with a condition and counts the level rows;
 * SetupArg stores the item, the open type and the callback those conditions read. OnReset runs
 * GetItemData, which first picks the level row in m_itemData and then writes the labels, so the
 * row must be chosen before the label methods run. A click that goes through acts by way of the
 * session, the hero's storage, a posted event or the callback, and ends by closing the tip.
 */
#include "features/items/windows/EagleTips.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/MPETypes.h"
#include "app/PlafHelper.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectDef.h"
#include "data/PotentialType.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/model/EagleAttributes.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemTipsBase.h"
#include "features/items/windows/JumpSourceItemData.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Table.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace {

using CodeShare::TipBtnStatus;
using CodeShare::TipsOpenType;
using plaf::SetText;

constexpr uint32_t kTextCostExp = 17204;       // EAGLE_COST_EXP
constexpr uint32_t kTextEagleLevel = 1350;          // Rank_Sub_Level
constexpr uint32_t kTextDurability = 13807;    // ITEMNAIJIU
constexpr uint32_t kTextDressPoint = 17205;    // EAGLE_DRESS_POINT
constexpr uint32_t kTextLackProperty = 18000;  // ITEM_LACK_PROPERTY_TIPS
constexpr uint32_t kTextCareer = 10410;        // ScriptText697
constexpr uint32_t kTextLevelTooLow = 17409;   // EQUIP_LEVEL_TIPS
// Highest career id the mask test reaches; it must stay below 32, the width of the shifted 1u.
constexpr uint32_t kLastCareer = 11;

// Gives null for a negative level, which the cast would otherwise wrap to a huge id. Callers test
// the result before using it.
const DarkravenPrototype* LevelRow(int64_t level) {
    if (level < 0) return nullptr;
    return DBMgr::Instance().tblDarkravenPrototype->GetEntry(static_cast<uint32_t>(level));
}

} // namespace

void EagleTips::Awake() {
    Form::Awake();
    m_sourceTitle = plaf::Ref<plaf::GameObject>(PlafHelper::Find(GetGameObject(), "sourceTitle"));
    RegisterBtns();
    m_eagleLevelCount = static_cast<uint32_t>(DBMgr::Instance().tblDarkravenPrototype->RowCount());
}

// Ties each button to a condition that reads m_showItem and m_openType when it is called, not now,
// so registering in Awake works before an item is set. The conditions that need the item test it
// for null.
void EagleTips::RegisterBtns() {
    m_TipsMgr.ClearAllStatus();
    auto ordinary = [this] { return m_showItem && !m_showItem->IsSpecial(); };
    auto bound = [this] { return m_showItem && m_showItem->IsItemBinding(); };
    auto openedAs = [this](TipsOpenType type) { return m_openType == type; };
    m_TipsMgr.AddBtn(TipBtnStatus::TakeOut, m_takeOut.Get(),
                     [=] { return ordinary() && openedAs(TipsOpenType::RoleTradeOut) && !bound(); });
    m_TipsMgr.AddBtn(TipBtnStatus::PutIn, m_putIn.Get(), [=] { return ordinary() && openedAs(TipsOpenType::RoleTradePut); });
    m_TipsMgr.AddBtn(TipBtnStatus::Equip, m_equipBtn.Get(),
                     [=, this] { return m_showItem && !m_showItem->IsEagleEquiping() && openedAs(TipsOpenType::RoleBag); });
    m_TipsMgr.AddBtn(TipBtnStatus::Unequip, m_unloadBtn.Get(), [=] { return openedAs(TipsOpenType::RoleEquipBar); });
    m_TipsMgr.AddBtn(TipBtnStatus::Sell, m_sell.Get(),
                     [=, this] { return m_showItem && m_showItem->CanSell() && openedAs(TipsOpenType::NPCShopSell); });
    m_TipsMgr.AddBtn(TipBtnStatus::CallBack, m_cbBtn.Get(), [=, this] {
        // One button serves two open types, and it stays hidden without a callback, since a click
        // would then only close the tip.
        return m_itemCB && (openedAs(TipsOpenType::CallBack) || openedAs(TipsOpenType::WareHouse));
    });
    m_TipsMgr.AddBtn(TipBtnStatus::TradeBack, m_tradeBackBtn.Get(),
                     [=] { return ordinary() && openedAs(TipsOpenType::TradeBack) && !bound(); });
}

void EagleTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    if (!p) return;
    if (std::shared_ptr<Item> shown = ItemTipsBase::ItemArg(p->mArg0)) m_showItem = std::move(shown);
    // Without an open type the tip is view only.
    const auto* type = CodeShare::ArgAs<TipsOpenType>(p->mArg1);
    m_openType = type ? *type : TipsOpenType::None;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) m_itemCB = *cb;
    if (const auto* name = CodeShare::ArgAs<std::string>(p->mArg3)) m_btnName = *name;
    m_showItemProp = m_showItem ? m_showItem->GetItemProp() : nullptr;
}

void EagleTips::OnOpen() {
    Form::OnOpen();
    m_TipsMgr.SetShowStatus(CodeShare::TipBtnsMgr::AllBtnStatus);
    if (m_TipsMgr.CheckCanBtnShow(TipBtnStatus::CallBack))
        if (plaf::GameObject* button = m_cbBtn.Get())
            if (auto* caption = button->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
    if (CodeShare::UIItemGrid* grid = m_itemSourceGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItemSource(slot); };
}

void EagleTips::OnClose() {
    Form::OnClose();
    // The handler captures this, so it is dropped on closing and set again by the next OnOpen.
    if (CodeShare::UIItemGrid* grid = m_itemSourceGrid.Get()) grid->_OnSelect = nullptr;
}

void EagleTips::OnReset() {
    Form::OnReset();
    GetItemData();
}

void EagleTips::GetItemData() {
    if (!m_showItem) return;
    const uint32_t level = m_showItemProp ? m_showItemProp->itemEagleLevel : 0;
    // Item levels count from 0 and rows from 1, so the row is level + 1, held at the last one.
    // With 10 rows, level 0 reads row 1, level 9 reads row 10, and level 10 still reads row 10.
    m_itemData = LevelRow(level < m_eagleLevelCount ? int64_t{level} + 1 : int64_t{m_eagleLevelCount});
    GetItemName();
    GetItemExpAtt();
    GetItemLevelAtt();
    GetBaseAtt();
    GetItemDresspoint();
    GetItemCareerData();
    GetItemFrom();
    ResetBtnPosition();
}

void EagleTips::GetItemName() { SetText(m_eagleName, DataManager::GetItemName(m_showItem->GetItemTypeID())); }

void EagleTips::GetItemExpAtt() {
    const uint32_t level = m_showItemProp ? m_showItemProp->itemEagleLevel : 0;
    const uint32_t exp = m_showItemProp ? m_showItemProp->itemEagleExp : 0;
    const int64_t count = m_eagleLevelCount;
    // The cost comes from the row after the one in m_itemData, held at the last: with 10 rows,
    // level 0 reads row 2, level 8 reads row 10 and level 9 reads row 10 again. The signed 64-bit
    // count keeps count - 1 from wrapping when the table is empty.
    const DarkravenPrototype* next = LevelRow(int64_t{level} < count - 1 ? int64_t{level} + 2 : count);
    SetText(m_expAtt, next ? StringBuilderManager::Format("{0}: {1}/{2}", DataManager::GetText4UI(kTextCostExp), exp, next->costexp)
                           : std::string());
}

void EagleTips::GetItemLevelAtt() {
    SetText(m_levelReq, m_itemData ? StringBuilderManager::Format("{0}: {1}", DataManager::GetText4UI(kTextEagleLevel), m_itemData->level)
                                   : std::string());
}

// The zero test also guards the division in GetItemDurability, and a true result lets GetBaseAtt
// and GetItemDresspoint use m_itemData without a null check of their own.
bool EagleTips::HasLevelLines() const {
    return m_itemData && DataRules::GetGlobalValueValue(global_value_Id::EquipDurableReduceNum) != 0;
}

void EagleTips::GetBaseAtt() {
    m_mainAttStr.clear();
    if (HasLevelLines()) {
        // The two lists run in parallel, type to value; stopping at the shorter one keeps the
        // index valid in both. Attribute types 1 and 2 get no line.
        const size_t n = std::min(m_itemData->attTypes.size(), m_itemData->attValues.size());
        for (size_t i = 0; i < n; ++i)
            if (m_itemData->attTypes[i] != 1 && m_itemData->attTypes[i] != 2)
                SpecialBaseAtt(m_itemData->attTypes[i], m_itemData->attValues[i]);
        GetItemDurability();
    }
    SetText(m_baseAtt, CheckStr(m_mainAttStr));
}

// Adds one line ending in a newline; GetBaseAtt clears the text first and has CheckStr trim the
// end. The value passes through EagleAttributes::ShownValue, so the number can differ from the
// table's.
void EagleTips::SpecialBaseAtt(uint32_t attType, double attValues) {
    m_mainAttStr += StringBuilderManager::Format("{0} {1}", AttrToStringTools::GetAttrTypeNameById(attType),
                                                 ItemTipsBase::DecimalText(EagleAttributes::ShownValue(attType, attValues)));
    m_mainAttStr += "\n";
}

void EagleTips::GetItemDurability() {
    const double perUnit = DataRules::GetGlobalValueValue(global_value_Id::EquipDurableReduceNum);
    if (!m_itemData || perUnit == 0) return;
    const double current = m_showItem->GetCurDurability();
    // Each started unit of perUnit takes one point off the row's Durability. With Durability 100,
    // perUnit 10 and a current value of 25, 25 / 10 rounds up to 3 and 97 is shown.
    const double left = m_itemData->Durability - std::ceil(current / perUnit);
    m_mainAttStr += DataManager::GetText4UI(kTextDurability, {FormatArg(ItemTipsBase::DecimalText(left)), FormatArg(m_itemData->Durability)});
}

void EagleTips::GetItemDresspoint() {
    if (!HasLevelLines()) {
        SetText(m_dresspoint, "");
        return;
    }
    // Held in 64 signed bits so the comparison with the unsigned need stays correct for a negative
    // potential: -5 against 10 is short by 15.
    const int64_t have = ControlPotential();
    const uint32_t need = m_itemData->dresspoint;
    const std::string title = DataManager::GetText4UI(kTextDressPoint);
    if (have >= need) {
        SetText(m_dresspoint, StringBuilderManager::Format("{0}: {1}", title, need));
        return;
    }
    const uint32_t missing = static_cast<uint32_t>(need - have);
    SetText(m_dresspoint, StringBuilderManager::Format("[c][C61E00]{0}: {1}[-][/c]\n", title, need) + "[C61E00]" +
                              DataManager::GetText4UI(kTextLackProperty,
                                                      {FormatArg(missing), FormatArg(AttrToStringTools::GetPotentialTypeName(PotentialType::Control))}) +
                              "[-]");
}

void EagleTips::GetItemCareerData() {
    m_detail.clear();
    GetCareer();
    SetText(m_careerReq, m_detail);
}

void EagleTips::GetCareer() {
    const ItemPrototype* proto = m_showItem ? m_showItem->GetItemProto() : nullptr;
    if (!proto) return;
    const std::string own = DataManager::GetCareerTypeName(0, static_cast<uint32_t>(Hero::Instance().Career()));
    for (uint32_t career = 1; career <= kLastCareer; ++career) {
        // Bit n of the mask stands for career n, and bit 0 is not read: a mask of 6 lists careers
        // 1 and 2.
        if ((proto->itemReqCareer & (1u << career)) == 0) continue;
        const std::string name = DataManager::GetCareerTypeName(0, career);
        const std::string line = DataManager::GetText4UI(kTextCareer, {FormatArg(name)});
        // A career whose name differs from the hero's own is written in the C61E00 color.
        m_detail += StringBuilderManager::Format(name != own ? "[C61E00]{0}[-]\n" : "{0}[-]\n", line);
    }
}

// Drops one trailing newline, so the label gets no blank last line; an empty text passes
// unchanged.
std::string EagleTips::CheckStr(const std::string& s) {
    if (!s.empty() && s.back() == '\n') return s.substr(0, s.size() - 1);
    return s;
}

void EagleTips::ResetBtnPosition() {
    m_TipsMgr.ResetBtns();
    if (plaf::Table* table = m_attTable.Get()) table->Reposition();
    if (plaf::Grid* grid = m_btnGrid.Get()) grid->Reposition();
}

void EagleTips::GetItemFrom() {
    ItemTipsBase::FillItemSources(m_itemSourceGrid, mSourceList, m_showItem ? m_showItem->GetItemProto() : nullptr,
                                  m_sourceTitle.Get());
}

void EagleTips::OnSelectItemSource(CodeShare::UIItemSlot* slot) {
    std::shared_ptr<JumpSourceItemData> record = slot ? slot->GetItemData<JumpSourceItemData>() : nullptr;
    if (!record) return;
    // Read before the close, so that following the source does not depend on what closing does to
    // the tip; record keeps its data alive through the shared pointer.
    const uint32_t typeId = m_showItem ? m_showItem->GetItemTypeID() : 0;
    OnClickClose();
    ItemTipsBase::FollowItemSource(record->BaseData(), typeId);
}

int32_t EagleTips::ControlPotential() {
    return Hero::Instance().GetS32Value(ObjectDef::S32POTENTIAL(PotentialType::Control));
}

uint32_t EagleTips::DressPoint() const { return m_itemData ? m_itemData->dresspoint : 0; }

// --- clicks ---

void EagleTips::OnClickClose() { SafeClose(); }

void EagleTips::OnClickSell() {
    if (m_showItem)
        if (GameSession* session = GameSession::Instance())
            session->SendMeltItem({{m_showItem->GetItemSlot(), m_showItem->GetOverlap()}});
    OnClickClose();
}

// Both checks leave the tip open with a bubble message; only an attempt that passes them closes
// it. The points check comes first, so a hero who fails both sees only that message.
void EagleTips::OnClickEquip() {
    if (!m_showItem) return;
    const int64_t have = ControlPotential();
    const uint32_t need = DressPoint();
    if (have < need) {
        PromptBoxMgr::PopPromtpBubblingBox(
            StringBuilderManager::Format("{0}{1}", DataManager::GetText4UI(kTextDressPoint), static_cast<uint32_t>(need - have)), true);
        return;
    }
    if (static_cast<int64_t>(Hero::Instance().GetLevel()) < m_showItem->GetItemLevel()) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTextLevelTooLow, {}), true);
        return;
    }
    // A second owner keeps the item alive during the storage call even if m_showItem is replaced
    // meanwhile.
    std::shared_ptr<Item> eagle = m_showItem;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->EquipItem(eagle);
    OnClickClose();
}

void EagleTips::OnClickUnequip() {
    std::shared_ptr<Item> eagle = m_showItem;
    if (eagle)
        if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->DeEquipItem(eagle);
    OnClickClose();
}

void EagleTips::PostAndClose(MPETypes event, bool withItem) {
    ItemTipsBase::PostTipEvent(event, m_showItem, withItem);
    OnClickClose();
}

void EagleTips::OnClickUpTradeBack() {
    // Unlike the other trade clicks, this one does nothing, not even close, under another open
    // type.
    if (m_openType == TipsOpenType::TradeBack) PostAndClose(MPETypes::ITEM_UP_TRADE_BACK, true);
}

void EagleTips::OnClickTradePutItem() { PostAndClose(MPETypes::ROLE_TRADE_PUT_ITEM, false); }

void EagleTips::OnClickTradeOutItem() { PostAndClose(MPETypes::ROLE_TRADE_TAKE_OUT, false); }

void EagleTips::OnClickCBInvoke() {
    if (m_itemCB) m_itemCB();
    OnClickClose();
}

bool EagleTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Click = void (EagleTips::*)();
    // Built once, on first use. The string_view keys point at literals, which live as long as the
    // program. A new click handler needs an entry here, or its message is reported as unhandled.
    static const std::map<std::string_view, Click> kClicks = {
        {"OnClickClose", &EagleTips::OnClickClose},         {"OnClickSell", &EagleTips::OnClickSell},
        {"OnClickEquip", &EagleTips::OnClickEquip},         {"OnClickUnequip", &EagleTips::OnClickUnequip},
        {"OnClickUpTradeBack", &EagleTips::OnClickUpTradeBack}, {"OnClickTradePutItem", &EagleTips::OnClickTradePutItem},
        {"OnClickTradeOutItem", &EagleTips::OnClickTradeOutItem}, {"OnClickCBInvoke", &EagleTips::OnClickCBInvoke},
    };
    auto it = kClicks.find(message);
    if (it == kClicks.end()) return false;
    (this->*it->second)();
    return true;
}
