/*
 * Raises one stage of a chosen element soul by a level, showing the soul before and after the
 * step, its materials and its chance. A click in itemGrid sets currenEle and stageSwitch (counted
 * from 1); GetNeedItemData then looks up the step's row and fills the material and helper grids,
 * while ShowItemData draws both sides. EleIntensifyBtn sends the request, and OnForgeReply posts
 * AMULET_REFRESH, which OnMPEventHandler answers by rebuilding the materials. Item events make
 * GetItemDates find the chosen soul again by its GUID. ShowItemData turns panels on whenever a
 * soul is chosen, so code that wants them hidden has to hide them after calling it.
 */
#include "features/pets/souls/EleIntensifyWindow.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/special/SpecialRecords.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/pets/elemIntensifyData.h"
#include "features/pets/souls/SoulListing.h"
#include "features/pets/souls/SoulRequests.h"
#include "features/pets/souls/SoulRules.h"
#include "features/pets/souls/SoulViewTools.h"
#include "net/GameOpcode.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kTextNoSoul = 13035;
constexpr uint32_t kTextNothingToEnhance = 13736;
constexpr uint32_t kTextChooseSoul = 13737;
constexpr uint32_t kTextAtCap = 13744;
constexpr uint32_t kTextStage = 706;
constexpr uint32_t kTextSucceeded = 6292;
constexpr uint32_t kTextFailed = 6298;

const ItemStorage* Storage() { return Hero::Instance().GetItemStorage(); }

// Counts as zero while the hero has no item storage.
uint32_t Owned(uint32_t itemTypeId) {
    const ItemStorage* storage = Storage();
    return storage ? storage->GetItemAmount(itemTypeId, 0, 0xFFFFFFFFu) : 0;
}
using SoulViewTools::Shown;

std::string StageCaption(uint32_t stage) {
    return StringBuilderManager::Concat(DataManager::GetLevelString(stage), TextHooks::ClientText(kTextStage));
}

// Rotates relative to the arrow's present angle, so calls add up; OnClickOpenBut pairs +180 with
// -180 to bring it back.
void Turn(const plaf::Ref<plaf::Sprite>& arrow, float degrees) {
    if (plaf::Sprite* s = arrow.Get()) {
        plaf::Transform& t = s->GetGameObject()->GetTransform();
        t.SetLocalRotation(plaf::Multiply(t.LocalRotation(), plaf::Euler(0, 0, degrees)));
    }
}

} // namespace

void EleIntensifyWindow::Awake() {
    TableForm::Awake();
    const plaf::Ref<EleIntensifyWindow> self(this);
    // Builds one grid callback from a member function. It holds a Ref instead of this, because the
    // grids keep the callback, and drops the click when the Ref yields no window.
    auto handler = [self](void (EleIntensifyWindow::*step)(CodeShare::UIItemSlot*)) {
        return [self, step](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot*) {
            if (EleIntensifyWindow* w = self.Get()) (w->*step)(slot);
        };
    };
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->_OnSelectChange = handler(&EleIntensifyWindow::OnClickItems);
    if (CodeShare::UIItemGrid* grid = phaseGrid.Get()) grid->_OnSelectChange = handler(&EleIntensifyWindow::OnClickPhase);
    if (CodeShare::UIItemGrid* grid = fzGrid.Get()) grid->_OnSelectChange = handler(&EleIntensifyWindow::OnClickfz);
    // The level cap is read here once and then used by ChosenAtCap.
    bagMaxLv = DataManager::GetGlobalValueKey(global_value_Id::AlterFortification);
}

void EleIntensifyWindow::OnReset() {
    TableForm::OnReset();
    // Must precede the hiding below: with a soul still chosen, GetItemDates ends in ShowItemData,
    // which would switch consumeTemp and hechengBtn back on.
    GetItemDates();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(hechengBtn, false);
    plaf::SetActive(selectBtn, false);
    plaf::SetActive(strengthenLbl, true);
    isShowRule = false;
    plaf::SetActive(ruleDes, false);
}

