/*
 * Fills the equipment tip by turning an item's record and prototypes into coloured text, one
 * section per drawing step. SetupArg stores the arguments, then OnOpen loads the item's data and
 * runs the steps in a fixed order. The main block's steps share state: the attribute groups are
 * filled first, the forge bonus is added to them, and only then are lines appended to mainAttStr,
 * which is written to its label once at the end. Attribute 1114 is diverted to skillAttStr. UI
 * messages reach the button handlers and a few separate operations through a name table.
 */
#include "features/items/tips/EquipTips.h"

#include <algorithm>
#include <cmath>

#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/ObjectDef.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/cells/CellSize.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/tips/EquipTipsText.h"
#include "features/items/tips/TipsShared.h"
#include "features/items/windows/ItemTipsBase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/FormParamter.h"
#include "ui/text/AttrToStringTools.h"
#include "world/Hero.h"

using namespace equiptipstext;

namespace {

// The attribute whose line goes to skillAttStr instead of the main block.
constexpr uint32_t kSkillBlockAttr = 1114;
// The lowest item level that gets the extra level line in GetBestAttData; level 380 gets none.
constexpr uint32_t kLevelLineFrom = 381;
constexpr const char* kResetTask = "ResetPosition";

bool ListsId(const std::vector<uint32_t>& list, uint32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

using TipsShared::AttGroup;

} // namespace

// A null parameter leaves everything from the last opening in place, the item included.
void EquipTips::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    item = ItemTipsBase::ItemArg(p->mArg0);
    if (const auto* type = CodeShare::ArgAs<CodeShare::TipsOpenType>(p->mArg1)) openType = *type;
    if (const auto* cb = CodeShare::ArgAs<CodeShare::OnClickTipsBtn>(p->mArg2)) callBack = *cb;
    if (const auto* name = CodeShare::ArgAs<std::string>(p->mArg3)) m_btnName = *name;
}

void EquipTips::OnOpen() {
    TableForm::OnOpen();
    Icon3DModel::ResetRenderer = true;
    InitStringBuilderText();
    GetItemData();
    // The steps after this block read the item, its prototypes and its record without testing
    // them, so all four must be present to go on.
    if (!item || !itemProto || !equipProto || !itemProp) {
        // Not an equipment item (or a record without its rows): nothing of the last item stays.
        plaf::Log::Warning("equipment tips: the item has no equipment prototype");
        InitIntervalLbls();
        for (const auto* label : {&itemNameLbl, &mainAttLbl, &careerLimitLbl, &regenerateLbl, &skillLbl, &excellentLbl,
                                  &inlayGemsLbl, &luckyInlayGemsLbl, &suitItemInfo, &suitLbl, &inlayEssenceLbl, &moneyLbl})
            plaf::SetText(*label, "");
        CheckBtnState();
        plaf::SetActive(suitObj, false);
        return;
    }
    GetEquipName();
    // Must run before the sections are drawn, since each one shows its own separator again;
    // GetBaseForgeBestLimitAttData, for example, turns on separator 0.
    InitIntervalLbls();
    CheckBtnState();
    GetBaseForgeBestLimitAttData();
    GetCareerLimitData();
    GetRegenerateAttData();
    GetSkillLuckyAppendAttData();
    GetExcellentAttData();
    GetLuckyInlayGemsAttData();
    GetSuitItemInfo();
    GetSuitAttData();
    GetInlayEssenceLbl();
    // Comes after the sections have set their text and visibility, so the table is laid out with
    // this item's rows.
    RepositionAttTable();
    GetSellMoney();
}

