/*
 * Fills and runs the revive dialog from the current map's MapSpecial row, the siege-war table and
 * the killer's name. SetupArg has to run before OnOpen, which schedules the automatic revive, sets
 * up buttons and texts and starts a one-second tick. The tick lowers two counters, m_waitSeconds
 * for the countdown text and m_graveWaitSecond for the button lock, and marks the form dirty, so
 * that OnReset redraws from them. Button presses arrive through onClick handlers or as named
 * messages and end in a request to the GameSession.
 */
#include "combat/results/qir_ReliveForm.h"

#include <algorithm>
#include <cstdlib>

#include "combat/results/ReliveHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ChequeType.h"
#include "data/ports/ItemPort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "data/rows/SiegeRows.h"
#include "hud/PromptBoxMgr.h"
#include "app/StringBuilderManager.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"

namespace {

using plaf::SetText;

// Client interface texts of the dialog.
constexpr uint32_t kTextRevive = 4900, kTextKilledBy = 4901, kTextCountdown = 4902, kTextCost = 4903,
                   kTextInSitu = 4904, kTextInSituAsk = 4905, kTextSafeWait = 4907, kTextKilledBySelf = 4909,
                   kTextAutoRevive = 10800, kTextSafe = 10801, kTextSiegeWar = 18220, kTextSiegeWarSafe = 18221,
                   kTextNotEnough = 8081, kTextConfirm = 802, kTextCancel = 800;
constexpr uint32_t kPhantomTemple = 6;  // MapInfo type whose safe revive waits
constexpr int32_t kPhantomTempleWait = 5;
constexpr uint32_t kHighestChequeType = 22;  // cost types above it are item types

std::string Text(uint32_t id) { return DataManager::GetText4UI(id); }
std::string Text(uint32_t id, std::vector<FormatArg> args) { return DataManager::GetText4UI(id, args); }

plaf::Label* ButtonLabel(const plaf::Ref<plaf::Button>& button) {
    plaf::Button* b = button.Get();
    return b ? b->GetGameObject()->GetComponentInChildren<plaf::Label>(true) : nullptr;
}

void SetButtonText(const plaf::Ref<plaf::Button>& button, const std::string& text) {
    if (plaf::Label* label = ButtonLabel(button)) label->SetText(text);
}

void EnableButton(const plaf::Ref<plaf::Button>& button, bool enabled) {
    if (plaf::Button* b = button.Get()) b->isEnabled = enabled;
}

void SetGrey(plaf::Button& button, bool grey) {
    if (auto* sprite = button.GetGameObject()->GetComponent<plaf::Sprite>()) {
        const float v = grey ? 0.5f : 1.f;
        // Scales the three colour channels alone and keeps the alpha, so a partly transparent
        // sprite stays so.
        sprite->color = plaf::UiColor{v, v, v, sprite->color.a};
    }
}

GameSession* Game() { return GameSession::Instance(); }

// The type number picks the purse: 22 is still looked up as a cheque type, 23 is counted as an
// item in the bag. Holding exactly the asked count is enough.
bool CanPay(uint32_t type, uint32_t count) {
    if (type > kHighestChequeType)
        return ItemPort::BagCount(type) >= count;
    return Hero::Instance().IsChequeEnough(static_cast<ChequeType>(type), count);
}

} // namespace

void qir_ReliveForm::Awake() {
    CodeShare::AnimationForm::Awake();
    m_guildwarReliveDictionary.clear();
    const auto& rows = DBMgr::Instance().tblGuildwarRelive->GetHashTable();
    // The map keeps pointers to the table's rows, not copies, so they hold only as long as the
    // table keeps those rows in place.
    for (const auto& [key, row] : rows) m_guildwarReliveDictionary[key] = &row;
    // Doubles as the upper limit for the death count in SiegeWarDead, which suits keys that run up
    // from 1.
    m_siegeWarDictionaryCount = m_guildwarReliveDictionary.size();
    if (plaf::GameObject* root = GetGameObject()) {
        for (plaf::Label* label : root->GetComponentsInChildren<plaf::Label>(true)) {
            const std::string& name = label->GetGameObject()->Name();
            if (name == "panelLabel") m_panelLabel = plaf::Ref<plaf::Label>(label);
            if (name == "safeReviveText") m_safeReviveText = plaf::Ref<plaf::Label>(label);
        }
    }
    SetText(m_safeReviveText, Text(kTextSiegeWarSafe));
}

void qir_ReliveForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    CodeShare::AnimationForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null on an empty value or another type, so a missing
    // argument leaves the field as it was. The match is exact: a const char* would not be taken as
    // a std::string.
    if (const auto* name = std::any_cast<std::string>(&p->mArg0)) m_killerName = *name;
    if (const auto* siege = std::any_cast<bool>(&p->mArg1)) m_isSiegeWar = *siege;
}