void EleIntensifyWindow::OnOpen() {
    TableForm::OnOpen();
    // init clears currenEle first, so GetItemDates finds no earlier choice and the window opens
    // with nothing selected.
    init();
    GetItemDates();
}

void EleIntensifyWindow::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    const auto type = static_cast<uint32_t>(args.Type);
    // Item changes can alter both the soul list and the owned material counts, so both are
    // rebuilt. The test is an inclusive range and depends on the order of MPETypes.
    if (args.Type == MPETypes::OnItemHandler ||
        (type >= static_cast<uint32_t>(MPETypes::ITEM_ADD) && type <= static_cast<uint32_t>(MPETypes::ITEMSTORAGE_UPGRADE))) {
        GetItemDates();
        GetNeedItemData();
    } else if (args.Type == MPETypes::EVENT_EQUIP_UPDATE) {
        GetItemDates();
    } else if (args.Type == MPETypes::AMULET_REFRESH) {
        GetNeedItemData();
    }
}

void EleIntensifyWindow::Rebind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&list);
}

void EleIntensifyWindow::GetItemDates() {
    bool chosenFound = false;
    // While listing, the entry with the chosen soul's GUID replaces currenEle, so later reads use
    // the listed object and not an older one. The count is added to an itemIndex of -1: no souls
    // leave -1, four give 3, and it is set back to -1 below.
    itemIndex += static_cast<int32_t>(SoulListing::ListBagElementItems(itemsData, [&](const std::shared_ptr<Item>& item, uint32_t) {
        if (currenEle && item->GetGuid() == currenEle->GetGuid()) {
            currenEle = item;
            chosenFound = true;
        }
    }));
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        grid->DataProvider(&itemsData);
        grid->ResetScrollViewPosition();
    }
    // A chosen soul that is no longer in the bag is dropped before ShowItemData runs, which then
    // hides cur.
    if (!chosenFound) currenEle = nullptr;
    ShowItemData();
    if (itemIndex == -1) {
        plaf::SetText(strengthenLbl, TextHooks::ClientText(kTextNothingToEnhance));
    } else {
        plaf::SetText(strengthenLbl, TextHooks::ClientText(kTextChooseSoul));
        itemIndex = -1;
    }
}

uint32_t EleIntensifyWindow::ChosenLevel() const {
    if (!currenEle) return 0;
    const auto stages = SoulRules::Stages(*currenEle);
    // stageSwitch counts from 1 and the list from 0. With stage levels 7 and 4, stage 2 gives 4,
    // while stage 3 or stage 0 gives 0.
    return stageSwitch >= 1 && stageSwitch <= stages.size() ? stages[stageSwitch - 1].lv : 0;
}

bool EleIntensifyWindow::ChosenAtCap() const { return currenEle && ChosenLevel() >= bagMaxLv; }

void EleIntensifyWindow::OnClickItems(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<Item> item = slot->GetItemData<Item>();
    if (!item) return;
    const auto stages = SoulRules::Stages(*item);
    if (stages.empty()) return;
    currenEle = item;
    if (stages.back().lv == SoulRules::kFullStage) {
        plaf::SetActive(NextObj, false);
        return;
    }
    // Starts on the soul's last stage. This has to be set before GetNeedItemData, which uses it to
    // find the row, and before ShowItemData, which prints its numeral.
    stageSwitch = static_cast<uint32_t>(stages.size());
    GetNeedItemData();
    plaf::SetActive(NextObj, true);
    SetButtonGrid(*item);
    ShowItemData();
    plaf::SetActive(consumeTemp, true);
    plaf::SetActive(hechengBtn, true);
    plaf::SetActive(strengthenLbl, false);
    // Copies the visibility of cur, so it comes after ShowItemData has switched cur on.
    plaf::SetActive(selectBtn, Shown(cur));
}

