/*
 * Runs the auto combat settings window: potions, repair, pickup, auto skills, leash distance,
 * remaining time and offline hang-up points. Awake reads the distance range and connects the
 * lasting callbacks, OnOpen connects the grid callbacks, and OnReset fills the widgets from the
 * stored settings. Most switches and sliders reach the PlayerSetting record only when OnClose
 * calls SaveValues, while skill changes are stored at once through AutoSkillRules. Using time
 * items and switching hang-up points go out as requests straight away. Button clicks arrive by
 * name in ReceiveUiMessage.
 */
#include "control/hangup/AutoCombatSettingForm.h"

#include <algorithm>
#include <cmath>

#include "app/AppGame.h"
#include "app/GameTools.h"
#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "combat/model/SkillGroupSlotData.h"
#include "control/GameState.h"
#include "control/hangup/AutoSkillRules.h"
#include "control/hangup/AutoSkillSlot.h"
#include "control/hangup/HangupMessages.h"
#include "control/hangup/OffLineOnHookMgr.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SpawnRows.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "frontend/settings/PlayerSetting.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "world/Hero.h"

namespace {

constexpr const char* kTimeRefresh = "RefreshLeftTime";
constexpr int32_t kHoursMinutesSeconds = 0b1110;  // days folded into hours

void Float(uint32_t textId, const std::vector<FormatArg>& args = {}) {
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId, args), true);
}

// A missing toggle reads as off, so callers that store the result check the widget first.
bool IsOn(const plaf::Ref<plaf::Toggle>& toggle) {
    const plaf::Toggle* t = toggle.Get();
    return t && t->Value();
}

void SetOn(const plaf::Ref<plaf::Toggle>& toggle, bool on) {
    if (plaf::Toggle* t = toggle.Get()) t->SetValue(on);
}

// A missing slider counts as 0, and that value is then sent with a hang-up switch.
float SliderValue(const GameSettingWithSliderAndToggle& row) {
    const plaf::Slider* slider = row.m_sdrSetting.Get();
    return slider ? slider->Value() : 0.0f;
}

ItemStorage* Bag() { return Hero::Instance().GetItemStorage(); }

// One of the type in the bag.
bool Owns(uint32_t itemType) {
    const ItemStorage* bag = Bag();
    return bag && bag->IsItemEnough(itemType, 1, 0);
}

uint32_t ItemTypeOf(const CodeShare::UIItemDataPtr& data) {
    // The cast gives null for missing data and for data of another kind; both end as 0, which
    // stands for no item.
    const auto* item = dynamic_cast<const CodeShare::UIItemDataT<uint32_t>*>(data.get());
    return item ? item->BaseData() : 0;
}

} // namespace

// --- life cycle ---

void AutoCombatSettingForm::Awake() {
    TableForm::Awake();
    m_HpSetting.Init("m_AutoTakeHpMedicine_save", "m_NeedAutoTakeHpMedicine_save");
    m_MpSetting.Init("m_AutoTakeMpMedicine_save", "m_NeedAutoTakeMpMedicine_save");
    if (CodeShare::UIItemGrid* grid = m_addTimeItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectAddTimeItem(cell); };
    // In this row the key is the least distance and the value the greatest.
    if (const GlobalValue* range = DataRules::GetGlobalValue(global_value_Id::AutoFightRange)) {
        m_minCombatDis = range->key;
        m_maxCombatDis = range->value;
    }
    if (plaf::Slider* slider = m_curCombatDis.Get()) {
        // One step per whole unit, both ends included: a greatest distance of 40 gives 41 steps,
        // from 0 to 40.
        slider->numberOfSteps = static_cast<int>(m_maxCombatDis) + 1;
        slider->onChange.push_back([this](float) { OnCombatDistanceChanged(); });
    }
    InitAutoPickup();
}

void AutoCombatSettingForm::OnDestroyed() {
    m_HpSetting.Clear();
    m_MpSetting.Clear();
    // The callback holds `this`, so it must not outlive the form. This empties the slider's whole
    // list, including handlers added elsewhere.
    if (plaf::Slider* slider = m_curCombatDis.Get()) slider->onChange.clear();
    TableForm::OnDestroyed();
}