void qir_ReliveForm::OnOpen() {
    // Without a controller the method ends before the base OnOpen, so neither the automatic revive
    // nor the tick is scheduled.
    if (!Hero::Instance().Controller()) return;
    if (m_isSiegeWar && m_siegeWarDictionaryCount > 0) {
        SiegeWarDead();
    } else {
        // The global value is in milliseconds. The cast before the division keeps the fraction:
        // 2500 gives 2.5 seconds, not 2.
        const float wait = static_cast<float>(DataManager::GetGlobalValueValue(global_value_Id::ClientAutoReviveTimeWait)) / 1000;
        Invoke("OnClickSafeRevive", wait, [this] { OnClickSafeRevive(); });
        SetText(m_panelLabel, Text(kTextAutoRevive));
    }
    // Follows m_isSiegeWar alone, so the paid revive also shows when the siege table is empty and
    // the ordinary wait above was chosen.
    if (plaf::GameObject* paid = m_guildwarRevive.Get())
        if (paid->ActiveSelf() != m_isSiegeWar) paid->SetActive(m_isSiegeWar);
    CodeShare::AnimationForm::OnOpen();
    // InitBaseData goes first because InitLabel prints the m_waitSeconds it sets. The tick starts
    // after the counters have their first values.
    InitBaseData();
    InitSituRevive();
    InitSafeRevive();
    InitLabel();
    InvokeRepeating("DecreaseTime", 1, 1, [this] { DecreaseTime(); });
    Dirty(false);
}

void qir_ReliveForm::OnClose() {
    CodeShare::AnimationForm::OnClose();
    // Without a name this drops every pending call of the form, the automatic revive included, so
    // none fires after closing.
    CancelInvoke();
}

void qir_ReliveForm::OnDisabled() {
    CodeShare::AnimationForm::OnDisabled();
    CancelInvoke("DecreaseTime");
}

void qir_ReliveForm::OnReset() {
    CodeShare::AnimationForm::OnReset();
    if (IsClosed()) return;
    // The order matters: ResetSituReviveInfo can bring the wait to 0, the value on which
    // ResetSafeReviveInfo changes its text.
    ResetSituReviveInfo();
    ResetSafeReviveInfo();
    SetText(m_countdownToRelive, Text(kTextCountdown, {FormatArg(m_waitSeconds)}));
}

bool qir_ReliveForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickSafeRevive") OnClickSafeRevive();
    else if (message == "OnClickInSituRevive") OnClickInSituRevive();
    else if (message == "OnClickGuildwarRelive") OnClickGuildwarRelive();
    else if (message == "AcceptRevive") AcceptRevive();
    else return false;
    return true;
}

const MapSpecial* qir_ReliveForm::Special() const {
    return AskHook<const MapSpecial*>(ReliveHooks::Get().MapSpecialRow, nullptr);
}

bool qir_ReliveForm::MapAllows(ReviveType type) const {
    const MapSpecial* special = Special();
    // A map without a special row allows no revive type at all.
    if (!special) return false;
    const auto& allowed = special->allow_revive_type;
    return std::find(allowed.begin(), allowed.end(), static_cast<uint32_t>(type)) != allowed.end();
}

// --- the choices ---

void qir_ReliveForm::OnClickSafeRevive() {
    IsMustClose(true);
    // The list order is the preference and the break keeps it to one request. A map that allows
    // BackMap and MainCity sends BackMap, value 2. SafeClose runs even when no type matched.
    for (ReviveType type : {ReviveType::Graveyard, ReviveType::BackMap, ReviveType::MainCity}) {
        if (!MapAllows(type)) continue;
        if (GameSession* session = Game()) session->SendPlayerRevive(static_cast<int8_t>(type));
        break;
    }
    SafeClose();
}

void qir_ReliveForm::OnClickGuildwarRelive() {
    // Compares against the price SiegeWarDead stored. The widening to int64_t keeps the comparison
    // signed, and an equal balance is enough.
    if (Hero::Instance().GetCheque(m_costType) >= static_cast<int64_t>(m_costNum)) {
        SendGuildwarRelive();
        return;
    }
    PromptBoxMgr::PopPromtpBubblingBox(Text(kTextNotEnough, {FormatArg(DataManager::GetChequeTypeName(m_costType))}),
                                       true);
}

void qir_ReliveForm::SendGuildwarRelive() {
    if (GameSession* session = Game()) session->SendSiegeWarRevive();
}