void EquipTips::OnReset() {
    TableForm::OnReset();
    plaf::Sprite* frame = size.Get();
    if (!frame || !item || !item->GetEquipProto()) return;
    const std::optional<float> percent =
        CellSize::Percent(global_value_Id::Ornamentsclass, global_value_Id::OrnamentsSize, item->GetSubClass());
    // The width is set back explicitly because the pooled window may still have the scaled width
    // of an earlier item.
    if (!percent) {
        frame->width = kPlainFrameWidth;
        return;
    }
    // A missing quality sprite counts as width 0.
    frame->width = CellSize::Scaled(*percent, itemQuality.Get() ? itemQuality.Get()->width : 0);
}

bool EquipTips::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Handler = void (EquipTips::*)();
    // Built once, on the first message. The keys are views of string literals, so they stay valid
    // for the program's life.
    static const std::map<std::string_view, Handler> kHandlers = {
        {"OnClickEquip", &EquipTips::OnClickEquip},
        {"OnClickUnLoadEquip", &EquipTips::OnClickUnLoadEquip},
        {"OnClickSell", &EquipTips::OnClickSell},
        {"OnClickResolve", &EquipTips::OnClickResolve},
        {"OnClickDiscard", &EquipTips::OnClickDiscard},
        {"OnClickForge", &EquipTips::OnClickForge},
        {"OnClickUpTradeBack", &EquipTips::OnClickUpTradeBack},
        {"OnClickTradePutItem", &EquipTips::OnClickTradePutItem},
        {"OnClickTradeOutItem", &EquipTips::OnClickTradeOutItem},
        {"OnClickCallBack", &EquipTips::OnClickCallBack},
        {"OnClickClose", &EquipTips::OnClickClose},
        {"ResetIconModel", &EquipTips::ResetIconModel},
        {"GetInlayGemsAttData", &EquipTips::GetInlayGemsAttData},
        {"GetBaseData", &EquipTips::GetBaseData},
        {"GetConsumableUseCount", &EquipTips::GetConsumableUseCount},
        {"GetEquipDurableData", &EquipTips::GetEquipDurableData},
    };
    auto it = kHandlers.find(message);
    // An unknown name runs nothing and is reported as not handled.
    if (it == kHandlers.end()) return false;
    (this->*it->second)();
    return true;
}

// --- small helpers ---

uint32_t EquipTips::ForgeLevel() const { return itemProp ? itemProp->itemEquipForgeLevel : 0; }

bool EquipTips::IsHighestGrade() const { return itemProp && itemProp->itemEquipIsHighestGrade; }

// An index past the list or an empty label reference is ignored, so a template may have fewer
// separators.
void EquipTips::ShowSeparator(size_t index, bool shown) {
    if (index < intervalLbls.size())
        if (plaf::Label* label = intervalLbls[index].Get()) label->GetGameObject()->SetActive(shown);
}

// --- steps 1 to 4 ---

void EquipTips::InitStringBuilderText() {
    // Also drops anything GetConsumableUseCount appended since the last opening, which would
    // otherwise appear at the head of the new block.
    mainAttStr.clear();
    skillAttStr.clear();
}

void EquipTips::GetItemData() {
    itemProp = item ? item->GetItemProp() : nullptr;
    // The wear check must hold the same item before GetForgeAttData asks it for the base
    // requirements.
    wear.item = item;
    wear.itemProp = itemProp;
    itemProto = item ? item->GetItemProto() : nullptr;
    equipProto = item ? item->GetEquipProto() : nullptr;
}

// The forge level goes at the end, and each later prefix goes before the earlier one: Sword at
// forge 7 in the suit Dragon, with excellent attributes, reads as the excellent word, Dragon,
// Sword, +7.
void EquipTips::GetEquipName() {
    const uint32_t forge = ForgeLevel();
    std::string text = DataManager::GetItemName(item->GetItemTypeID());
    if (forge != 0) text += "    +" + std::to_string(forge);
    if (item->IsSuit())
        if (const ItemEquipSuit* suit = item->GetSuitCfg()) text = DataManager::GetEquipSuitName(suit->pieceSetID) + " " + text;
    if (inst_item_prop::HasAny(itemProp->itemEquipExcellentAttrIdxs)) text = DataManager::GetText4UI(kTextExcellent) + " " + text;
    if (plaf::Label* name = itemNameLbl.Get()) {
        name->SetText(text);
        name->color = item->GetItemQualityColor();
    }
}