void AutoCombatSettingForm::OnOpen() {
    TableForm::OnOpen();
    plaf::SetActive(m_addTimeWindow, false);
    // Forgets the choice of the last visit, so the time item window starts with the first owned
    // item.
    m_lastSelectItemID = 0;
    if (plaf::ScrollView* scroll = m_addSkillVie.Get()) scroll->ResetPosition();
    // Assigned, not appended, so opening the window again replaces the callback instead of adding
    // a second one.
    if (CodeShare::UIItemGrid* grid = m_skillGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectSkill(cell); };
    if (CodeShare::UIItemGrid* grid = m_addSkillGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnSelectAddSkill(cell); };
    if (CodeShare::UIItemGrid* grid = m_OffLineOnHookGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnClickSwitchOnHook(cell); };
}

void AutoCombatSettingForm::OnReset() {
    TableForm::OnReset();
    ShowPotionAndRepair();
    ShowPickup();
    // This does more than show: it may replace a stored attack skill and writes the list back.
    RefreshAutoSkillGrid();
    RefreshOnHookGrid();
    RefreshLeftTime();
    ShowCombatDistance();
}

void AutoCombatSettingForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::UpdateAutoCombatInfo) return;
    RefreshLeftTime();
    // The number of time items may have changed with the new time, so the selection is worked out
    // again.
    ResetAddTimeItemGrid();
}

void AutoCombatSettingForm::OnClose() {
    TableForm::OnClose();
    // RefreshLeftTime schedules itself again while auto control runs; without the cancel the chain
    // would go on after closing.
    CancelInvoke(kTimeRefresh);
    SaveValues();
    GameState::Instance().UpdateSpellInfos();
}

// Copies the widgets into the record. Each value is written only if its widget exists, since a
// missing toggle would otherwise be saved as off. The slider holds a fraction and the record a
// distance: 0.5 with a greatest distance of 40 is stored as 20.
void AutoCombatSettingForm::SaveValues() {
    const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return;
    m_HpSetting.Save();
    m_MpSetting.Save();
    if (m_autoFix.Get()) record->m_AutoFix_save = IsOn(m_autoFix);
    if (m_pickupEverything.Get()) record->m_AutoPickup_save = IsOn(m_pickupEverything) ? -1 : 0;
    if (m_limitCombatDistance.Get()) record->m_LimitAutoCombatDistance_save = IsOn(m_limitCombatDistance);
    // Without a range the slider means nothing: the stored distance stays.
    if (const plaf::Slider* slider = m_curCombatDis.Get(); slider && m_maxCombatDis > 0)
        record->m_AutoCombatDistance_save = slider->Value() * static_cast<float>(m_maxCombatDis);
}

// --- potions, repair, pickup ---

void AutoCombatSettingForm::ShowPotionAndRepair() {
    const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return;
    m_HpSetting.ShowValue();
    m_MpSetting.ShowValue();
    SetOn(m_autoFix, record->m_AutoFix_save);
}

void AutoCombatSettingForm::ShowPickup() {
    const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (record && record->m_AutoPickup_save == static_cast<int32_t>(PlayerSetting::AutoPickupInclude::All))
        SetOn(m_pickupEverything, true);
}

// The two summary toggles are opposites: one kind switched off, or one toggle missing, turns
// "everything" off and the assigned choice on.
void AutoCombatSettingForm::OnPickupToggleChanged() {
    const bool all = IsOn(m_autoGem) && IsOn(m_pickupFashionItem) && IsOn(m_pickupMoney) && IsOn(m_autoSpEquipment) &&
                     IsOn(m_pickupOtherItem) && IsOn(m_pickupMaterial);
    SetOn(m_pickupEverything, all);
    SetOn(m_assignItem, !all);
}

void AutoCombatSettingForm::AutoFixEquipHandler() {
    // Tells the server at once; the record gets the same value when SaveValues runs.
    if (GameSession* session = GameSession::Instance())
        session->SendMessage(netmsg::Make<CMsgAutoFixEquip>(IsOn(m_autoFix)));
}

// --- the four auto skills ---

