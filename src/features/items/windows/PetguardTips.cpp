/*
 * Fills the tip window of a guard pet and carries out its buttons. SetupArg settles which item is
 * shown, then OnOpen writes the labels from that item and its elf row and decides which buttons
 * are visible; the later steps keep reading the same item and openType. The click handlers are
 * listed by name in the operation table. Equip, unequip and trade act first and close last, while
 * forge closes first and carries only the item's guid over. Closing through OnClickClose also
 * clears openType and the split count.
 */
#include "features/items/windows/PetguardTips.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "app/MPETypes.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ResourceRows.h"
#include "data/rows/SystemRows.h"
#include "features/activities/LevelBands.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/TipsShared.h"
#include "features/items/windows/SplitView.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

namespace {

using CodeShare::TipsOpenType;
using plaf::SetActive;
using plaf::SetText;

constexpr uint32_t kTextAutoPick = 18203;     // AUTO_PICK_TIPS
constexpr uint32_t kTextDurability = 13125;   // ScriptText833
constexpr uint32_t kTextLevel = 10479;        // ScriptText766
constexpr uint32_t kPetguardTextCount = 10302;        // ITEM_ITEM_NUM
constexpr uint32_t kTextLevelTooLow = 17409;  // EQUIP_LEVEL_TIPS
constexpr const char* kForgeWindow = "RoleEquipForgeForm";

// Widened to 64 bits so the comparison stays signed even against an unsigned 32-bit item level. A
// hero exactly at the item level is not below it: 80 against 80 gives false.
bool HeroBelow(const Item& item) { return static_cast<int64_t>(Hero::Instance().GetLevel()) < item.GetItemLevel(); }

} // namespace

const ItemTipsBase::Operations& PetguardTips::TipOperations() const {
    // Built on the first call and shared by every tip of this class, which works because the
    // entries name methods and hold no object.
    static const Operations kOperations = {
        {"OnClickClose", &Call<PetguardTips, &PetguardTips::OnClickClose>},
        {"OnClickUse", &Call<PetguardTips, &PetguardTips::OnClickUse>},
        {"OnClickForge", &Call<PetguardTips, &PetguardTips::OnClickForge>},
        {"OnClickUnequip", &Call<PetguardTips, &PetguardTips::OnClickUnequip>},
        {"OnClickUpTradeBack", &Call<PetguardTips, &PetguardTips::OnClickUpTradeBack>},
        {"OnClickTradePutItem", &Call<PetguardTips, &PetguardTips::OnClickTradePutItem>},
        {"OnClickTradeOutItem", &Call<PetguardTips, &PetguardTips::OnClickTradeOutItem>},
        {"GetItemInfo", &Call<PetguardTips, &PetguardTips::GetItemInfo>},
        {"CheckBtnState", &Call<PetguardTips, &PetguardTips::CheckBtnState>},
        {"SetBtnState", &Call<PetguardTips, &PetguardTips::SetBtnState>},
        {"GetItemFrom", &Call<PetguardTips, &PetguardTips::GetItemFrom>},
        {"RepositionAttTable", &Call<PetguardTips, &PetguardTips::RepositionAttTable>},
        {"MapCanUse", &Call<PetguardTips, &PetguardTips::MapCanUse>},
        {"UseItemOpenForm", &Call<PetguardTips, &PetguardTips::UseItemOpenForm>},
        {"RedFortressDes", &Call<PetguardTips, &PetguardTips::RedFortressDes>},
    };
    return kOperations;
}

void PetguardTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    const bool withItem = p && p->mArg0.has_value();
    ItemTipsBase::SetupArg(p);
    // Without a first argument the item is dropped after the base step, so a reopened tip cannot
    // go on showing the previous pet.
    if (!withItem) {
        item.reset();
        itemProto = nullptr;
    }
    // Only the presence of mArg2 is tested; the value copied is callBack. Without mArg2, itemPut
    // keeps what it held before.
    if (p && p->mArg2.has_value()) itemPut = callBack;
}

void PetguardTips::OnOpen() {
    TableForm::OnOpen();
    SetActive(splitView, false);
    GetItemInfo();
    GetItemSpecialUseData();
    GetSpecialUseModuleData();
    CheckBtnState();
    GetItemFrom();
    RepositionAttTable();
}

