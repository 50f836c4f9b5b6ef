/*
 * Shows the tip of one item and carries out the button pressed on it. SetupArg has to run before
 * OnOpen, because OnOpen works out buttons and texts from item, openType and callBack. BookSpell
 * links the item to its learn row, and so decides both whether the use button can appear and
 * whether the requirement and career lists are filled. Clicks arrive as message names in
 * ReceiveUiMessage, which picks the method, and each OnClick method ends by closing the window or
 * closes it on the way.
 */
#include "combat/skillbook/skillTips.h"

#include <map>

#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "app/Utils.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ports/ItemPort.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SpellRows.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "ui/DecimalParse.h"
#include "ui/FormParamter.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace {

using plaf::SetActive;
using plaf::SetText;

constexpr uint32_t kTextReqLevel = 5936;
constexpr uint32_t kTextNeed = 708;
constexpr uint32_t kTextLack = 18000;
constexpr uint32_t kTextCareer = 10410;
constexpr const char* kRed = "[ed1616]";
constexpr int32_t kLastCareer = 11;

using CodeShare::TipsOpenType;

// Types outside 1 to 5 count as met. Both sides are widened to 64 bits because a direct comparison
// would turn a negative value unsigned: -1 would read as 4294967295 and pass a need of 5.
bool IsMet(uint32_t type, uint32_t needed, int32_t have) {
    if (type < 1 || type > 5) return true;
    return static_cast<int64_t>(have) >= static_cast<int64_t>(needed);
}

} // namespace

void skillTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Without a parameter object the fields stay as they are, including the item and callback of
    // an earlier call.
    if (!p) return;
    if (const auto* shown = CodeShare::ArgAs<std::shared_ptr<LookupItem>>(p->mArg0)) item = *shown;
    if (const auto* type = CodeShare::ArgAs<TipsOpenType>(p->mArg1)) openType = *type;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) callBack = *cb;
    if (const auto* name = CodeShare::ArgAs<std::string>(p->mArg3)) m_btnName = *name;
}

void skillTips::OnOpen() {
    TableForm::OnOpen();
    // Cleared first because FillTexts leaves a label alone when it has nothing for it, for example
    // m_Need and m_Use when the remark names no learnable spell.
    for (const auto* label : {&m_NameLbl, &m_Need, &m_Use, &m_Level, &m_Dec}) SetText(*label, "");
    SetupButtons();
    FillTexts();
}

// Empty when there is no item or prototype, when the remark does not parse as a number, or when
// the number has no learn row. A returned id therefore has an entry in tblSpellLearn.
std::optional<uint32_t> skillTips::BookSpell() const {
    const ItemPrototype* proto = item ? item->GetItemProto() : nullptr;
    if (!proto) return std::nullopt;
    std::optional<uint32_t> spellId = CodeShare::ParseDecimal<uint32_t>(proto->itemRemark);
    if (!spellId || !DBMgr::Instance().tblSpellLearn->GetEntry(*spellId)) return std::nullopt;
    return spellId;
}

void skillTips::SetupButtons() {
    const LookupItem* shown = item.get();
    // No item counts as special, which hides the trade and callback buttons without a null check
    // in each condition.
    const bool special = !shown || shown->IsSpecial();
    const bool bound = shown && shown->IsItemBinding();
    SetActive(sellBtn, shown && shown->CanSell() && openType == TipsOpenType::NPCShopSell);
    // A book without a learnable spell has nothing to open the skill book at.
    SetActive(useBtn, shown && shown->CanUse() && openType == TipsOpenType::RoleBag && BookSpell());
    SetActive(m_discardBtn, shown && shown->CanDiscard() && openType == TipsOpenType::RoleBag);
    // A bound item can be neither put into a trade nor sent back through TradeBack, but taking it
    // out is not tied to the binding.
    SetActive(m_tradePutBtn, !special && openType == TipsOpenType::RoleTradePut && !bound);
    SetActive(m_tradeOutBtn, !special && openType == TipsOpenType::RoleTradeOut);
    SetActive(m_tradeBackBtn, !special && openType == TipsOpenType::TradeBack && !bound);
    // Both open types also need a callback that is set, so the button is not shown with nothing to
    // call.
    const bool withCallBack =
        !special && (openType == TipsOpenType::CallBack || openType == TipsOpenType::WareHouse) && callBack;
    SetActive(callBackBtn, withCallBack);
    if (withCallBack)
        if (auto* caption = callBackBtn.Get()->GetComponentInChildren<plaf::Label>(true)) caption->SetText(m_btnName);
    // The layout waits a frame after the buttons are switched. The lambda holds a copy of the
    // reference and not the window, and checks it again in case the grid is gone by then.
    GameTools::WaitOneFarmeDo([grid = btnGrid] {
        if (plaf::Grid* g = grid.Get()) g->Reposition();
    });
}

void skillTips::FillTexts() {
    const ItemPrototype* proto = item ? item->GetItemProto() : nullptr;
    if (proto) {
        if (plaf::Label* name = m_NameLbl.Get()) {
            name->SetText(item->ItemName());
            DataManager::SetItemQualityLabelColor(name, proto->itemQuality);
        }
        std::string level = StringBuilderManager::Format("{0}:{1}\n", DataManager::GetText4UI(kTextReqLevel),
                                                         proto->itemReqLevel);
        if (Hero::Instance().GetLevel() < static_cast<int64_t>(proto->itemReqLevel))
            level = StringBuilderManager::Format("[ed1616]{0}\n", level);
        SetText(m_Level, level);
        if (!proto->itemRemark.empty()) {
            if (std::optional<uint32_t> spellId = BookSpell()) {
                // The entry can be dereferenced unchecked because BookSpell has just found it.
                FillRequirements(*DBMgr::Instance().tblSpellLearn->GetEntry(*spellId));
                FillCareers();
            }
            std::string desc = DataManager::GetItemDesc(proto->itemTypeID);
            if (!desc.empty()) SetText(m_Dec, desc);
        }
    }
    GameTools::WaitOneFarmeDo([info = Info] {
        if (plaf::Table* table = info.Get()) table->Reposition();
    });
}