void EquipTips::InitIntervalLbls() {
    for (size_t i = 0; i < intervalLbls.size(); ++i) ShowSeparator(i, false);
}

// --- step 6: the main attribute block ---

void EquipTips::GetBaseForgeBestLimitAttData() {
    // The first two calls fill the groups that the later steps read, and each step appends to
    // mainAttStr, so the call order is also the order of the lines on screen.
    GetBaseAttData();
    GetForgeAttData();
    if (IsHighestGrade()) GetBestAttData();
    GetEquipDurability();
    GetLimitLevel();
    GetRebornNumLimitData();
    GetWeaponUsageType();
    GetLimitAttData();
    GetPTJPAttData();
    GetSpecialAttData_Bottom();
    const std::string text = std::move(mainAttStr);
    // A moved-from string has unspecified contents, so it is cleared before anything is appended
    // again.
    mainAttStr.clear();
    plaf::SetText(mainAttLbl, TipsShared::CheckStr(text));
    if (plaf::Label* label = mainAttLbl.Get()) label->GetGameObject()->SetActive(!text.empty());
    ShowSeparator(0, !text.empty());
}

void EquipTips::GetBaseAttData() {
    itemAttGroup.clear();
    // A highest-grade item leaves this group empty, so AppendAttributeLines writes nothing for it
    // here and GetBestAttData writes its lines instead.
    if (!IsHighestGrade()) TipsShared::AddPairs(itemAttGroup, equipProto->attTypes, equipProto->attValues);
}

void EquipTips::GetForgeAttData() {
    bestAttGroup.clear();
    TipsShared::AddPairs(bestAttGroup, equipProto->bestAttTypes, equipProto->bestAttValues);
    wear.AddBaseRequirements();
    // The forge bonus has to be in the group before any line is written, or the tip would show
    // unforged values.
    GetBaseData();
    GetSpecialAttData_Top();
    AppendAttributeLines(itemAttGroup);
}

void EquipTips::GetBaseData() {
    const uint32_t forge = ForgeLevel();
    if (forge == 0 || !item) return;
    // Item 1234 at forge 7 gives 123407. The id is widened to 64 bits before the multiplication so
    // that a large one cannot overflow, and forge levels must stay below 100 to keep clear of the
    // next item's keys.
    const uint64_t key = uint64_t{item->GetItemTypeID()} * 100 + forge;
    const auto& rows = DBMgr::Instance().tblEquipForgeAtt;
    const EquipForgeAtt* upper = rows->GetLowerBoundEntry(key);
    const EquipForgeAtt* lower = rows->GetReverseLowerBoundEntry(key - 1);
    // Both rows are needed, as AddForgeBonus receives the values and level of each together with
    // the forge level; if one is missing, no bonus is added.
    if (!upper || !lower) return;
    // The grade picks both the columns and the group, so the bonus lands in the group whose lines
    // will be printed.
    if (IsHighestGrade())
        TipsShared::AddForgeBonus(bestAttGroup, {upper->bestAttTypes, upper->bestAttValues, upper->level},
                                  {lower->bestAttTypes, lower->bestAttValues, lower->level}, forge);
    else
        TipsShared::AddForgeBonus(itemAttGroup, {upper->attTypes, upper->attValues, upper->level},
                                  {lower->attTypes, lower->attValues, lower->level}, forge);
}

void EquipTips::AppendSpecialLines(uint32_t globalId, const char* format) {
    // One group serves all the ids: the best attributes if there are any, otherwise the base ones.
    // An id that is absent or zero gets no line.
    const AttGroup& group = bestAttGroup.empty() ? itemAttGroup : bestAttGroup;
    for (uint32_t id : DataRules::GetGlobalValueU32Vals(static_cast<global_value_Id>(globalId))) {
        auto value = group.find(id);
        if (value != group.end() && value->second != 0)
            mainAttStr += AttrToStringTools::FormatStrNameAndValueByString(format, id, value->second);
    }
}