void qir_ReliveForm::OnClickInSituRevive() {
    // Repeats the lock of the button, because the press can also come in through ReceiveUiMessage.
    if (m_graveWaitSecond > 0) return;
    // Private is tried first and is sent without a cost question, even if the map allows InSitu
    // too.
    if (MapAllows(ReviveType::Private)) {
        if (GameSession* session = Game()) session->SendPlayerPrivateRevive();
        return;
    }
    if (!MapAllows(ReviveType::InSitu)) return;
    const auto [type, count] = GetReviveCost();
    MessageManager::Instance().PopMsgBox(
        Text(kTextInSituAsk, {FormatArg(DataManager::GetCostTypeName(type)), FormatArg(count)}), Text(kTextConfirm),
        [](MessageBox*) {
            if (GameSession* session = Game()) session->SendPlayerRevive(static_cast<int8_t>(ReviveType::InSitu));
        },
        Text(kTextCancel), [](MessageBox*) {}, nullptr, nullptr, true, true);
}

void qir_ReliveForm::AcceptRevive() {
    if (GameSession* session = Game()) session->SendPlayerAcceptRevive();
}

void qir_ReliveForm::SiegeWarDead() {
    const uint64_t deaths = AskHook<uint32_t>(ReliveHooks::Get().SiegeWarDieCount, 0u);
    // Caps the count at the number of rows. With keys 1 to 3, five deaths give k = 3 and the third
    // row, while no deaths give k = 0 and key 1 as the nearest.
    const uint64_t k = std::min<uint64_t>(deaths, m_siegeWarDictionaryCount);
    // The row of that count, else the nearest one (a count of 0 uses the first).
    const GuildwarRelive* row = nullptr;
    uint64_t best = UINT64_MAX;
    for (const auto& [key, entry] : m_guildwarReliveDictionary) {
        // Subtracts the smaller from the larger because the values are unsigned and would wrap
        // below zero. On a tie the strict comparison keeps the lower key, as the map is walked in
        // ascending order.
        const uint64_t distance = key > k ? key - k : k - key;
        if (entry && distance < best) {
            best = distance;
            row = entry;
        }
    }
    if (!row) return;
    Invoke("OnClickSafeRevive", static_cast<float>(row->relivetime), [this] { OnClickSafeRevive(); });
    SetText(m_panelLabel, Text(kTextSiegeWar, {FormatArg(row->costnum), FormatArg(DataManager::GetChequeTypeName(row->costtype))}));
    // Kept for OnClickGuildwarRelive, which checks the balance against this type and amount.
    m_costType = row->costtype;
    m_costNum = row->costnum;
}

// Picks the first option the hero can pay. If none is payable it falls back to the last option, or
// to the first when the last has type 0. With (23, 1) and (2, 50), an empty bag and too little of
// type 2, the result is (2, 50).
std::pair<uint32_t, uint32_t> qir_ReliveForm::GetReviveCost() const {
    const MapSpecial* special = Special();
    if (!special) return {0, 0};
    const auto& types = special->rune_type_revive;
    const auto& counts = special->rune_num_revive;
    // Types and counts are parallel lists, so entries past the end of the shorter one have no
    // partner and are ignored.
    const size_t options = std::min(types.size(), counts.size());
    if (options == 0) return {0, 0};
    for (size_t i = 0; i < options; ++i)
        if (CanPay(types[i], counts[i])) return {types[i], counts[i]};
    if (types[options - 1] == 0) return {types[0], counts[0]};
    return {types[options - 1], counts[options - 1]};
}

// --- the buttons and texts ---

void qir_ReliveForm::InitBaseData() {
    const MapSpecial* special = Special();
    m_waitSeconds = special ? static_cast<int32_t>(special->time_auto_revive) : 0;
    m_isShowSafeRevive = MapAllows(ReviveType::Graveyard) || MapAllows(ReviveType::MainCity);
}

void qir_ReliveForm::InitSituRevive() {
    if (plaf::Button* button = m_situRevive.Get()) {
        // Cleared first so that opening the form again does not stack a second handler and send
        // the request twice.
        button->onClick.clear();
        button->onClick.push_back([this] { OnClickInSituRevive(); });
    }
    SetButtonText(m_situRevive, Text(kTextInSitu));
    const MapSpecial* special = Special();
    // One more than the row asks: 3 seconds start the counter at 4. Without a row it starts at 1,
    // which holds the buttons until the first tick.
    m_graveWaitSecond = static_cast<int32_t>(special ? special->time_wait_revive : 0) + 1;
    EnableButton(m_situRevive, MapAllows(ReviveType::InSitu) || MapAllows(ReviveType::Private));
    ResetSituReviveInfo();
}