void AutoCombatSettingForm::RefreshAutoSkillGrid() {
    // Builds the shown list from the stored ids. The first id found among the attack skills
    // becomes the hero's own basic attack, and later ones stay. With attacks 101 and 102 and basic
    // attack 103, the stored list 7, 101, 102, 0 becomes 7, 103, 102, 0.
    const std::vector<uint32_t> attacks = DataRules::GetGlobalValueU32Vals(global_value_Id::AttackSkill);
    m_spellId.clear();
    bool basicShown = false;
    for (uint32_t id : AutoSkillRules::Stored()) {
        if (!basicShown && std::find(attacks.begin(), attacks.end(), id) != attacks.end()) {
            id = AutoSkillRules::HeroBasicAttack();
            basicShown = true;
        }
        m_spellId.push_back(id);
    }
    mSkillData.clear();
    for (const uint32_t id : m_spellId) mSkillData.push_back(std::make_shared<AutoSkillItemData>(id));
    // The grid receives the address of the list, which is why the list is a member and not a
    // local.
    if (CodeShare::UIItemGrid* grid = m_skillGrid.Get()) grid->DataProvider(&mSkillData);
    // Stores the list, so the replaced attack is kept and not only shown.
    CloseAutoSkill();
}

// Writes the current ids to the store; it hides no window, which is the task of ShowCandidates.
void AutoCombatSettingForm::CloseAutoSkill() { AutoSkillRules::Store(m_spellId); }

void AutoCombatSettingForm::RefreshAddAutoSkillGrid() {
    mCandidateData.clear();
    // The basic attack is added apart from the candidate spells and so heads the list.
    mCandidateData.push_back(std::make_shared<SkillGroupSlotData>(AutoSkillRules::HeroBasicAttack(), true));
    for (auto& candidate : AutoSkillRules::CandidateSpells()) mCandidateData.push_back(std::move(candidate));
    if (CodeShare::UIItemGrid* grid = m_addSkillGrid.Get()) grid->DataProvider(&mCandidateData);
}

void AutoCombatSettingForm::ShowCandidates(bool show) {
    if (plaf::ScrollView* view = m_addSkillVie.Get()) view->GetGameObject()->SetActive(show);
    plaf::SetActive(m_closeAutoSkill, show);
}

void AutoCombatSettingForm::OnSelectSkill(CodeShare::UIItemSlot* cell) {
    // Remembers which slot is to be filled; OnSelectAddSkill reads it when a candidate is picked.
    m_itemSlot = plaf::Ref<CodeShare::UIItemSlot>(cell);
    ShowCandidates(true);
    RefreshAddAutoSkillGrid();
}

void AutoCombatSettingForm::OnSelectAddSkill(CodeShare::UIItemSlot* cell) {
    const std::shared_ptr<SkillGroupSlotData> candidate = cell ? cell->GetItemData<SkillGroupSlotData>() : nullptr;
    CodeShare::UIItemSlot* slot = m_itemSlot.Get();
    // Needs both a candidate and a living target slot. A negative index would turn into a huge
    // position in the cast below. On this exit the candidate list stays open.
    if (!candidate || !slot || slot->nIndex < 0) return;
    AutoSkillRules::PutSpell(m_spellId, static_cast<size_t>(slot->nIndex), candidate->spellId);
    mSkillData.clear();
    for (const uint32_t id : m_spellId) mSkillData.push_back(std::make_shared<AutoSkillItemData>(id));
    if (CodeShare::UIItemGrid* grid = m_skillGrid.Get()) grid->DataProvider(&mSkillData);
    CloseAutoSkill();
    ShowCandidates(false);
}

void AutoCombatSettingForm::OnClickCloseAutoSkill() { ShowCandidates(false); }

void AutoCombatSettingForm::OnClickResetSkillData() {
    // Id 0 marks an empty slot. The emptied list is stored at once, so closing the window does not
    // bring the old skills back.
    m_spellId.assign(AutoSkillRules::kSlotCount, 0);
    mSkillData.clear();
    for (const uint32_t id : m_spellId) mSkillData.push_back(std::make_shared<AutoSkillItemData>(id));
    if (CodeShare::UIItemGrid* grid = m_skillGrid.Get()) grid->DataProvider(&mSkillData);
    CloseAutoSkill();
    ShowCandidates(false);
}

