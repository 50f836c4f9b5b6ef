/*
 * Shows the state of a Wolf Soul battle and its result. One event, UpdateWolfSoulInfo, feeds two
 * independent displays: the side panel reads the deadlines, wave and altars, and the boss panel
 * reads the boss's health from parameters 6 and 7. The side panel compares each altar with the
 * record kept from earlier pushes to mark attacked ones, and counts down on a repeating timer
 * between pushes. Reward bands come from a data table and are marked by the points fetched on a
 * click; the settlement form depends only on its arguments and that table.
 */
#include "features/activities/views/WolfSoulBattleView.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <string>

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/BossFortressRows.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityRequests.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "presentation/effects/EffectManager.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"

namespace {

using plaf::SetText;

enum : uint32_t {
    kWolfWaveText = 13400, kWolfMonstersText = 13401, kWolfLeftTimeText = 13402, kWolfPrepareText = 13403,
    kWolfBeginText = 13808, kWolfPointsText = 13809,
};
constexpr float kWolfTick = 1.0f;
WolfSoulBattleView* gWolfSoulPanel = nullptr;
WolfSoulBossInfo* gWolfSoulBoss = nullptr;

std::string WolfText(uint32_t id, const std::vector<FormatArg>& args = {}) {
    return args.empty() ? DataManager::GetText4UI(id) : DataManager::GetText4UI(id, args);
}

// Changes the object only when its state differs, so repeated pushes do not toggle it needlessly.
void ShowWolfObject(plaf::GameObject* object, bool show) {
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

// "rrggbb" as a colour; white when it is no six-digit hexadecimal number.
plaf::UiColor WolfHexColour(const std::string& hex) {
    // The check is needed because strtoul by itself would also take signs, leading spaces, a 0x
    // prefix or a partly valid string.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return {};
    // For example 00c64f gives red 0, green 198 / 255 and blue 79 / 255.
    const unsigned long rgb = std::strtoul(hex.c_str(), nullptr, 16);
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

template <class T> T WolfArg(const MPEventArgs& args, size_t i) {
    return args.Param<T>(i);
}

} // namespace

// --- the reward table ---

const char* WolfSoul_Reward_Data::RankLetter(int64_t rank) { return rank >= 1 && rank <= 5 ? rankStr[rank - 1] : ""; }

void WolfSoul_Reward_Slot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<WolfSoul_Reward_Data>();
    if (!data) return;
    const std::string colour = data->meet ? "[00c64f]" : "[a9a9a9]";
    // A missing bound is shown as 0. A met band of 10 to 20 reads [00c64f]10~20, the bracketed
    // part being the colour tag.
    const std::string low = data->m_point.size() > 0 ? std::to_string(data->m_point[0]) : "0";
    const std::string high = data->m_point.size() > 1 ? std::to_string(data->m_point[1]) : "0";
    SetText(m_point, colour + low + "~" + high);
    SetText(m_rank, colour + WolfSoul_Reward_Data::RankLetter(data->m_rankLevel));
    SetText(m_exp, colour + std::to_string(data->m_getExp));
}

// --- an altar ---

void WolfSoulAltarSlot::OnReset() {
    UIItemSlot::OnReset();
    auto data = GetItemData<WolfSoulAltarItemData>();
    if (!data) return;
    const uint32_t count = data->m_altarLeftCount;
    // Counts 0 to 2 index both the sprite names and the colours. From 3 up the sprite falls back
    // to entry 0 and the empty colour hides the label, so the arrays are not read past their third
    // entry.
    const bool known = count < 3;
    SetText(m_leftCount, std::to_string(count));
    if (plaf::Sprite* bg = m_leftCountBg.Get()) bg->spriteName = m_count_spriteName[known ? count : 0];
    const std::string colour = known ? m_count_color[count] : "";
    if (plaf::Label* label = m_leftCount.Get()) {
        ShowWolfObject(label->GetGameObject(), !colour.empty());
        if (!colour.empty()) label->color = WolfHexColour(colour);
    }
    if (plaf::Widget* sfx = m_sfx.Get()) {
        // The effect is attached on each reset, attacked or not; the next line decides whether it
        // is seen.
        DataManager::SetSfxInUI("sfx_lhys_03", sfx->GetGameObject(), sfx, true, 1, 1);
        ShowWolfObject(sfx->GetGameObject(), data->attacked);
    }
}

// --- the side panel ---

WolfSoulBattleView* WolfSoulBattleView::Instance() { return gWolfSoulPanel; }

void WolfSoulBattleView::OnOpen() {
    gWolfSoulPanel = this;
    InstancePanel::OnOpen();
    ShowOpened();
}

// Takes over the instance pointer again, so a panel that is re-enabled becomes the current one
// even if another was opened since.
void WolfSoulBattleView::OnEnabled() {
    gWolfSoulPanel = this;
    InstancePanel::OnEnabled();
    ShowOpened();
}

void WolfSoulBattleView::OnDisabled() {
    RemoveAltarEffects();
    InstancePanel::OnDisabled();
}

void WolfSoulBattleView::ShowOpened() {
    if (plaf::ProgressBar* bar = m_totalHp.Get()) bar->SetValue(1);
    SetText(m_waveLbl, "");
    SetText(m_monsterLbl, "");
    SetText(m_timeLbl, "");
    plaf::SetActive(m_rewardPanel, false);
}

// Disable, close and destroy all come here, and only OnDestroyed empties the map, so the same
// handles may be passed to RemoveEffect more than once.
void WolfSoulBattleView::RemoveAltarEffects() {
    if (EffectManager* pool = EffectManager::Instance())
        for (const auto& [altar, effect] : m_altarEffectHandler) pool->RemoveEffect(effect);
}

void WolfSoulBattleView::OnClose() {
    RemoveAltarEffects();
    InstancePanel::OnClose();
}

void WolfSoulBattleView::OnDestroyed() {
    // Cleared only if it still points here, so destroying an old panel leaves a newer one
    // registered.
    if (gWolfSoulPanel == this) gWolfSoulPanel = nullptr;
    RemoveAltarEffects();
    m_altarEffectHandler.clear();
    InstancePanel::OnDestroyed();
}

void WolfSoulBattleView::OnMPEventHandler(const MPEventArgs& args) {
    InstancePanel::OnMPEventHandler(args);
    if (args.Type != MPETypes::UpdateWolfSoulInfo) return;
    // Parameter 6 is the boss's health; the panel keeps only whether it is above zero.
    bossInfo = WolfArg<uint32_t>(args, 6) != 0;
    SetActvtEndTime(static_cast<int64_t>(WolfArg<uint64_t>(args, 0)), static_cast<int64_t>(WolfArg<uint64_t>(args, 1)));
    UpdateWaveAndMonsterInfo(WolfArg<uint32_t>(args, 2), WolfArg<uint32_t>(args, 3), WolfArg<uint32_t>(args, 4));
    UpdateWolfSoulAltarInfo(args.Param<std::vector<WolfSoulAltarItemData>>(5));
}

void WolfSoulBattleView::SetActvtEndTime(int64_t endTime, int64_t prepareEndTime) {
    m_endTime = endTime;
    m_prepareEndTime = prepareEndTime;
    // Each push comes through here, so the old timer is cancelled first; otherwise the timers
    // could pile up. The first tick comes one second later, and until then the labels keep their
    // earlier text.
    CancelInvoke("UpdateActvtLeftTime");
    InvokeRepeating("UpdateActvtLeftTime", kWolfTick, kWolfTick, [this] { UpdateActvtLeftTime(); });
}

void WolfSoulBattleView::UpdateActvtLeftTime() {
    const int64_t now = Now();
    // m_endTime is tested first and so is the first deadline to run out. With now = 100, m_endTime
    // = 130 and m_prepareEndTime = 430, the label counts 30 seconds to 130 and then 300 to 430.
    // Past both, neither branch runs and the last text stays.
    if (now < m_endTime) {
        SetText(m_timeLbl, Remaining(m_endTime));
        SetText(m_timeCaptionLbl, WolfText(kWolfPrepareText));
    } else if (now < m_prepareEndTime) {
        SetText(m_timeLbl, Remaining(m_prepareEndTime));
        SetText(m_timeCaptionLbl, WolfText(kWolfLeftTimeText));
    }
}

void WolfSoulBattleView::UpdateWaveAndMonsterInfo(uint32_t wave, uint32_t left, uint32_t total) {
    plaf::GameObject* monsters = m_monsterLbl.Get() ? m_monsterLbl.Get()->GetGameObject() : nullptr;
    // Wave 0 shows the begin text and hides the monster count, whose text is still kept up to date
    // while hidden.
    if (wave != 0) {
        ShowWolfObject(monsters, true);
        SetText(m_waveLbl, WolfText(kWolfWaveText, {wave}));
    } else {
        SetText(m_waveLbl, WolfText(kWolfBeginText));
        ShowWolfObject(monsters, false);
    }
    SetText(m_monsterLbl, WolfText(kWolfMonstersText, {left, total}));
}

void WolfSoulBattleView::UpdateWolfSoulAltarInfo(const std::vector<WolfSoulAltarItemData>& list) {
    altarList.clear();
    uint64_t hp = 0, maxHp = 0;
    for (const WolfSoulAltarItemData& given : list) {
        // Works on a copy because the event's list is const and the attacked flag is this panel's
        // own mark, reset on every push.
        auto record = std::make_shared<WolfSoulAltarItemData>(given);
        record->attacked = false;
        const auto known = altarDic.find(record->m_altarID);
        if (known == altarDic.end()) {
            altarDic[record->m_altarID] = record;
        } else if (known->second && known->second->m_altarCurHp != record->m_altarCurHp) {
            record->attacked = true;
            known->second = record;
        }
        altarList.push_back(record);
        // Summed in 64 bits over all altars, so the bar shows the pooled health: 300 of 500 and
        // 500 of 500 give 0.8.
        hp += record->m_altarCurHp;
        maxHp += record->m_altarMaxHp;
    }
    if (CodeShare::UIItemGrid* grid = m_altarGrid.Get()) grid->DataProvider(&altarList);
    if (plaf::ProgressBar* bar = m_totalHp.Get())
        bar->SetValue(maxHp == 0 ? 1.0f : static_cast<float>(hp) / static_cast<float>(maxHp));
}

void WolfSoulBattleView::OnClickShowReward() {
    // The reply may arrive after the panel is gone, so the callback holds a Ref and tests it
    // instead of using `this`. An error leaves the reward panel as it was, and an empty reply
    // counts as 0 points.
    ActivityRequests::SendWolfSoulGetPoint([panel = plaf::Ref<WolfSoulBattleView>(this)](NetBuffer& reply, int32_t err, bool) {
        WolfSoulBattleView* view = panel.Get();
        if (err != 0 || !view) return;
        const uint32_t points = reply.IsReadableEmpty() ? 0 : reply.Read<uint32_t>();
        view->SetRewardData(points);
        plaf::SetActive(view->m_rewardPanel, true);
    });
}

void WolfSoulBattleView::OnClickCloseReward() { plaf::SetActive(m_rewardPanel, false); }

void WolfSoulBattleView::SetRewardData(uint32_t points) {
    SetText(m_pointLbl, WolfText(kWolfPointsText) + std::to_string(points));
    std::vector<const WolfFortressExp*> rows;
    // Stores pointers into the table, which is valid because `row` is bound by reference; the rows
    // are not copied.
    for (const auto& [key, row] : DBMgr::Instance().tblWolfFortressExp->GetHashTable()) rows.push_back(&row);
    // Sorted so that the bands appear by rising Score whatever order the table is walked in.
    std::sort(rows.begin(), rows.end(), [](const WolfFortressExp* a, const WolfFortressExp* b) { return a->Score < b->Score; });
    rewardList.clear();
    for (const WolfFortressExp* row : rows) {
        auto band = std::make_shared<WolfSoul_Reward_Data>();
        band->m_point = row->KillPoint.ToVector();
        band->m_rankLevel = static_cast<int32_t>(row->Score);
        band->m_getExp = row->ExpValue;
        // Both bounds are inclusive: 100 to 199 is met by 199 but not by 200. The size test comes
        // first, so a row with fewer than two bounds is unmet and its missing entries are not
        // read.
        band->meet = row->KillPoint.size() > 1 && row->KillPoint[0] <= points && points <= row->KillPoint[1];
        rewardList.push_back(band);
    }
    if (CodeShare::UIItemGrid* grid = m_rewardGrid.Get()) grid->DataProvider(&rewardList);
}

bool WolfSoulBattleView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowReward") OnClickShowReward();
    else if (message == "OnClickCloseReward") OnClickCloseReward();
    else return InstancePanel::ReceiveUiMessage(message, sender);
    return true;
}