// Fills the stage list with one record per stage, numbered from 1 to match stageSwitch. The
// records carry currenEle, so the caller passes that same soul as item.
void EleIntensifyWindow::SetButtonGrid(const Item& item) {
    phaseData.clear();
    const auto count = static_cast<uint32_t>(SoulRules::Stages(item).size());
    std::shared_ptr<Item> soul = currenEle;
    for (uint32_t num = 1; num <= count; ++num) {
        auto record = std::make_shared<PhaseData>();
        record->num = num;
        record->_item = soul;
        phaseData.push_back(record);
    }
    plaf::SetText(phaseLbl, StageCaption(count));
    CodeShare::UIItemGrid* grid = phaseGrid.Get();
    if (!grid) return;
    grid->DataProvider(&phaseData);
    // Sizes the background to the rows: 3 stages with a cell height of 40 give 120. A fractional
    // cell height is cut to a whole number before multiplying.
    if (plaf::Sprite* bg = phasebg.Get()) bg->height = static_cast<int>(count) * static_cast<int>(grid->cellHeight);
    grid->ResetScrollViewPosition();
    grid->Reposition();
    grid->repositionNow = true;
}

void EleIntensifyWindow::OnClickPhase(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<PhaseData> phase = slot->GetItemData<PhaseData>();
    if (!phase) return;
    plaf::SetActive(NextObj, true);
    stageSwitch = phase->num;
    // For stage 1 the next-level side is hidden once that stage is full; a soul without stages
    // keeps it visible.
    if (stageSwitch == 1 && currenEle) {
        const auto stages = SoulRules::Stages(*currenEle);
        plaf::SetActive(NextObj, stages.empty() || stages[0].lv != SoulRules::kFullStage);
    }
    plaf::SetText(phaseLbl, StageCaption(stageSwitch));
    GetNeedItemData();
    ShowItemData();
    // The click came from the open stage list, so this toggle closes it.
    OnClickOpenBut();
}

void EleIntensifyWindow::OnClickOpenBut() {
    isOpen = !isOpen;
    plaf::GameObject* panel = butPanel.Get();
    if (!panel) return;
    // The panel and arrow change only when the panel's real state differs from isOpen; otherwise
    // the relative turns would leave the arrow pointing the wrong way.
    if (isOpen && !panel->ActiveSelf()) {
        panel->SetActive(true);
        Turn(jiantou, 180.0f);
    } else if (!isOpen && panel->ActiveSelf()) {
        panel->SetActive(false);
        Turn(jiantou, -180.0f);
    }
}

uint32_t EleIntensifyWindow::BaseChance() const {
    if (!currenEle) return 0;
    const auto stages = SoulRules::Stages(*currenEle);
    const uint32_t level = stages.empty() ? 0 : stages.back().lv;
    // The table is indexed by the level of the last stage, not of the stage picked in the list.
    // With chances 100, 80, 60, level 2 gives 60, and level 3 lies past the end and gives 0.
    const std::vector<uint32_t> chances = DataManager::GetGlobalValueU32Vals(global_value_Id::ErtlAttrChance);
    return level < chances.size() ? chances[level] : 0;
}

std::string EleIntensifyWindow::ImprovedChance() const {
    const float promote = _data ? _data->chancePromote : 0.0f;
    // chancePromote is a fraction while the base chance is in whole percent: 0.25 on a base of 60
    // gives 85, printed as "85%". Without a row the bonus is 0.
    const float chance = promote * 100.0f + static_cast<float>(BaseChance());
    char text[32];
    // Seven significant digits suit a float's precision and print no trailing zeros.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(chance));
    return std::string(text) + "%";
}

void EleIntensifyWindow::Getchance() {
    plaf::SetText(chanceLbl, selectPromote ? ImprovedChance() : std::to_string(BaseChance()) + "%");
}