// Changes the stored list directly and leaves this form's own m_spellId and grid data as they are.
// A position outside the list is ignored.
void AutoCombatSettingForm::SetAutoSpellList(int32_t targetPos, uint32_t spellID) {
    std::vector<uint32_t> ids = AutoSkillRules::Stored();
    if (targetPos < 0 || static_cast<size_t>(targetPos) >= ids.size()) return;
    auto held = std::find(ids.begin(), ids.end(), spellID);
    // A spell already in the list trades places, so it does not appear twice: putting 8 at
    // position 0 of 5, 8, 0, 9 gives 8, 5, 0, 9. Id 0 is excluded because several slots may be
    // empty; it simply clears the target.
    if (spellID != 0 && held != ids.end()) std::iter_swap(held, ids.begin() + targetPos);
    else ids[static_cast<size_t>(targetPos)] = spellID;
    AutoSkillRules::Store(ids);
}

// --- leash distance ---

std::string AutoCombatSettingForm::DistanceText(float distance) {
    const double d = static_cast<double>(distance);
    // Converting an infinite value or NaN to an integer is undefined, so these show as 0. In the
    // usual rounding mode halves go to the even number: 12.5 gives 12 and 13.5 gives 14.
    return std::to_string(std::isfinite(d) ? static_cast<int64_t>(std::nearbyint(d)) : 0);
}

void AutoCombatSettingForm::OnCombatDistanceChanged() {
    plaf::Slider* slider = m_curCombatDis.Get();
    // The greatest distance is the divisor below, so without a range there is nothing to work out.
    if (!slider || m_maxCombatDis == 0) return;
    const float max = static_cast<float>(m_maxCombatDis);
    const float least = static_cast<float>(m_minCombatDis) / max;
    // Keeps the slider at or above the least distance. With a range of 10 to 40 the limit is 0.25,
    // so a slider at 0.1 moves to 0.25 and the label, read afterwards, shows 10.
    if (slider->Value() < least) slider->SetValue(least);
    if (plaf::Label* label = m_curCombatDisLbl.Get()) label->SetText(DistanceText(slider->Value() * max));
}

void AutoCombatSettingForm::ShowCombatDistance() {
    const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance();
    if (!record) return;
    SetOn(m_limitCombatDistance, record->m_LimitAutoCombatDistance_save);
    plaf::Slider* slider = m_curCombatDis.Get();
    if (slider && m_maxCombatDis > 0) {
        slider->SetValue(record->m_AutoCombatDistance_save / static_cast<float>(m_maxCombatDis));
        // Called directly, so the lower limit and the label are right even if setting the value
        // reports no change.
        OnCombatDistanceChanged();
    } else if (plaf::Label* label = m_curCombatDisLbl.Get()) {
        // Without a slider or a range, the label still shows the stored distance unchanged.
        label->SetText(DistanceText(record->m_AutoCombatDistance_save));
    }
}

// --- remaining time and time items ---

void AutoCombatSettingForm::RefreshLeftTime() {
    const AppGame* game = AppGame::Instance();
    if (plaf::Label* label = m_leftTime.Get(); label && game)
        label->SetText(GameTools::GetTimeDesByTimeSpan(game->LeftAutoCombatTime(), -1, kHoursMinutesSeconds,
                                                       static_cast<uint32_t>(-1), false, true));
    // Keeps the display running only while auto control is on; otherwise the text stays until the
    // next refresh.
    if (game && game->IsAutoControl()) ScheduleTimeRefresh();
}

void AutoCombatSettingForm::ScheduleTimeRefresh() {
    // The fixed name lets OnClose cancel the pending call.
    Invoke(kTimeRefresh, kTimeRefreshSeconds, [this] { RefreshLeftTime(); });
}