// --- the boss panel ---

WolfSoulBossInfo* WolfSoulBossInfo::instance() { return gWolfSoulBoss; }

void WolfSoulBossInfo::Awake() {
    TableForm::Awake();
    gWolfSoulBoss = this;
}

void WolfSoulBossInfo::OnDestroyed() {
    if (gWolfSoulBoss == this) gWolfSoulBoss = nullptr;
    TableForm::OnDestroyed();
}

void WolfSoulBossInfo::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::UpdateWolfSoulInfo) return;
    const auto hp = args.Param<uint32_t>(6);
    // Only the inner object is hidden; the form itself goes on receiving events, so the next push
    // with health above zero brings it back.
    if (hp == 0) plaf::SetActive(bossInfo, false);
    else SetBossInfo(hp, args.Param<uint32_t>(7));
}

void WolfSoulBossInfo::SetBossInfo(uint32_t hp, uint32_t maxHp) {
    plaf::SetActive(bossInfo, true);
    SetText(m_hpLbl, std::to_string(hp) + "/" + std::to_string(maxHp));
    // A maximum of 0 gives an empty slider rather than a division by zero, unlike the altar bar,
    // which shows full in that case.
    if (plaf::Slider* slider = m_hpSlider.Get()) slider->SetValue(maxHp == 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp));
    const uint32_t boss = DataManager::GetGlobalValueKey(global_value_Id::WolfFortrees);
    // Without a row for the boss, the icon and name keep what they last showed.
    if (const CharPrototype* row = DBMgr::Instance().tblCharPrototype->GetEntry(boss)) {
        if (plaf::Sprite* icon = m_icon.Get()) DataManager::GetIconPath(row->iconId, icon, true);
        SetText(m_name, DataManager::GetCreatureName(row->charTypeId));
    }
}