// Loads the row of the next step and rebuilds everything that depends on it: materials, money,
// chance and the two helper items. It also runs from events, so it must cope with no soul being
// chosen.
void EleIntensifyWindow::GetNeedItemData() {
    if (!currenEle) return;
    const auto stages = SoulRules::Stages(*currenEle);
    // A full last stage has no next level, so the selection is reset. OnClickReset clears
    // currenEle and does not call back into this method.
    if (!stages.empty() && stages.back().lv == SoulRules::kFullStage) {
        OnClickReset();
        return;
    }
    needsItem.clear();
    const uint32_t lastLevel = stages.empty() ? 0 : stages.back().lv;
    // The row is keyed by item type, chosen stage and the level after the last stage's: a last
    // stage at level 4 asks for the row of level 5.
    const ErtlAttr* row = SoulRules::FindAttr(currenEle->GetItemTypeID(), stageSwitch, lastLevel + 1);
    if (!row) return;
    _data = row;
    const auto& items = row->consumeItems;
    const auto& counts = row->consumeNum;
    // The last entry of consumeItems is left out of the grid. With items A and B and counts 3 and
    // 500, the grid shows A needing 3, and the 500 is used below as money. Writing i + 1 < size
    // also avoids the unsigned wrap that size - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        auto record = std::make_shared<elemIntensifyData>();
        record->itemTypeID = items[i];
        record->itemCount = Owned(items[i]);
        if (i < counts.size()) record->itemNum = counts[i];
        needsItem.push_back(record);
    }
    Rebind(needGrid, needsItem);
    plaf::SetText(chanceLbl, std::to_string(BaseChance()) + "%");

    ele_needMoney = counts.size() > 1 ? counts[1] : 0;
    plaf::SetText(needMoney, counts.size() > 1 ? std::to_string(ele_needMoney) : std::string());

    ele_attLuckySpell = row->attLuckySpell;
    ele_protectSpell = row->protectSpell;
    ele_isExclusive = row->isExclusive;
    ele_chancePromote = row->chancePromote;

    fzData.clear();
    auto lucky = std::make_shared<elemIntensifyData>();
    lucky->itemTypeID = row->attLuckySpell;
    lucky->itemNum = 1;
    lucky->itemCount = Owned(row->attLuckySpell);
    // isUse tells the two helper records apart: 1 for the lucky item, 0 for the protective one.
    lucky->isUse = 1;
    auto protective = std::make_shared<elemIntensifyData>();
    protective->itemTypeID = row->protectSpell;
    protective->itemNum = 1;
    protective->itemCount = Owned(row->protectSpell);
    protective->isUse = 0;
    fzData.push_back(lucky);
    fzData.push_back(protective);
    // OnClickfz compares the clicked type with this value to tell a lucky item from a protective
    // one.
    ele_attLucky = row->attLuckySpell;
    Rebind(fzGrid, fzData);
    plaf::SetText(chanceLbl, ImprovedChance());
    // Writes the label last, so the text follows selectPromote: with the bonus if the lucky item
    // is picked, the base chance otherwise.
    Getchance();
}

void EleIntensifyWindow::OnClickfz(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<elemIntensifyData> record = slot->GetItemData<elemIntensifyData>();
    if (!record) return;
    const uint32_t type = record->itemTypeID;
    // once holds the picked item type, 0 for none, which makes the click a toggle. Clicking type
    // 501 selects it, clicking 501 again clears it, and clicking the other item switches over
    // directly.
    if (type == once) {
        fz = fzSwitch::none;
        once = 0;
    } else {
        once = type;
        fz = type == ele_attLucky ? fzSwitch::pom : fzSwitch::bh;
    }
    // Select sets selectPromote, which Getchance reads, so it goes first.
    Select(fz);
    Getchance();
    GetNeedItemData();
}

// Turns the choice into the two markers and the two request flags; at most one flag is true at a
// time.
void EleIntensifyWindow::Select(fzSwitch choice) {
    plaf::SetActive(xuSpr, choice == fzSwitch::pom);
    plaf::SetActive(bhSpr, choice == fzSwitch::bh);
    selectPromote = choice == fzSwitch::pom;
    selectPromoteT = choice == fzSwitch::bh;
}

