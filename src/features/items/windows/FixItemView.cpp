/*
 * Shows the estimated repair price of one item, or of the items in the bag and equipment slots
 * together, and sends the request. ShowFixItemView is the entry: it sends at once when the player
 * has turned the prompt off, otherwise it pushes the window, whose SetupArg unpacks the same
 * values. OnReset then shows the price, and closing stores the toggle. In the entry and in SendFix
 * a null item means everything.
 */
#include "features/items/windows/FixItemView.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "frontend/settings/GameSetting.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kFixCostText = 14501;     // Text4UI.FixItemView_FixCost
constexpr uint32_t kAllFixCostText = 14506;  // Text4UI.FixItemView_AllFixCost
constexpr uint32_t kNoNeedFixText = 14507;   // Text4UI.FixItemView_NoNeedFix
using DontPrompt = MessageBox::DontPromptType;

void SendFix(const Item* item, ObjGUID npc) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    if (item) session->SendFixSingleItem(static_cast<uint32_t>(item->GetSlotType()), item->GetItemSlot(), npc);
    else session->SendFixAllItem(npc);
}

} // namespace

// An argument that is missing gets a default here, so nothing from an earlier opening stays.
void FixItemView::SetupArg(const CodeShare::FormParamterPtr& p) {
    Form::SetupArg(p);
    const std::shared_ptr<Item>* item = p ? CodeShare::ArgAs<std::shared_ptr<Item>>(p->mArg0) : nullptr;
    const bool* all = p ? CodeShare::ArgAs<bool>(p->mArg1) : nullptr;
    const ObjGUID* npc = p ? CodeShare::ArgAs<ObjGUID>(p->mArg2) : nullptr;
    m_fixItem = item ? *item : nullptr;
    m_isAllFix = all && *all;
    m_npcGUID = npc ? *npc : ObjGUID{};
    m_dontPromptType = m_isAllFix ? DontPrompt::DONT_HINT_ALL_FIX : DontPrompt::DONT_HINT_FIX;
}

uint64_t FixItemView::CalcSingleItemFixCost(const Item* item, bool isNearNPC) {
    if (!item || !item->IsItemClass(ItemClass::Equip) || !item->IsItemNeedDurability() || !item->GetItemProp()) return 0;
    const std::vector<uint32_t> prices = DataManager::GetGlobalValueU32Vals(global_value_Id::EquipDurableRepairNum);
    if (prices.size() < 4) return 0;
    // Prices are in hundredths, and the cost is ((b * (a + f)) ^ c + e) * d. With prices 100, 200,
    // 200, 50, forge level 4 and durability 10, the base is 2 * 5 = 10, so the cost is (100 + 0.5)
    // * 10 = 1005, or 1206 with the 1.2 factor.
    const float a = static_cast<float>(prices[0]) / 100.0f, b = static_cast<float>(prices[1]) / 100.0f;
    const float c = static_cast<float>(prices[2]) / 100.0f, e = static_cast<float>(prices[3]) / 100.0f;
    const float f = static_cast<float>(item->GetItemProp()->itemEquipForgeLevel);
    const double d = item->GetItemProp()->itemDurability;
    const float base = b * (a + f);
    double cost = (std::pow(static_cast<double>(base), static_cast<double>(c)) + e) * d;
    if (isNearNPC) cost *= 1.2;
    // A table that gives no sensible number shows nothing to pay.
    if (!(cost > 0) || cost >= 18446744073709551616.0) return 0;
    // The cast drops the fraction; the range test above matters because converting NaN or 2^64 is
    // undefined.
    return static_cast<uint64_t>(cost);
}

uint64_t FixItemView::CalcCost() const {
    const bool away = m_npcGUID.IsNull();
    if (!m_isAllFix) return CalcSingleItemFixCost(m_fixItem.get(), away);
    // Each item's cost is cut to a whole number before it is added, so two items at 10.7 give 20.
    uint64_t total = 0;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage())
        for (ItemSlotType kind : {ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType})
            storage->ForeachItem(kind, [&](const ItemStorage::ItemPtr& item) { total += CalcSingleItemFixCost(item.get(), away); });
    return total;
}

void FixItemView::OnReset() {
    Form::OnReset();
    if (plaf::Label* title = m_costTitle.Get()) title->SetText(DataManager::GetText4UI(m_isAllFix ? kAllFixCostText : kFixCostText));
    if (plaf::Label* cost = m_costLbl.Get()) cost->SetText(std::to_string(CalcCost()));
    if (plaf::Label* have = m_curHave.Get()) have->SetText(Hero::Instance().GetHaveChequeString(ChequeType::Gold, false));
    // On means the prompt is being skipped, hence the negation.
    if (plaf::Toggle* skip = m_notHint.Get()) skip->SetValue(!GameSetting::Instance().CheckNeedPrompt(m_dontPromptType));
}

void FixItemView::OnClickFix() {
    SafeClose();
    SendFix(m_isAllFix ? nullptr : m_fixItem.get(), m_npcGUID);
}

void FixItemView::OnCloseClose() { SafeClose(); }

void FixItemView::Close() {
    Form::Close();
    // Saved on closing rather than on confirming, so the toggle counts even when no repair was
    // sent.
    if (const plaf::Toggle* skip = m_notHint.Get(); skip && skip->Value())
        GameSetting::Instance().AddDontPrompt(static_cast<uint32_t>(m_dontPromptType));
}

bool FixItemView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickFix") OnClickFix();
    else if (message == "OnCloseClose") OnCloseClose();
    else return false;
    return true;
}

void FixItemView::ShowFixItemView(const std::shared_ptr<Item>& needFix, ObjGUID npcGUID) {
    GameSetting& setting = GameSetting::Instance();
    // Tested before the skipped prompt, so an item that needs no durability never leads to a
    // request here.
    if (needFix && !needFix->IsItemNeedDurability()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kNoNeedFixText, false);
        return;
    }
    if (!setting.CheckNeedPrompt(needFix ? DontPrompt::DONT_HINT_FIX : DontPrompt::DONT_HINT_ALL_FIX)) {
        SendFix(needFix.get(), npcGUID);
        return;
    }
    // SetupArg reads these by position and type, so both places must change together.
    auto arg = std::make_shared<CodeShare::FormParamter>(needFix, needFix == nullptr, npcGUID);
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->PushForm("FixItemView", arg);
}