void EquipTips::GetSpecialAttData_Top() {
    AppendSpecialLines(static_cast<uint32_t>(global_value_Id::attackSpeedEntry), "[FFFFFF]{0}{1}[-]\n");
}

void EquipTips::GetSpecialAttData_Bottom() {
    AppendSpecialLines(static_cast<uint32_t>(global_value_Id::moveSpeedEntry), "[00FF00]{0}{1}[-]\n");
}

void EquipTips::AppendAttributeLines(const AttGroup& group) {
    const std::vector<uint32_t> top = DataRules::GetGlobalValueU32Vals(global_value_Id::attackSpeedEntry);
    const std::vector<uint32_t> bottom = DataRules::GetGlobalValueU32Vals(global_value_Id::moveSpeedEntry);
    // The formatters take the whole set of values rather than one number, because a minimum's line
    // also carries its maximum.
    const AttrDictionary values(group.begin(), group.end());
    for (const auto& [id, value] : group) {
        // These ids are written by AppendSpecialLines, before or after the general lines, and
        // would otherwise appear twice.
        if (ListsId(bottom, id) || ListsId(top, id)) continue;
        if (id == kSkillBlockAttr) {
            skillAttStr += AttrToStringTools::FormatStrNameAndValueByString("{0}{1}\n\n", id, values);
            continue;
        }
        // The test for 0 comes first because 0 - 1 would wrap to 4294967295.
        if (id > 0 && AttrToStringTools::IsAttrTypeInRange_Min(id - 1)) continue;  // written with its minimum
        const std::string shown = AttrToStringTools::GetAttrValueStr(id, values, false);
        // Compares the formatted text, so a value that prints as zero is dropped even when it is
        // not exactly zero.
        if (shown == "0" || shown == "0.00%") continue;
        mainAttStr += AttrToStringTools::FormatStrNameAndValueByString("[FFFFFF]{0}{1}[-]\n", id, values);
    }
}

void EquipTips::GetBestAttData() {
    AppendAttributeLines(bestAttGroup);
    if (item->GetItemLevel() >= kLevelLineFrom)
        mainAttStr += DataManager::GetText4UI(kTextItemLevel, {FormatArg(item->GetItemLevel())}) + "\n";
}

void EquipTips::GetEquipDurability() {
    float step = static_cast<float>(DataRules::GetGlobalValueValue(global_value_Id::EquipDurableReduceNum));
    if (step == 0) step = 1;  // a missing step leaves the durability unscaled
    // Both figures are divided by the step and rounded up. With step 100, maximum 1050 and current
    // 420 they become 11 and 5, and the line receives 6 (the difference) and 11. A maximum of 0
    // writes no line.
    const float most = std::ceil(static_cast<float>(item->GetMaxDurability()) / step);
    const float now = std::ceil(static_cast<float>(item->GetCurDurability()) / step);
    if (most == 0) return;
    mainAttStr += DataManager::GetText4UI(kTextDurability, {FormatArg(static_cast<int64_t>(most - now)),
                                                            FormatArg(static_cast<int64_t>(most))}) +
                  "\n";
}

void EquipTips::GetLimitLevel() {
    // Both levels are widened to a signed 64-bit type so that the comparison does not depend on
    // their signedness. An equal level meets the limit: for a level 50 item, a level 49 hero sees
    // the unmet colour and a level 50 hero sees white.
    const bool low = static_cast<int64_t>(Hero::Instance().GetLevel()) < static_cast<int64_t>(item->GetItemLevel());
    mainAttStr += StringBuilderManager::Format("{0}{1}:{2}", low ? kUnmetColour : "[FFFFFF]",
                                               DataManager::GetText4UI(kTextLevelLimit), item->GetItemLevel()) +
                  "[-]\n";
}