void EleIntensifyWindow::ShowItemData() {
    if (!currenEle) {
        plaf::SetActive(cur, false);
        return;
    }
    plaf::SetActive(cur, true);
    const Item& item = *currenEle;
    const uint32_t level = ChosenLevel();
    const std::string numeral = DataManager::GetLevelString(stageSwitch);
    const bool active = GetGameObject()->ActiveInHierarchy();
    SoulRules::DrawSoul(item, {img_Icon.Get(), img_quality.Get(), specialIcon.Get(), curNum.Get(), m_forgeSFX.Get()}, active);
    SoulRules::DrawSoul(item, {img_IconT.Get(), img_qualityT.Get(), specialIconT.Get(), cur1Num.Get(), m_forgeSFXT.Get()}, active);
    plaf::SetText(lbl_Level, StringBuilderManager::Concat("+", std::to_string(level)));
    // The right side shows the same stage one level up: "+4" on the left gives "+5" here, with the
    // same numeral.
    plaf::SetText(lbl_LevelT, StringBuilderManager::Concat("+", std::to_string(level + 1)));
    plaf::SetText(lbl_jie, numeral);
    plaf::SetText(lbl_jieT, numeral);
    // Rebuilt on each draw so that OnClickOpenTipsT shows a copy matching the soul now on display.
    currenEleT = CloneErtl(item);
    plaf::SetActive(consumeTemp, true);
    plaf::SetActive(hechengBtn, true);
    plaf::SetActive(strengthenLbl, false);
}

std::shared_ptr<Item> EleIntensifyWindow::CloneErtl(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!prop) return nullptr;
    std::shared_ptr<inst_item_prop> copy = prop->Clone();
    if (prop->itemErtl) {
        // The stage list gets a vector of its own before the level is raised, so the bag's soul
        // keeps its levels: 7 and 4 stay as they are while the copy holds 7 and 5. An empty list
        // is copied without a raise.
        copy->itemErtl = std::make_shared<std::vector<inst_item_prop::ErtlStageInfo>>(*prop->itemErtl);
        if (!copy->itemErtl->empty()) ++copy->itemErtl->back().lv;
    }
    return Item::FakeFromItemProp(copy);
}

void EleIntensifyWindow::EleIntensifyBtn() {
    if (!currenEle) {
        GrowthFlow::Prompt(kTextNoSoul);
        return;
    }
    // At the cap no request is sent; the hint takes the place of consumeTemp while hechengBtn
    // stays visible.
    if (ChosenAtCap()) {
        GrowthFlow::Prompt(kTextAtCap);
        plaf::SetActive(consumeTemp, false);
        plaf::SetText(strengthenLbl, TextHooks::ClientText(kTextAtCap));
        plaf::SetActive(strengthenLbl, true);
        plaf::SetActive(hechengBtn, true);
        return;
    }
    const plaf::Ref<EleIntensifyWindow> self(this);
    // The request counts stages from 0, so stage 1 is sent as 0; stageSwitch must be at least 1
    // here or the subtraction wraps.
    SoulRequests::SendElementForge(currenEle->GetItemSlot(), static_cast<uint8_t>(stageSwitch - 1), selectPromote, selectPromoteT,
                                   [self](NetBuffer& reply, int32_t err, bool) {
                                       if (EleIntensifyWindow* w = self.Get()) w->OnForgeReply(reply, err);
                                   });
}