// Rebuilds the time items and picks one: the last choice if it is still in the bag, otherwise the
// first owned type, otherwise the first entry. With types 11, 12 and 13, where 12 was chosen but
// is used up and only 13 is owned, index 2 is selected.
void AutoCombatSettingForm::ResetAddTimeItemGrid() {
    mTimeItemData.clear();
    const std::vector<uint32_t> types = DataRules::GetGlobalValueU32Vals(global_value_Id::AutoCombatItemList);
    for (const uint32_t type : types) mTimeItemData.push_back(std::make_shared<CodeShare::UIItemDataT<uint32_t>>(type));
    CodeShare::UIItemGrid* grid = m_addTimeItemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&mTimeItemData);
    int selected = 0;
    auto last = std::find(types.begin(), types.end(), m_lastSelectItemID);
    if (m_lastSelectItemID != 0 && last != types.end() && Owns(m_lastSelectItemID)) {
        selected = static_cast<int>(last - types.begin());
    } else {
        auto owned = std::find_if(types.begin(), types.end(), Owns);
        if (owned != types.end()) selected = static_cast<int>(owned - types.begin());
    }
    // An empty list has no slot 0 to select.
    if (!mTimeItemData.empty()) grid->SelectItemSlot(selected);
}

void AutoCombatSettingForm::OnClickOpenAddTimeWindow() {
    plaf::SetActive(m_addTimeWindow, true);
    ResetAddTimeItemGrid();
}

void AutoCombatSettingForm::OnClickCloseAddTimeWindow() { plaf::SetActive(m_addTimeWindow, false); }

void AutoCombatSettingForm::OnSelectAddTimeItem(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    // Two records of one choice: the data serves the use button, and the type id lets the choice
    // survive a rebuild of the grid.
    m_curSelectData = cell->GetItemData<CodeShare::UIItemDataT<uint32_t>>();
    m_lastSelectItemID = ItemTypeOf(cell->nItemData);
}

void AutoCombatSettingForm::OnClickUseAddTimeItem() {
    if (!m_curSelectData) return;
    const ItemStorage* bag = Bag();
    // Looked up again at the click, since the item may have left the bag after it was selected.
    const ItemStorage::ItemPtr item = bag ? bag->GetItem4ItemTypeID(m_curSelectData->BaseData(), 0) : nullptr;
    if (!item) return Float(kNoTimeItemText);
    ItemStorage::UseItem(item->GetItemSlot(), 1);
}

// --- offline hang-up points ---

void AutoCombatSettingForm::RefreshOnHookGrid() {
    mPointData.clear();
    // The slots are about to get new data, so no point counts as current and any of them can be
    // chosen.
    cur_PointSlot = {};
    for (const auto& [key, row] : DBMgr::Instance().tblOfflineHangup->GetHashTable()) {
        auto point = std::make_shared<OnHookPointData>();
        point->m_MapID = row.id;
        point->m_MapName = DataManager::GetTextById(textkey::Make(STRING_TEXT_TYPE_QIR::OFFLINE_ONHOOK_NAME, row.id));
        // Holds the row's address, not a copy, so the table has to outlive these points.
        point->m_dbData = &row;
        mPointData.push_back(std::move(point));
    }
    if (CodeShare::UIItemGrid* grid = m_OffLineOnHookGrid.Get()) grid->DataProvider(&mPointData);
}

// Returns true when the hero may not switch to the point. The checks run in the order career,
// level, fee and equipment, and the first failure ends them, so at most one message appears.
bool AutoCombatSettingForm::CheckLimit(const OfflineHangup& row, uint32_t rowId) {
    const MapTransmit* transmit = DBMgr::Instance().tblMapTransmit->GetEntry(row.transmitid);
    carrerLevelLimitDic.clear();
    if (transmit)
        for (size_t i = 0; i < transmit->vocation.size() && i < transmit->levelReq.size(); ++i)
            carrerLevelLimitDic[transmit->vocation[i]] = transmit->levelReq[i];
    const Hero& hero = Hero::Instance();
    const auto limit = carrerLevelLimitDic.find(static_cast<uint32_t>(hero.Career()));
    // A career without an entry is refused without a message. A missing transmit row leaves the
    // map empty and also ends here, which is why `transmit` can be used below without a check.
    if (limit == carrerLevelLimitDic.end()) return true;
    if (static_cast<int64_t>(hero.GetLevel()) < static_cast<int64_t>(limit->second)) {
        Float(kLowLevelText);
        return true;
    }
    // The fee matters only if the hero is on another map; the point of the current map needs no
    // money.
    if (GameState::Instance().MAPID() != rowId && hero.GetMoney(transmit->monyeType) < transmit->monyeNum) {
        Float(kNoFeeText);
        return true;
    }
    // Map id and type form one key: type 2 on map 15 gives 15002.
    const MapEnterLimit* enter = DBMgr::Instance().tblMapEnterLimit->GetEntry(transmit->toMapType + transmit->toMapId * 1000);
    if (!enter) return false;
    // Every second value, starting with the first, is an equipment position that must be filled.
    for (size_t i = 0; i < enter->itemAttachLimit.size(); i += 2) {
        const uint32_t attach = enter->itemAttachLimit[i];
        if (hero.GetEquipment(attach)) continue;
        Float(kEquipMissingText, {FormatArg(DataManager::GetEquipmentAttachStrNormal(attach))});
        return true;
    }
    return false;
}