// Merges the row's attributes into the group, then prints the whole group, not just the new
// entries. The caller therefore has to pass an emptied group, or older lines would appear again.
void PetguardTips::AppendAttributes(std::span<const uint32_t> ids, std::span<const double> values,
                                    AttributeLines& group, std::string& text) {
    // An id without a matching value is dropped: 3 ids with 2 values give 2 entries.
    const size_t n = std::min(ids.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t id = TipsShared::ShownAttribute(ids[i]);
        // The lookup uses the id after ShownAttribute, so raw ids that map to one shown id share a
        // line. The first occurrence fixes the position and the last one the value: (5, 1.0), (7,
        // 2.0), (5, 3.0) ends as 5 with 3.0, then 7 with 2.0.
        auto it = std::find_if(group.begin(), group.end(), [id](const auto& entry) { return entry.first == id; });
        if (it != group.end()) it->second = values[i];
        else group.emplace_back(id, values[i]);
    }
    const std::vector<uint32_t> percentages = DataRules::GetGlobalValueU32Vals(global_value_Id::FloatingPointAttID);
    for (const auto& [id, value] : group) {
        // Ids in the global percentage list store fractions: 0.25 is printed as 25 with a percent
        // sign, while for other ids it stays 0.25.
        const bool percent = std::find(percentages.begin(), percentages.end(), id) != percentages.end();
        const std::string shown = percent ? DecimalText(value * 100) + "%" : DecimalText(value);
        text += StringBuilderManager::Format("{0} {1}\n", AttrToStringTools::GetAttrTypeNameById(id), shown);
    }
}

// Needs a non-null item, which GetItemInfo has checked before it calls this.
std::string PetguardTips::DurabilityText() const {
    const uint32_t perUnit = DataRules::GetGlobalValueValue(global_value_Id::ElfDurability);
    const auto& record = item->GetItemProp();
    // perUnit is the divisor below, so zero has to leave here.
    if (perUnit == 0 || !record) return "";
    const float life = static_cast<float>(std::max<int32_t>(record->itemCreatureLife, 0));
    // Rounds up, so a started unit still counts: with 1000 per unit, a life of 2001 gives 3 and a
    // life of 1 gives 1. Only zero, or a negative life raised to zero above, gives 0.
    const auto units = static_cast<uint32_t>(std::ceil(life / static_cast<float>(perUnit)));
    return DataManager::GetText4UI(kTextDurability, {FormatArg(units)});
}

void PetguardTips::GetItemInfo() {
    // Blanked ahead of the item test, so that a tip without an item does not keep the texts of the
    // last one.
    SetText(itemDes, "");
    SetText(itemDuration, "");
    SetText(itemDurability, "");
    itemAttGroup.clear();
    itemProGroup.clear();
    if (!item) return;
    const uint32_t typeId = item->GetItemTypeID();
    std::string text;
    // A type without an elf row gets neither attribute lines nor a durability line; the remaining
    // labels are still filled.
    if (const ElfConfig* row = DBMgr::Instance().tblElfConfig->GetEntry(typeId)) {
        if (!row->isautopick.empty())
            text = StringBuilderManager::Format("{0}\n", DataManager::GetText4UI(kTextAutoPick));
        AppendAttributes(row->baseProptype, row->basePropvalue, itemAttGroup, text);
        // The extra attributes go into a group of their own, so an id found in both lists gets two
        // lines instead of overwriting the base value.
        if (!row->exProptype.empty()) AppendAttributes(row->exProptype, row->exPropvalue, itemProGroup, text);
        SetText(itemDurability, DurabilityText());
    }
    SetText(itemDuration, ExpiryText(item.get()));
    if (plaf::Label* name = itemName.Get()) {
        name->SetText(DataManager::GetItemName(typeId));
        name->color = item->GetItemQualityColor();
    }
    SetText(itemLv, DataManager::GetText4UI(kTextLevel, {FormatArg(item->GetItemLevel())}));
    // Reads back the line just written and wraps it in a red colour tag, so this has to follow the
    // SetText above.
    if (plaf::Label* level = itemLv.Get(); level && HeroBelow(*item))
        level->SetText(StringBuilderManager::Format("[c61e00]{0}[-]\n", level->Text()));
    SetText(itemDes, text);
    SetText(itemCount, DataManager::GetText4UI(kPetguardTextCount) + std::to_string(item->GetOverlap()));
    SetText(sellMoney, itemProto ? std::to_string(itemProto->itemSellPrice) : "0");
    if (plaf::Label* name = itemName.Get()) SetText(splitItemName, name->Text());
    SetActive(notTrade, openType == TipsOpenType::RoleBag && !item->CanSell());
    // SetBtnState does not handle this button. It is updated only here, and not at all when there
    // is no item.
    SetActive(m_tradeBackBtn, !item->IsSpecial() && openType == TipsOpenType::TradeBack && !item->IsItemBinding());
}