void EleIntensifyWindow::OnForgeReply(NetBuffer& reply, int32_t err) {
    // An RPC error prompts failure and leaves the selection and the panels as they were.
    if (err != 0) {
        GrowthFlow::Prompt(kTextFailed);
        return;
    }
    const std::optional<GrowthFlow::GrowthReply> read =
        GrowthFlow::ReadReply(reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_ELEMENT_FORGE), false);
    // An unreadable reply or a non-zero result ends here with no prompt from this method and no
    // refresh event.
    if (!read || read->result != 0) return;
    if (read->code == 0) {
        GrowthFlow::Prompt(kTextFailed);
        // After a failed attempt the selection is kept only if the protective item was picked;
        // otherwise the window goes back to its unselected state.
        if (fz != fzSwitch::bh) OnClickReset();
    } else if (read->code == 1) {
        GrowthFlow::Prompt(kTextSucceeded);
        if (currenEle) {
            const auto stages = SoulRules::Stages(*currenEle);
            if (stageSwitch >= 1 && stageSwitch <= 5) {
                if (stageSwitch <= stages.size() && stages[stageSwitch - 1].lv == SoulRules::kFullStage) plaf::SetActive(NextObj, false);
            } else {
                plaf::SetActive(NextObj, true);
            }
            // Runs last and overrides the choice above: a full last stage hides the next-level
            // side whichever stage was picked.
            if (!stages.empty() && stages.back().lv == SoulRules::kFullStage) plaf::SetActive(NextObj, false);
        }
    }
    // Posted after failure as well as success. If the reset above cleared the soul,
    // GetNeedItemData returns at once.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::AMULET_REFRESH);
}

void EleIntensifyWindow::OnClickReset() {
    init();
    GetItemDates();
    // These follow GetItemDates, which draws and sets the hint's text but does not itself return
    // the panels to the unselected state.
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(hechengBtn, false);
    plaf::SetActive(strengthenLbl, true);
    if (!Shown(cur)) plaf::SetActive(selectBtn, false);
}

// Empties the lists before binding them again, so the grids stop showing the previous soul's
// stages, materials and helper items. stageSwitch keeps its value; OnClickItems sets it again with
// the next choice that can be raised.
void EleIntensifyWindow::init() {
    phaseData.clear();
    fzData.clear();
    needsItem.clear();
    Rebind(phaseGrid, phaseData);
    Rebind(fzGrid, fzData);
    Rebind(needGrid, needsItem);
    plaf::SetText(chanceLbl, "");
    plaf::SetText(needMoney, "");
    plaf::SetText(phaseLbl, "");
    selectPromote = false;
    selectPromoteT = false;
    plaf::SetActive(xuSpr, false);
    plaf::SetActive(bhSpr, false);
    currenEle = nullptr;
    if (Shown(cur)) plaf::SetActive(cur, false);
}

void EleIntensifyWindow::OnClickShowRule() {
    // Passes the flag before flipping it: the first click sends false and opens the rules, the
    // second sends true and closes them. With cur visible that is all; without it, consumeTemp
    // stays hidden and the hint returns when the rules close.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (Shown(cur)) return;
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(strengthenLbl, !isShowRule);
    if (currenEle && !ChosenAtCap()) plaf::SetActive(hechengBtn, false);
}

void EleIntensifyWindow::SetConsumeTempState(bool active) {
    plaf::SetActive(ruleDes, !active);
    plaf::SetActive(hechengBtn, active);
    plaf::SetActive(strengthenLbl, false);
    // At the level cap consumeTemp stays hidden even when the rules close, since there is no step
    // to pay for.
    plaf::SetActive(consumeTemp, active && !ChosenAtCap());
}

void EleIntensifyWindow::OnClickOpenTips() {
    if (!currenEle) return;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        layer->PushForm("ErtlTips", std::make_shared<CodeShare::FormParamter>(currenEle));
}

void EleIntensifyWindow::OnClickOpenTipsT() {
    if (!currenEle) return;
    // Opens the tips on the raised copy from ShowItemData, not on the soul in the bag.
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        layer->PushForm("ErtlTips", std::make_shared<CodeShare::FormParamter>(currenEleT));
}

// Message names are matched exactly; an unknown one returns false so that the caller can tell it
// was not handled.
bool EleIntensifyWindow::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickOpenBut") OnClickOpenBut();
    else if (message == "EleIntensifyBtn") EleIntensifyBtn();
    else if (message == "OnClickReset") OnClickReset();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickOpenTips") OnClickOpenTips();
    else if (message == "OnClickOpenTipsT") OnClickOpenTipsT();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}
