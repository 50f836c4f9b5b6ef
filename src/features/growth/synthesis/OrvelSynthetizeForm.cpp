/*
 * Runs a synthesis in which the player puts in equipment, a required material and optional weight
 * items that raise the chance. InitCfg loads the limits, cost and weight types once and decides
 * whether the synthesis is enabled. m_putItemDic holds what is put in, and the bag list, the
 * limits, the chance and the request are worked out from it. PutItem and OutItem change it and
 * then call RedrawPutParts, so the parts stay in step. The callback of the request empties it.
 */
#include "features/growth/synthesis/OrvelSynthetizeForm.h"

#include <algorithm>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/compose/ComposeShared.h"
#include "features/growth/synthesis/WingSynthetizeLimitSlot.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "net/GrowthMessages.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/ColorTools.h"

namespace {

// Entries of OrvelConditions' u32Vals: forge level, addition level, material, cost id and amount.
constexpr size_t kForgeAt = 0, kAddAt = 1, kMaterialAt = 2, kCostIdAt = 3, kCostAmountAt = 4, kConditionEntries = 5;
// The global values hold rates in thousandths, so a stored 250 means 0.25.
constexpr double kPerMille = 1000;

// A missing row gives 0, so the chance can still be computed when the configuration is incomplete.
double ValueOf(global_value_Id id) {
    const GlobalValue* row = DataRules::GetGlobalValue(id);
    return row ? static_cast<double>(row->value) / kPerMille : 0;
}

} // namespace

void OrvelSynthetizeForm::Awake() {
    SynthetizeFormBase::Awake();
    mConfigured = InitCfg();
}

// Collects the missing rows before logging, so one message names them together. Rows that do exist
// are still applied and the window can draw, but the false result keeps the button disabled and
// stops the request.
bool OrvelSynthetizeForm::InitCfg() {
    const GlobalValue* conditions = DataRules::GetGlobalValue(global_value_Id::OrvelConditions);
    const GlobalValue* weight = DataRules::GetGlobalValue(global_value_Id::OrvelConditionsWeight);
    const GlobalValue* show = DataRules::GetGlobalValue(global_value_Id::OrvelItemShow);
    std::string missing;
    if (!conditions) missing += " 166";
    else if (conditions->u32Vals.size() < kConditionEntries) missing += " 166 (fewer than 5 u32Vals)";
    if (!weight) missing += " 167";
    if (!show) missing += " 175";
    if (weight) m_canPutInItemList = weight->u32Vals.ToVector();
    if (show) m_showFakeItemID = show->value;
    if (conditions) {
        m_minEquipLevel = conditions->key;
        const auto& v = conditions->u32Vals;
        // Reads 0 past the end of a short list instead of running over it; such a list has already
        // been noted as missing, so these zeros never reach a request.
        auto at = [&v](size_t i) { return i < v.size() ? v[i] : 0u; };
        m_forgeLevelLimit = at(kForgeAt);
        m_addtionLevelLimit = at(kAddAt);
        m_leastNeedItemID = at(kMaterialAt);
        m_synthetizeCost = {at(kCostIdAt), at(kCostAmountAt)};
    }
    if (missing.empty()) return true;
    plaf::Log::Error("Orvel synthesis: global value" + missing + " missing; the synthesis stays disabled");
    return false;
}

void OrvelSynthetizeForm::OnOpen() {
    // The puts are emptied before the base opens the form, so a new visit doesn't start with items
    // from the last one.
    m_putItemDic.clear();
    CloseCountInput();
    Form::OnOpen();
}

void OrvelSynthetizeForm::OnReset() {
    Form::OnReset();
    ResetRightItemGrid();
    ResetGetItemGrid();
    ResetPutItemGrid();
    ResetLimitStatus();
    ResetCost();
    ResetProbability(CalSuccessProbability());
}

bool OrvelSynthetizeForm::IsWeightItem(uint32_t type) const {
    return std::find(m_canPutInItemList.begin(), m_canPutInItemList.end(), type) != m_canPutInItemList.end();
}

uint32_t OrvelSynthetizeForm::KeyOf(const Item& item) const {
    return IsWeightItem(item.GetItemTypeID()) ? item.GetItemTypeID() : item.GetGuid();
}

bool OrvelSynthetizeForm::GetPutItemDataByItem(const Item& item, std::shared_ptr<OrvelSynthetizeItemData>& data) const {
    const uint32_t key = KeyOf(item);
    const auto it = std::find_if(m_putItemDic.begin(), m_putItemDic.end(), [key](const PutRecord& r) { return r.first == key; });
    if (it == m_putItemDic.end()) return false;
    data = it->second;
    return true;
}

// Doesn't look for an existing record; PutItem does so first, and that keeps one record per key.
void OrvelSynthetizeForm::AddPutItemData(const std::shared_ptr<OrvelSynthetizeItemData>& data) {
    if (data && data->m_item) m_putItemDic.emplace_back(KeyOf(*data->m_item), data);
}