void PetguardTips::RedFortressDes() {
    const GlobalValue* bounds = DataRules::GetGlobalValue(global_value_Id::RedFortressOrdinary);
    if (!bounds) return;
    const auto& v = bounds->u32Vals;
    const LevelBands::List bands = LevelBands::Between(v, 0, static_cast<int64_t>(v.size()));
    // The groups live in a member because the grid is given a pointer to the list.
    mRedFortressGroups.assign(bands.begin(), bands.end());
    if (CodeShare::UIItemGrid* grid = redFortressGrid.Get()) grid->DataProvider(&mRedFortressGroups);
}

// Without an item, ordinary is false and all four buttons are hidden; the same test guards the use
// of shown in the last condition. Each button asks for a different open type, so at most one
// shows. Being bound only stops an item from being put into a trade.
void PetguardTips::SetBtnState() {
    const Item* shown = item.get();
    const bool ordinary = shown && !shown->IsSpecial();
    const bool bound = shown && shown->IsItemBinding();
    SetActive(useBtn, ordinary && openType == TipsOpenType::RoleBag);
    SetActive(tradePutBtn, ordinary && openType == TipsOpenType::RoleTradePut && !bound);
    SetActive(tradeOutBtn, ordinary && openType == TipsOpenType::RoleTradeOut);
    SetActive(m_unequipBtn, ordinary && openType == TipsOpenType::RoleEquipBar &&
                                shown->GetItemSlotType() == static_cast<uint32_t>(ItemSlotType::ItemSlotEquipType));
}

// --- clicks ---

void PetguardTips::OnClickClose() {
    // Handlers that depend on openType must read it before they get here.
    openType = TipsOpenType::None;
    SplitPanel::Reset(splitInput, splitCount);
    CloseTip();
}

void PetguardTips::OnClickUse() {
    if (!item) {
        SafeClose();
        return;
    }
    // A hero below the item level gets a message and the tip stays open.
    if (HeroBelow(*item)) {
        PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(kTextLevelTooLow, {}), true);
        return;
    }
    // The local copy keeps the pet alive through the storage call, even if the tip lets go of its
    // own reference meanwhile.
    std::shared_ptr<Item> pet = item;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->EquipItem(pet);
    OnClickClose();
}

void PetguardTips::OnClickForge() {
    // Taken before the close, after which the tip may no longer hold the item. Without an item the
    // forge window is still opened, with guid 0.
    const uint32_t guid = item ? item->GetGuid() : 0;
    OnClickClose();
    if (!CodeShare::PushMainForm(kForgeWindow, std::make_shared<CodeShare::FormParamter>(guid)))
        plaf::Log::Warning(std::string("item tips: no window \"") + kForgeWindow + "\" to open");
}

void PetguardTips::OnClickUnequip() {
    if (!item) {
        SafeClose();
        return;
    }
    std::shared_ptr<Item> pet = item;
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) storage->DeEquipItem(pet);
    OnClickClose();
}

void PetguardTips::PostAndClose(MPETypes event, bool withItem) {
    // Posted before the close, while item and openType are still set.
    PostTipEvent(event, item, withItem);
    OnClickClose();
}

void PetguardTips::OnClickUpTradeBack() {
    // Under another open type the click does nothing and the tip stays open.
    if (openType == TipsOpenType::TradeBack) PostAndClose(MPETypes::ITEM_UP_TRADE_BACK, true);
}

void PetguardTips::OnClickTradePutItem() { PostAndClose(MPETypes::ROLE_TRADE_PUT_ITEM, false); }

void PetguardTips::OnClickTradeOutItem() { PostAndClose(MPETypes::ROLE_TRADE_TAKE_OUT, false); }