// Writes a line per needed potential and, on a shortfall, a second one with the missing amount.
// With 50 needed and 30 owned, both lines are red and the second reports 20; with 50 owned there
// is one plain line. The colour opened before the first line is closed after the second.
void skillTips::FillRequirements(const Spell_Learn& row) {
    const Hero& hero = Hero::Instance();
    std::string text;
    for (size_t i = 0; i < row.potentialType.size(); ++i) {
        const uint32_t type = row.potentialType[i];
        // A missing required value reads as 0, as the learn checks read it.
        const uint32_t needed = i < row.potentialValue.size() ? row.potentialValue[i] : 0;
        const bool known = type >= 1 && type <= 5;
        const int32_t have = known ? hero.GetS32Value(ObjectDef::S32POTENTIAL(static_cast<PotentialType>(type))) : 0;
        const bool met = IsMet(type, needed, have);
        const std::string name = AttrToStringTools::GetPotentialTypeName(static_cast<PotentialType>(type));
        if (!met) text += kRed;
        text += DataManager::GetText4UI(kTextNeed, {FormatArg(name)}) + std::to_string(needed) + "\n";
        if (!met && static_cast<int64_t>(needed) > have) {
            // Subtracted in 64 bits, so a negative hero value cannot overflow: 50 needed against
            // -10 gives 60.
            const float lack = static_cast<float>(static_cast<int64_t>(needed) - have);
            text += DataManager::GetText4UI(kTextLack, {FormatArg(lack), FormatArg(name)}) + "[-]\n";
        }
    }
    SetText(m_Need, text);
}

// Lists the careers from 1 to kLastCareer that are set in the item's mask. It reads item
// unchecked, so it may only be called once the prototype is known to exist, as FillTexts does.
void skillTips::FillCareers() {
    const ItemPrototype* proto = item->GetItemProto();
    const std::string own = DataManager::GetCareerTypeName(0, static_cast<uint32_t>(Hero::Instance().Career()));
    std::string text;
    for (int32_t career = 1; career <= kLastCareer; ++career) {
        if (!Utils::BIT_ISSET(proto->itemReqCareer, career)) continue;
        const std::string name = DataManager::GetCareerTypeName(0, static_cast<uint32_t>(career));
        const std::string line = DataManager::GetText4UI(kTextCareer, {FormatArg(name)});
        // The hero's own career is recognised by its display name, not its number, so careers
        // sharing a name would both be shown uncoloured.
        text += StringBuilderManager::Format(name != own ? "[ed1616]{0}[-]\n\n" : "{0}[-]\n\n", line);
    }
    SetText(m_Use, text);
}

// Sends the slot with the item's full amount, so the whole stack goes. Without a session nothing
// is sent, but the window still closes.
void skillTips::OnClickSell() {
    if (item)
        if (GameSession* session = GameSession::Instance())
            session->SendMeltItem({{item->GetItemSlot(), item->GetItemAmount()}});
    OnClickClose();
}

void skillTips::OnClickUse() {
    // The spell id is read before closing, so that opening the skill book no longer depends on
    // this window's item.
    std::optional<uint32_t> spellId = BookSpell();
    OnClickClose();
    if (spellId) CodeShare::PushMainForm("JiNengWindow", std::make_shared<CodeShare::FormParamter>(*spellId));
}

void skillTips::OnClickDiscard() {
    // This copy keeps the item alive through the close, as the hook needs its slot type and slot
    // afterwards.
    std::shared_ptr<LookupItem> shown = item;
    OnClickClose();
    if (shown) RunHook(ItemPort::Get().DiscardItem, shown->GetItemSlotType(), shown->GetItemSlot());
}

// The open type is checked again here, so a message from a button that does not suit it posts
// nothing and only closes.
void skillTips::PostItemAndClose(TipsOpenType openedAs, MPETypes event) {
    if (openType == openedAs)
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(event, 0, {item});
    OnClickClose();
}

void skillTips::OnClickTradePut() { PostItemAndClose(TipsOpenType::RoleTradePut, MPETypes::ROLE_TRADE_PUT_ITEM); }

void skillTips::OnClickTradeOut() { PostItemAndClose(TipsOpenType::RoleTradeOut, MPETypes::ROLE_TRADE_TAKE_OUT); }

void skillTips::OnClickTradeBack() { PostItemAndClose(TipsOpenType::TradeBack, MPETypes::ITEM_UP_TRADE_BACK); }

void skillTips::OnClickCallBack() {
    if (callBack) callBack();
    OnClickClose();
}

void skillTips::OnClickClose() { SafeClose(); }

bool skillTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Built once on the first call. The keys are views of string literals, which live as long as
    // the program. A name not listed here returns false.
    static const std::map<std::string_view, void (skillTips::*)()> kActions = {
        {"OnClickSell", &skillTips::OnClickSell},         {"OnClickUse", &skillTips::OnClickUse},
        {"OnClickDiscard", &skillTips::OnClickDiscard},   {"OnClickTradePut", &skillTips::OnClickTradePut},
        {"OnClickTradeOut", &skillTips::OnClickTradeOut}, {"OnClickTradeBack", &skillTips::OnClickTradeBack},
        {"OnClickCallBack", &skillTips::OnClickCallBack}, {"OnClickClose", &skillTips::OnClickClose}};
    auto it = kActions.find(message);
    if (it == kActions.end()) return false;
    (this->*it->second)();
    return true;
}