void EquipTips::GetRebornNumLimitData() {
    if (equipProto->reincarnationNum != 0)
        mainAttStr += DataManager::GetText4UI(kTextReborn, {FormatArg(equipProto->reincarnationNum)});
    // Added in either case: it ends the rebirth line, or leaves a blank line when there is no such
    // requirement.
    mainAttStr += "\n";
}

void EquipTips::GetWeaponUsageType() {
    if (!item->IsItemClass(ItemClass::Equip, ItemSubClass::Equip_Weapon)) return;
    // The kind's text id is kTextWeaponKinds plus the action type, so those texts must be numbered
    // consecutively in action type order.
    mainAttStr += StringBuilderManager::Format("{0}:{1}\n", DataManager::GetText4UI(kTextWeaponUsage),
                                               DataManager::GetText4UI(kTextWeaponKinds + equipProto->ActionType));
}

void EquipTips::GetPTJPAttData() {
    const auto& types = itemProp->itemEquipFixedAttrTypes;
    const auto& values = itemProp->itemEquipFixedAttrVules;
    if (!types || !values || types->empty()) return;
    mainAttStr += "\n";
    // Types and values are paired by index, and entries beyond the shorter list are ignored.
    for (size_t i = 0; i < types->size() && i < values->size(); ++i) {
        const double whole = std::trunc((*values)[i]);
        // The fraction is cut toward zero, so 12.9 shows 12 and -3.7 shows -3. NaN, infinity and
        // magnitudes from 9.0e18 show 0, since converting a value outside the 64-bit range is
        // undefined.
        const int64_t shown = std::isfinite(whole) && std::fabs(whole) < 9.0e18 ? static_cast<int64_t>(whole) : 0;
        mainAttStr += StringBuilderManager::Format("[00FF00]{0}{1}\n", AttrToStringTools::GetAttrTypeNameById((*types)[i]), shown);
    }
}

// --- step 15 ---

void EquipTips::RepositionAttTable() {
    if (plaf::Table* table = attTable.Get()) table->Reposition();
    // Stops a reset still pending from an earlier opening, so only one remains.
    StopTask(kResetTask);
    StartTask(kResetTask, ResetPosition());
}

plaf::Task EquipTips::ResetPosition() {
    // Waits so that the scroll view is reset after the rest of OnOpen has run; the view is looked
    // up only after the wait.
    co_await plaf::EndOfFrame{};
    if (plaf::ScrollView* view = scrollView.Get()) view->ResetPosition();
}

// --- the operations no opening calls ---

void EquipTips::ResetIconModel() {
    Icon3DModel* model = m_iconModel.Get();
    if (!model || !item) return;
    const DropItemModle* row = DBMgr::Instance().tblDropItemModle->GetEntry(item->GetItemTypeID());
    // An item without a row hides the model, so the previous item's model does not stay visible.
    model->GetGameObject()->SetActive(row != nullptr);
    if (!row) return;
    model->ResetModel(row->resourceID, ForgeLevel(), item->GetSubClass(), item->Get3rdClass(), item->IsExcellent(),
                      item->IsSuit());
    model->AntoRotate(true);
}

void EquipTips::GetConsumableUseCount() {
    if (!itemProto || itemProto->itemConsumable == 0 || !itemProp) return;
    // With 10 uses allowed, 3 used leaves 7. If 12 are recorded the result is 0, where a plain
    // subtraction would wrap to 4294967294.
    const uint32_t left = itemProp->itemConsumableUseCount > itemProto->itemConsumable
                              ? 0
                              : itemProto->itemConsumable - itemProp->itemConsumableUseCount;
    mainAttStr += StringBuilderManager::Format("{0}:{1}\n", DataManager::GetText4UI(kTextUses), left);
}