void AutoCombatSettingForm::OnClickSwitchOnHook(CodeShare::UIItemSlot* cell) {
    auto* point = dynamic_cast<OffLineOnHookPointSlot*>(cell);
    // A click on the current point sends no second request.
    if (!point || point == cur_PointSlot.Get() || !point->dbData) return;
    // Checked before anything changes, so a refused click leaves the old highlight in place.
    if (CheckLimit(*point->dbData, point->mapID)) return;
    if (OffLineOnHookPointSlot* old = cur_PointSlot.Get()) old->ShowSelect(false);
    point->ShowSelect(true);
    cur_PointSlot = plaf::Ref<OffLineOnHookPointSlot>(point);
    const std::string name = point->data ? point->data->m_MapName : std::string();
    // The potion values come from the sliders as they stand now, which may differ from the record
    // until the window closes.
    OffLineOnHookMgr::Instance().SendSwitchMap(point->mapID, name, point->dbData, SliderValue(m_HpSetting),
                                               SliderValue(m_MpSetting));
}

// --- buttons ---

void AutoCombatSettingForm::OnClickSaveConfig() {
    // Writes the pickup choice before closing, under the same widget check as in SaveValues.
    if (const std::shared_ptr<PlayerSetting> record = PlayerSetting::mInstance(); record && m_pickupEverything.Get())
        record->m_AutoPickup_save = IsOn(m_pickupEverything) ? -1 : 0;
    OnClickClose();
}

void AutoCombatSettingForm::OnClickClose() {
    // This form can sit inside other table forms, so the outermost one is closed, not just this
    // page.
    CodeShare::TableForm* root = this;
    while (root->GetParentTable()) root = root->GetParentTable();
    root->SafeClose();
}

bool AutoCombatSettingForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Click = void (AutoCombatSettingForm::*)();
    // Links the message names sent by the buttons to their handlers. A new button needs an entry
    // whose text matches its message exactly, or its clicks go unhandled.
    static const std::pair<std::string_view, Click> kClicks[] = {
        {"OnClickCloseAutoSkill", &AutoCombatSettingForm::OnClickCloseAutoSkill},
        {"OnClickResetSkillData", &AutoCombatSettingForm::OnClickResetSkillData},
        {"OnClickOpenAddTimeWindow", &AutoCombatSettingForm::OnClickOpenAddTimeWindow},
        {"OnClickCloseAddTimeWindow", &AutoCombatSettingForm::OnClickCloseAddTimeWindow},
        {"OnClickUseAddTimeItem", &AutoCombatSettingForm::OnClickUseAddTimeItem},
        {"OnPickupToggleChanged", &AutoCombatSettingForm::OnPickupToggleChanged},
        {"AutoFixEquipHandler", &AutoCombatSettingForm::AutoFixEquipHandler},
        {"OnClickSaveConfig", &AutoCombatSettingForm::OnClickSaveConfig},
        {"OnClickClose", &AutoCombatSettingForm::OnClickClose},
    };
    for (const auto& [name, click] : kClicks)
        if (message == name) {
            (this->*click)();
            return true;
        }
    // False tells the caller that no handler here knows the message.
    return false;
}