void OrvelSynthetizeForm::RemovePutItemData(const Item& item) {
    const uint32_t key = KeyOf(item);
    std::erase_if(m_putItemDic, [key](const PutRecord& r) { return r.first == key; });
}

void OrvelSynthetizeForm::ResetRightItemGrid() {
    m_bagList.clear();
    // Lists only what is not yet put in: with 10 held and 4 put, the entry shows 6; with all 10
    // put, it disappears.
    auto remaining = [this](const std::shared_ptr<Item>& item, uint32_t count) {
        std::shared_ptr<OrvelSynthetizeItemData> record;
        const uint32_t put = GetPutItemDataByItem(*item, record) ? record->m_itemShowCount : 0;
        if (count > put) m_bagList.push_back(std::make_shared<OrvelSynthetizeItemData>(item, count - put));
    };
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        storage->ForeachItem(ItemSlotType::ItemSlotBagType, [&](const std::shared_ptr<Item>& item) {
            const inst_item_prop* prop = item->GetItemProp().get();
            // The forge and addition limits are minimums that still pass, while the item level
            // must be above m_minEquipLevel: with a limit of 80, level 80 is left out and 81 is
            // listed.
            if (!prop || prop->itemEquipForgeLevel < m_forgeLevelLimit || prop->itemEquipAdditionLevel < m_addtionLevelLimit ||
                item->GetItemLevel() <= m_minEquipLevel)
                return;
            remaining(item, item->GetItemCount());
        });
        // Weight items are listed once per type with the total the bag holds, through an item made
        // only for display. Types the bag lacks are skipped.
        for (uint32_t type : m_canPutInItemList) {
            const uint32_t amount = SynthesisShared::BagAmount(type);
            if (amount == 0) continue;
            if (std::shared_ptr<Item> shown = Item::FakeFromItemTypeID(type, amount)) remaining(shown, amount);
        }
    }
    SynthesisShared::BindBagList(m_bagGrid.Get(), m_bagList, m_itemCountOnePage);
}

void OrvelSynthetizeForm::ResetGetItemGrid() {
    m_targetList.clear();
    if (std::shared_ptr<Item> item = Item::FakeFromItemTypeID(m_showFakeItemID, 1))
        m_targetList.push_back(std::make_shared<OrvelSynthetizeItemData>(std::move(item), 1));
    if (CodeShare::UIItemGrid* grid = m_targetGrid.Get()) grid->DataProvider(&m_targetList);
}

void OrvelSynthetizeForm::ResetPutItemGrid() {
    m_putList.clear();
    for (const PutRecord& record : m_putItemDic) m_putList.push_back(record.second);
    if (CodeShare::UIItemGrid* grid = m_putGrid.Get()) {
        // The same number caps the records in PutItem, so the list never outgrows the cells asked
        // for here.
        grid->AutoFillNullObj = static_cast<int>(m_maxPutItemCount);
        grid->DataProvider(&m_putList);
    }
}

void OrvelSynthetizeForm::ResetLimitStatus() {
    bool materialSeen = false, equipSeen = false;
    for (const PutRecord& record : m_putItemDic) {
        if (materialSeen && equipSeen) break;
        const uint32_t type = record.second->m_item->GetItemTypeID();
        // The required material is tested first, so it counts as material even if it is also a
        // weight type. What is neither counts as equipment; its levels aren't compared again, as
        // the bag list has already filtered them.
        if (type == m_leastNeedItemID) materialSeen = true;
        else if (!IsWeightItem(type)) equipSeen = true;
    }
    const std::string forge =
        DataManager::GetText4UI(kForgeLimitText, {FormatArg(m_forgeLevelLimit), FormatArg(m_addtionLevelLimit)});
    const std::string material = DataManager::GetText4UI(kItemLimitText, {FormatArg(DataManager::GetItemName(m_leastNeedItemID))});
    plaf::SetText(m_forgeLimitLbl, ColorTools::GetStringColorWhiteOrRed(forge, equipSeen));
    plaf::SetText(m_needItemLimitLbl, ColorTools::GetStringColorWhiteOrRed(material, materialSeen));
    ItemPageGrid::Enable(m_synthetizeBtn, mConfigured && materialSeen && equipSeen);
}

void OrvelSynthetizeForm::ResetCost() {
    m_costPair.ResetPairByItemOrCheque(m_synthetizeCost.first, static_cast<int64_t>(m_synthetizeCost.second), 0);
}

void OrvelSynthetizeForm::ResetProbability(float probability) {
    plaf::SetText(m_probabilityLbl, SynthesisShared::ProbabilityText(probability));
}