void qir_ReliveForm::ResetSituReviveInfo() {
    const bool allowed = MapAllows(ReviveType::InSitu) || MapAllows(ReviveType::Private);
    EnableButton(m_situRevive, allowed && m_graveWaitSecond < 1);
    if (!allowed) return;
    if (m_graveWaitSecond > 0) {
        SetButtonText(m_situRevive, Text(kTextInSitu) + "(" + std::to_string(m_graveWaitSecond) + ")");
    } else {
        // Turns the -1 mark back into 0, so the safe button's text is set again in the same
        // redraw.
        m_graveWaitSecond = 0;
        SetButtonText(m_situRevive, Text(kTextInSitu));
    }
}

void qir_ReliveForm::InitSafeRevive() {
    if (plaf::Button* button = m_safeRevive.Get()) {
        button->onClick.clear();
        button->onClick.push_back([this] { OnClickSafeRevive(); });
    }
    ShowSafeLabel(Text(kTextSafe));
    if (AskHook<uint32_t>(ReliveHooks::Get().MapInfoType, 0u) != kPhantomTemple) return;
    if (plaf::Button* button = m_safeRevive.Get()) SetReviveWait(*button, kPhantomTempleWait);
    ShowSafeLabel(Text(kTextSafe) + "(" + std::to_string(kPhantomTempleWait) + ")");
    // One call per second, each with its own name and its own captured number. With 5 seconds the
    // calls show 4, 3, 2 and 1, and the fifth shows the plain text.
    for (int32_t passed = 1; passed <= kPhantomTempleWait; ++passed) {
        const int32_t left = kPhantomTempleWait - passed;
        Invoke("SafeReviveWait" + std::to_string(passed), static_cast<float>(passed), [this, left] {
            ShowSafeLabel(left > 0 ? Text(kTextSafe) + "(" + std::to_string(left) + ")" : Text(kTextSafe));
        });
    }
}

void qir_ReliveForm::ShowSafeLabel(const std::string& text) { SetButtonText(m_safeRevive, text); }

void qir_ReliveForm::SetReviveWait(plaf::Button& btn, float waitTime) {
    btn.isEnabled = false;
    SetGrey(btn, true);
    // The delayed call holds a Ref instead of the raw pointer, so it can find out that the button
    // is gone and do nothing.
    plaf::Ref<plaf::Button> button(&btn);
    Invoke("SetReviveWait", waitTime, [button] {
        plaf::Button* b = button.Get();
        if (!b) return;
        SetGrey(*b, false);
        b->isEnabled = true;
    });
}

void qir_ReliveForm::ResetSafeReviveInfo() {
    EnableButton(m_safeRevive, m_isShowSafeRevive && m_graveWaitSecond < 1);
    if (!m_isShowSafeRevive) return;
    if (m_graveWaitSecond > 0) {
        ShowSafeLabel(Text(kTextSafeWait, {FormatArg(m_graveWaitSecond)}));
    } else if (m_graveWaitSecond == 0) {
        // -1 records that the wait is over and the text is set, so a later redraw skips this
        // branch unless the counter was put back to 0.
        m_graveWaitSecond = -1;
        ShowSafeLabel(Text(kTextRevive));
    }
}

void qir_ReliveForm::InitLabel() {
    // A hero whose own name arrives as the killer gets the separate text for that case.
    const bool bySelf = m_killerName == Hero::Instance().Name();
    SetText(m_killBy, bySelf ? Text(kTextKilledBySelf) : Text(kTextKilledBy, {FormatArg(m_killerName)}));
    SetText(m_countdownToRelive, Text(kTextCountdown, {FormatArg(m_waitSeconds)}));
    const auto [type, count] = GetReviveCost();
    // Type 0 stands for no cost, so both the price label and its toggle are hidden.
    const bool shown = type != 0;
    if (plaf::Label* cost = m_autoCostToRelive.Get()) {
        cost->GetGameObject()->SetActive(shown);
        if (shown) cost->SetText(Text(kTextCost, {FormatArg(DataManager::GetCostTypeName(type)), FormatArg(count)}));
    }
    if (plaf::Toggle* toggle = m_tgCostToRelive.Get()) toggle->GetGameObject()->SetActive(shown);
}

void qir_ReliveForm::DecreaseTime() {
    // Cancelling does not end this call. With 2 seconds the ticks leave 1 and then 0, and the
    // third stops the repetition but still runs OnTimer once.
    if (m_waitSeconds <= 0) CancelInvoke("DecreaseTime");
    OnTimer();
}

void qir_ReliveForm::OnTimer() {
    // Both counters stop at 0 here; the -1 of m_graveWaitSecond is set by ResetSafeReviveInfo.
    if (m_waitSeconds > 0) --m_waitSeconds;
    if (m_graveWaitSecond > 0) --m_graveWaitSecond;
    Dirty(false);
}