// --- the settlement ---

void WolfSoulFinishForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null unless the stored type matches exactly, so a rank
    // passed as a plain int is ignored and the member keeps its value.
    if (const bool* victory = std::any_cast<bool>(&p->mArg0)) m_isVectory = *victory;
    if (const uint32_t* rank = std::any_cast<uint32_t>(&p->mArg1)) m_rankLevel = *rank;
    // The rank serves as the row's key; a rank without a row shows 0 experience.
    const WolfFortressExp* row = DBMgr::Instance().tblWolfFortressExp->GetEntry(m_rankLevel);
    m_getExp = row ? row->ExpValue : 0;
}

// Shows what SetupArg stored, so the arguments have to be set before the form opens.
void WolfSoulFinishForm::OnOpen() {
    TableForm::OnOpen();
    plaf::SetActive(m_vectory, m_isVectory);
    plaf::SetActive(m_failure, !m_isVectory);
    // A rank outside 1 to 5 has no letter and leaves only the word RANK.
    SetText(m_rankLbl, std::string("RANK ") + WolfSoul_Reward_Data::RankLetter(m_rankLevel));
    SetText(m_expLbl, "EXP:" + std::to_string(m_getExp));
}

bool WolfSoulFinishForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    // Any other message is reported as not handled, without asking the base class.
    if (message != "OnClickClose") return false;
    SafeClose(GetFormType(), true, false);
    return true;
}