// Adds the base rate, the share of each piece of equipment, and w for each weight item and for
// each material after the first, which is required and earns nothing. With base 0.1, equipment
// 0.05, w 0.02, 5 weight items and 3 materials, the result is 0.15 + 0.1 + 0.04 = 0.29. The sum is
// capped at 1.
float OrvelSynthetizeForm::CalSuccessProbability() const {
    double base = ValueOf(global_value_Id::OrvelConditions);
    const double w = ValueOf(global_value_Id::OrvelConditionsWeight);
    uint64_t material = 0, weight = 0;
    for (const PutRecord& record : m_putItemDic) {
        const Item& item = *record.second->m_item;
        const uint32_t type = item.GetItemTypeID();
        if (type == m_leastNeedItemID) material += record.second->m_itemShowCount;
        else if (IsWeightItem(type)) weight += record.second->m_itemShowCount;
        else base += SynthesisEquipProbability(item, m_minEquipLevel);
    }
    // The test for material > 0 keeps the unsigned 0 - 1 from wrapping to a huge count, which
    // would push the chance to the cap.
    const double p = base + w * static_cast<double>(weight) + w * static_cast<double>(material > 0 ? material - 1 : 0);
    return static_cast<float>(std::min(p, 1.0));
}

void OrvelSynthetizeForm::OpenCountInput(const std::shared_ptr<Item>& item, CountInputType type) {
    if (!item) return;
    std::shared_ptr<OrvelSynthetizeItemData> record;
    uint32_t maxCount = item->GetItemCount();
    // Taking out is limited by what is put in, putting in by what is left. With 10 held and 4 put,
    // the limits are 4 and 6. The comparison before the subtraction stops the unsigned value from
    // wrapping if the held count has dropped below the put count.
    if (GetPutItemDataByItem(*item, record))
        maxCount = type == CountInputType::Out ? record->m_itemShowCount
                                               : (maxCount > record->m_itemShowCount ? maxCount - record->m_itemShowCount : 0);
    OpenEntry(item, maxCount, type);
}

// The count passed in is ignored, because OpenCountInput works out the limit from the item and its
// record.
void OrvelSynthetizeForm::OpenCountInputFor(const std::shared_ptr<Item>& item, uint32_t, CountInputType type) {
    OpenCountInput(item, type);
}

// Must run after m_putItemDic has changed, as these four read it. The cost is left out because it
// comes from the configuration and doesn't depend on the puts.
void OrvelSynthetizeForm::RedrawPutParts() {
    ResetLimitStatus();
    ResetRightItemGrid();
    ResetPutItemGrid();
    ResetProbability(CalSuccessProbability());
}

void OrvelSynthetizeForm::PutItem(const std::shared_ptr<Item>& item, uint32_t count) {
    if (!item) return;
    std::shared_ptr<OrvelSynthetizeItemData> record;
    // The cap is on records, not units: an item already put in can still grow when the list is
    // full, and only a new key is refused with a prompt.
    if (GetPutItemDataByItem(*item, record)) {
        record->m_itemShowCount += count;
    } else if (m_putItemDic.size() >= m_maxPutItemCount) {
        GrowthFlow::Prompt(kPutMaxCountText);
        return;
    } else {
        AddPutItemData(std::make_shared<OrvelSynthetizeItemData>(item, count));
    }
    RedrawPutParts();
}

void OrvelSynthetizeForm::OutItem(const std::shared_ptr<Item>& item, uint32_t count) {
    std::shared_ptr<OrvelSynthetizeItemData> record;
    if (!item || !GetPutItemDataByItem(*item, record)) return;
    // Taking out the whole count or more removes the record, so none stays at 0 and the
    // subtraction can't wrap. From 5, taking 2 leaves 3, and taking 5 or 9 removes it.
    if (count >= record->m_itemShowCount) RemovePutItemData(*item);
    else record->m_itemShowCount -= count;
    RedrawPutParts();
}

void OrvelSynthetizeForm::OnClickSynthetize() {
    if (!mConfigured) return;
    CMsgOrvelEquipSynthetize request;
    for (const PutRecord& record : m_putItemDic) {
        const Item& item = *record.second->m_item;
        // Weight items are sent as type and count, since their record may cover several stacks and
        // the item shown has no bag slot of its own. The rest, including a required material that
        // isn't a weight type, are sent by container and slot.
        if (IsWeightItem(item.GetItemTypeID())) {
            CMsgOrvelEquipSynthetize::Weight weight;
            weight.type = item.GetItemTypeID();
            weight.count = record.second->m_itemShowCount;
            request.weights.push_back(weight);
        } else {
            CMsgOrvelEquipSynthetize::Entry entry;
            entry.container = static_cast<uint8_t>(item.GetItemSlotType());
            entry.slot = item.GetItemSlot();
            entry.count = record.second->m_itemShowCount;
            request.entries.push_back(entry);
        }
    }
    plaf::Ref<OrvelSynthetizeForm> self(this);
    // The puts stay in place until the callback runs; it then empties them and asks for a redraw,
    // provided the form still exists.
    SynthesisShared::SendSynthesis(GameSession::PackMessage(request), [self] {
        if (OrvelSynthetizeForm* form = self.Get()) {
            form->m_putItemDic.clear();
            form->Dirty(false);
        }
    });
}
