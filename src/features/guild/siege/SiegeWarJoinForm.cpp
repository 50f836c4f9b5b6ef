/*
 * Runs the siege window's three tabs from the state SiegeWarMgr keeps: it asks the server for
 * fresh state, draws at once from what the manager holds, and draws again when a siege event
 * arrives. The first tab turns the current stage and its tblGuildWar rows into dates and a
 * count-down that OnFrame advances; the other two cover sign-up, logo hand-in and giving up, and
 * the list of guilds. Clicks arrive by name through ReceiveUiMessage. OnOpen has to load g_Data
 * before it builds the item or counts logos, because the logo's type comes from g_Data.
 */
#include "features/guild/siege/SiegeWarJoinForm.h"

#include <chrono>

#include "app/CTimeZoneMgr.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SiegeRows.h"
#include "features/guild/SiegeWarMgr.h"
#include "features/guild/records/Gang.h"
#include "features/guild/siege/SiegeHooks.h"
#include "features/guild/siege/SiegeTime.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "hud/PromptBoxMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {

using JoinStatus = SiegeWarMgr::ActvtStatus;

// Text id of the name that means nobody holds the city; JoinHasOccupier compares the manager's
// holder name with it.
constexpr uint32_t kJoinNoneText = 867;
constexpr int32_t kJoinSignUpLevel = 200;
// Position in g_Data of the member count a guild needs before it can sign up.
constexpr uint32_t kJoinMembersIndex = 4;
constexpr int kJoinBattleMinutes = 35;
// A next stage on weekday 4 is dated in the following week, not in the current one.
constexpr int kJoinFollowingThursday = 4;
constexpr uint32_t kJoinFirstRow = 1, kJoinSecondRow = 2;
constexpr int kJoinHandInHour = 5;
// Either way at most four names are listed: the holder and three guilds, or four guilds when the
// city has no holder.
constexpr size_t kJoinAttackersWithOccupier = 3, kJoinParticipantsWithoutOccupier = 4;

std::string JoinText(uint32_t id) { return DataManager::GetText4UI(id); }
void JoinPrompt(const std::string& text) { PromptBoxMgr::PopPromtpBubblingBox(text, true); }

const GuildWar* WarRow(uint32_t stage) { return DBMgr::Instance().tblGuildWar->GetEntry(stage); }
// A missing row gives weekday 0 and a zero time. Weekday 0 is what RefreshCastellanInfo takes for
// Sunday when it dates the current and the next stage.
int WarWeekday(const GuildWar* row) { return row ? static_cast<int>(row->weekday) : 0; }
TimeSpan WarTimeOf(const GuildWar* row) { return row ? siegetime::StageTime(row->stagetime) : TimeSpan{}; }

Gang* JoinGang() { return Hero::Instance().m_gang.get(); }
// 0 means that the hero has no guild. OnClickEnrollFor relies on this to refuse before it reads
// the gang's members through a pointer that may be null.
uint32_t JoinGuildId() { return JoinGang() ? JoinGang()->m_selfGangId() : 0; }
// Title 0 is the leader's. Without a gang the answer is false, so the leader's buttons stay
// hidden.
bool IsJoinLeader() { return JoinGang() && JoinGang()->m_selfGangTitle == 0; }

JoinStatus JoinStage() { return SiegeWarMgr::Instance().m_status; }
bool JoinHasOccupier() { return SiegeWarMgr::Instance().m_oldGuildName != JoinText(kJoinNoneText); }

// Rebuilds the list without the own guild and assigns it afterwards, so the map is not changed
// while the loop walks it. Nothing is sent from here; telling the server is up to the caller.
void RemoveJoinGuild() {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    const uint32_t own = JoinGuildId();
    decltype(siege.dataList) kept;
    for (const auto& [guild, slot] : siege.dataList)
        if (guild != own) kept.Set(guild, slot);
    siege.dataList = kept;
}

} // namespace

void SiegeWarJoinForm::OnOpen() {
    SiegeWarMgr::Instance().SendGetSiegeWarCurInfo();
    // The wait before UpdateTime may ask again counts from this request.
    mLastRequery = plaf::Time::RealtimeSinceStartup();
    CodeShare::Form::OnOpen();
    Init();
    OnClickCastellanInfo();
    // Shown and hidden once, so that the panel exists before the first battle info.
    RunHook(SiegeHooks::Get().TouchTaskPanel);
    // From here on LogoType() gives the real type; with fewer than three values it gives 0. The
    // item made below exists only for its quality and its tips, and the bag is counted last
    // because that step needs both.
    g_Data = DataManager::GetGlobalValueU32Vals(global_value_Id::GuildWarInfo);
    if (plaf::Sprite* icon = spr.Get()) DataManager::GetItemIconPath(LogoType(), icon, true);
    item = Item::FakeFromItemTypeID(LogoType(), 1, 0);
    IdentifyingFunc();
}

void SiegeWarJoinForm::Init() {
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    plaf::SetText(castellanLab, siege.m_masterInfo.m_CharacterName);
    plaf::SetText(allianceLab, siege.m_oldGuildName);
}

// Shows one page and one tab mark and hides the other two of each. The choice compares addresses,
// so callers must pass the form's own members; a copy would match nothing and hide everything. The
// hint of an earlier refusal is cleared as well.
void SiegeWarJoinForm::ShowTab(const plaf::Ref<plaf::GameObject>& page, const plaf::Ref<plaf::GameObject>& mark) {
    plaf::SetText(bottomHint, "");
    for (const auto* other : {&goCastellanInfo, &goApply, &goApplyInfo}) plaf::SetActive(*other, other == &page);
    for (const auto* other : {&selectedCastellanInfo, &selectedApply, &selectedApplyInfo}) plaf::SetActive(*other, other == &mark);
}

void SiegeWarJoinForm::OnClickCastellanInfo() {
    isCastellanInfoView = true;
    ShowTab(goCastellanInfo, selectedCastellanInfo);
    RefreshCastellanInfo();
}

void SiegeWarJoinForm::OnClickApply() {
    SiegeWarMgr::Instance().SendGetSiegeWarCurInfo();
    isCastellanInfoView = false;
    ShowTab(goApply, selectedApply);
    RefreshApply();
}

void SiegeWarJoinForm::OnClickApplyInfo() {
    SiegeWarMgr::Instance().SendGetSiegeWarCurInfo();
    isCastellanInfoView = false;
    ShowTab(goApplyInfo, selectedApplyInfo);
    RefreshApplyInfo();
}

// Draws the first tab for the current stage and sets nextDataTime, the moment UpdateTime counts
// down to. In the None and Stop stages it shows only the truce panel and leaves the rows and dates
// as they were.
void SiegeWarJoinForm::RefreshCastellanInfo() {
    const JoinStatus stage = JoinStage();
    if (stage == JoinStatus::None || stage == JoinStatus::Stop) {
        plaf::SetActive(truce, true);
        plaf::SetActive(notTruce, false);
        return;
    }
    const auto current = static_cast<uint32_t>(stage);
    pastWarData = WarRow(stage == JoinStatus::SignTime ? kJoinFirstRow : current - 1);
    guildWarData = WarRow(current);
    // The battle's count-down runs to its own end, so while Playing the battle row itself is taken
    // and the battle's length is added further down.
    guildWarNextData = WarRow(stage == JoinStatus::Playing ? siegetime::kBattleStageRow : current + 1);
    guildWarLastData = WarRow(siegetime::kBattleStageRow);
    const DateTime now = CTimeZoneMgr::curTime();
    const DateTime today = now.Date();
    // Sunday comes as 0 and is made 7, so that weeks run from Monday to Sunday. Left at 0, day(7)
    // on a Sunday would give the Sunday a week later.
    curWeek = now.DayOfWeek() == 0 ? 7 : now.DayOfWeek();
    plaf::SetActive(truce, false);
    plaf::SetActive(notTruce, true);

    // Date of a weekday in the current week, with values above 7 reaching into the next one. On a
    // Wednesday (3), day(7) is today + 4, this Sunday, and day(11) is today + 8, Thursday of next
    // week.
    auto day = [&](int weekday) { return today + std::chrono::days(weekday - curWeek); };
    const DateTime sunday = day(7);
    const int nextWeekday = WarWeekday(guildWarNextData);
    const DateTime nextDay = nextWeekday == kJoinFollowingThursday ? day(7 + kJoinFollowingThursday) : day(nextWeekday);
    const int currentWeekday = WarWeekday(guildWarData);
    const DateTime currentDay = currentWeekday == 0 ? sunday : day(currentWeekday);
    nextDataTime = (nextWeekday == 0 ? sunday : nextDay) + WarTimeOf(guildWarNextData);
    // Moves the target from the battle's start to its end: a start at 20:00 is counted down to
    // 20:35.
    if (stage == JoinStatus::Playing) nextDataTime += std::chrono::minutes(kJoinBattleMinutes);
    const std::string battleStart = (sunday + WarTimeOf(guildWarLastData)).ToString();

    switch (stage) {
    case JoinStatus::Publish:
    case JoinStatus::Prepare:
    case JoinStatus::Playing: {
        plaf::SetActive(p1, false);
        plaf::SetActive(p2, true);
        const SiegeWarMgr& siege = SiegeWarMgr::Instance();
        std::string names;
        size_t limit = kJoinParticipantsWithoutOccupier;
        // The holder is named first and apart from the list, as OnClickEnrollFor refuses the
        // holding guild's sign-up.
        if (JoinHasOccupier()) {
            names = siege.m_oldGuildName + "\n";
            limit = kJoinAttackersWithOccupier;
        }
        size_t taken = 0;
        // Takes guilds in the list's own order until the limit. With a limit of 3 the entries at
        // taken 0, 1 and 2 are added and the fourth ends the loop.
        for (const auto& [guild, slot] : siege.dataList) {
            if (taken++ == limit) break;
            names += slot->name + "\n";
        }
        plaf::SetText(hintLab, names);
        plaf::SetText(startTimeLab, battleStart);
        break;
    }
    case JoinStatus::Statistics: {
        plaf::SetActive(p1, true);
        plaf::SetActive(p2, false);
        // This stage shows the dates of rows 1 and 2, whatever its own row and the next one say.
        const GuildWar* first = WarRow(kJoinFirstRow);
        const GuildWar* second = WarRow(kJoinSecondRow);
        plaf::SetText(startTime, (day(WarWeekday(first)) + WarTimeOf(first)).ToString());
        plaf::SetText(endTime, (day(WarWeekday(second)) + WarTimeOf(second)).ToString());
        plaf::SetText(startTimeLab, battleStart);
        break;
    }
    case JoinStatus::SignTime:
        plaf::SetActive(p1, true);
        plaf::SetActive(p2, false);
        plaf::SetText(startTime, (currentDay + WarTimeOf(guildWarData)).ToString());
        plaf::SetText(endTime, (nextDay + WarTimeOf(guildWarNextData)).ToString());
        plaf::SetText(startTimeLab, battleStart);
        break;
    default:
        break;
    }
}

// Counts the logo items in the bag over all their stacks, so stacks of 20 and 15 give 35, and
// rebuilds playerItems. OnClickMasterSubmit uses both results without looking at the bag again, so
// this has to run after bag changes that should count. Without a storage the count is 0.
void SiegeWarJoinForm::IdentifyingFunc() {
    if (plaf::Sprite* quality = spr_Quality.Get()) quality->spriteName.clear();
    playerItems.clear();
    uint32_t total = 0;
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (const ItemStorage::Cells* cells = storage ? storage->GetItems(ItemSlotType::ItemSlotBagType) : nullptr) {
        for (const auto& cell : *cells) {
            if (!cell) continue;
            const uint32_t type = cell->GetItemTypeID();
            if (type == LogoType()) total += cell->GetItemCount();
            // An emplace leaves an existing key alone, so the first cell of each type is kept.
            playerItems.emplace(type, cell);
        }
    }
    mLogoCount = total;
    plaf::SetText(count, std::to_string(total));
    if (plaf::Sprite* quality = spr_Quality.Get(); quality && item) quality->spriteName = DataManager::GetQualitySpriteName(item->GetQuality());
}

void SiegeWarJoinForm::OnFrame() {
    CodeShare::Form::OnFrame();
    // The count-down label is refreshed only while the first tab is chosen.
    if (isCastellanInfoView) UpdateTime();
}

// Writes the time left until nextDataTime, which RefreshCastellanInfo must have set for the
// current stage. The range check relies on the order of the stage values, from SignTime up to
// Playing.
void SiegeWarJoinForm::UpdateTime() {
    const JoinStatus stage = JoinStage();
    if (stage < JoinStatus::SignTime || stage > JoinStatus::Playing) return;
    const TimeSpan remaining = nextDataTime - CTimeZoneMgr::curTime();
    if (remaining > TimeSpan{}) {
        plaf::SetText(nextStageTimeLab, siegetime::SpanText(remaining));
        return;
    }
    plaf::SetText(nextStageTimeLab, "00:00:00");
    // After the battle's end the label stays at zero and no new state is asked for from here.
    if (stage == JoinStatus::Playing) return;
    // The server has not moved on yet: ask again, though not on every frame.
    const double now = plaf::Time::RealtimeSinceStartup();
    if (now - mLastRequery < kRequeryEverySeconds) return;
    mLastRequery = now;
    // Opening again sends the request and redraws the first tab, which is the one already shown,
    // since OnFrame calls this method only there.
    OnOpen();
}

void SiegeWarJoinForm::Refuse(const std::string& text) {
    plaf::SetText(bottomHint, text);
    JoinPrompt(text);
}

// Signs the own guild up during SignTime and otherwise tells why it can't. The checks run in order
// and the first that fails gives the message: level (199 is refused, 200 passes), having a guild,
// enough members, and not being the holder. If g_Data has no member count, the minimum is 0 and
// that check passes.
void SiegeWarJoinForm::OnClickEnrollFor() {
    SiegeWarMgr& siege = SiegeWarMgr::Instance();
    switch (JoinStage()) {
    case JoinStatus::SignTime: {
        const Gang* gang = JoinGang();
        const uint32_t members = g_Data.size() > kJoinMembersIndex ? g_Data[kJoinMembersIndex] : 0;
        if (Hero::Instance().Level() < kJoinSignUpLevel) Refuse(JoinText(16036));
        else if (JoinGuildId() == 0) Refuse(JoinText(16056));
        else if (gang->m_factionMembers.size() < members) Refuse(StringBuilderManager::Format(JoinText(16037), members));
        else if (JoinGuildId() == siege.m_oldGuild) Refuse(JoinText(16072));
        else {
            // The message appears on sending, without waiting for the server. The button and its
            // panel are hidden against a second click until RefreshApply sets them again from the
            // manager's list.
            JoinPrompt(JoinText(16039));
            siege.SendSignUpSiegeWar();
            siege.SendGetSiegeWarCurInfo();
            plaf::SetActive(btnEnrollFor, false);
            plaf::SetActive(notApply, false);
        }
        break;
    }
    case JoinStatus::None: Refuse(JoinText(16035)); break;
    case JoinStatus::Prepare: Refuse(JoinText(16052)); break;
    case JoinStatus::Publish: Refuse(JoinText(16054)); break;
    default: Refuse(JoinText(16040)); break;
    }
}

// Hands in the logos counted by the last IdentifyingFunc. Only stages not refused above reach the
// hand-in, among them SignTime and Statistics up to 05:00.
void SiegeWarJoinForm::OnClickMasterSubmit() {
    const JoinStatus stage = JoinStage();
    const DateTime now = CTimeZoneMgr::curTime();
    // Compared with 05:00 of the current day: at exactly 05:00:00 the hand-in still goes through,
    // any later moment is refused.
    if (stage == JoinStatus::Statistics && now > now.Date() + std::chrono::hours(kJoinHandInHour)) JoinPrompt(JoinText(16074));
    else if (stage == JoinStatus::Publish) JoinPrompt(JoinText(16064));
    else if (stage == JoinStatus::Prepare) JoinPrompt(JoinText(16065));
    else if (stage == JoinStatus::Playing) JoinPrompt(JoinText(16066));
    else if (stage == JoinStatus::None || stage == JoinStatus::Stop) JoinPrompt(JoinText(16069));
    else if (playerItems.count(LogoType()) > 0) {
        JoinPrompt(JoinText(16041));
        SiegeWarMgr::Instance().SendSubmitLogo(mLogoCount);
        // Asks for the siege state again and redraws the tab, which also recounts the bag if the
        // guild is signed up.
        OnClickApply();
    } else {
        JoinPrompt(JoinText(16055));
        OnClickApply();
    }
}

// Gives up the sign-up, depending on the stage: Publish asks for confirmation first, Prepare and
// Playing refuse, and the remaining stages send the give-up at once.
void SiegeWarJoinForm::OnClickExit() {
    switch (JoinStage()) {
    case JoinStatus::Publish:
        // Taken off the local list only: the next info message brings the server's list back.
        if (!mPublishGiveUp) mPublishGiveUp = [](MessageBox*) { RemoveJoinGuild(); };
        // The stored callback captures nothing, so it works on the manager's list without needing
        // this form.
        MessageManager::Instance().PopMsgBox(JoinText(16051), JoinText(883), mPublishGiveUp, JoinText(2225), nullptr, nullptr, nullptr,
                                             true, true);
        break;
    case JoinStatus::Prepare: JoinPrompt(JoinText(16053)); break;
    case JoinStatus::Playing: JoinPrompt(JoinText(16063)); break;
    default:
        JoinPrompt(JoinText(16042));
        SiegeWarMgr::Instance().SendGiveUpSiegeWar();
        // Removed locally before the tab is drawn, so the guild is gone from the list without
        // waiting for the server's answer.
        RemoveJoinGuild();
        OnClickApplyInfo();
        break;
    }
}

void SiegeWarJoinForm::OnClickItem() {
    if (!item) return;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowItemTips(item, CodeShare::TipsOpenType::None);
}

// Chooses between the signed-up and the not-signed-up panel by whether the manager's list holds
// the own guild. The hand-in and sign-up buttons are shown to the leader only, which is where that
// limit is applied; the click methods don't check it.
void SiegeWarJoinForm::RefreshApply() {
    const bool signedUp = SiegeWarMgr::Instance().dataList.Contains(JoinGuildId());
    plaf::SetActive(notApply, !signedUp);
    plaf::SetActive(applied, signedUp);
    if (signedUp) {
        plaf::SetActive(btnMasterSubmit, IsJoinLeader());
        IdentifyingFunc();
    } else {
        plaf::SetActive(btnEnrollFor, IsJoinLeader());
    }
}

// Copies the slot pointers from the manager's map into the form's own list, which the grid is
// given. The grid is set for an empty list too, so that it follows the last guild's removal.
void SiegeWarJoinForm::RefreshApplyInfo() {
    const SiegeWarMgr& siege = SiegeWarMgr::Instance();
    dataList.clear();
    if (!siege.dataList.empty()) {
        plaf::SetActive(zeroAllianceLab, false);
        for (const auto& [guild, slot] : siege.dataList) dataList.push_back(slot);
        // Giving up is offered only to the leader of a guild that is in the list, and not in the
        // None stage.
        plaf::SetActive(btnExit, IsJoinLeader() && siege.dataList.Contains(JoinGuildId()) && JoinStage() != JoinStatus::None);
    } else {
        plaf::SetActive(zeroAllianceLab, true);
        plaf::SetActive(btnExit, false);
    }
    if (CodeShare::UIItemGrid* grid = allianceGrid.Get()) grid->DataProvider(&dataList);
}

void SiegeWarJoinForm::OnMPEventHandler(const MPEventArgs& args) {
    CodeShare::Form::OnMPEventHandler(args);
    if (args.Type == MPETypes::SiegeRefreshName) {
        // All tabs are redrawn, shown or not. The Refresh methods are used because the OnClick
        // ones would switch tabs, and those of the sign-up and list tabs would also send another
        // request for each event.
        Init();
        RefreshCastellanInfo();
        RefreshApplyInfo();
        RefreshApply();
    } else if (args.Type == MPETypes::SiegeRefreshOldName) {
        Init();
        RefreshCastellanInfo();
    }
}

// Maps the names sent by the window's controls to methods; they must match exactly. False tells
// the caller that the message was not handled here.
bool SiegeWarJoinForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickCastellanInfo") OnClickCastellanInfo();
    else if (message == "OnClickApply") OnClickApply();
    else if (message == "OnClickApplyInfo") OnClickApplyInfo();
    else if (message == "OnClickEnrollFor") OnClickEnrollFor();
    else if (message == "OnClickMasterSubmit") OnClickMasterSubmit();
    else if (message == "OnClickExit") OnClickExit();
    else if (message == "OnClickItem") OnClickItem();
    else if (message == "OnClickClose") SafeClose();
    else return false;
    return true;
}

// Binds the form's references to fields by name, so a renamed member can keep its string, while a
// changed string no longer matches data that uses the old one.
void SiegeWarJoinForm::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<SiegeWarJoinForm>("SiegeWarJoinForm");
    CodeShare::FormFields(b);
    b.Field("castellanLab", &SiegeWarJoinForm::castellanLab)
        .Field("allianceLab", &SiegeWarJoinForm::allianceLab)
        .Field("allianceGrid", &SiegeWarJoinForm::allianceGrid)
        .Field("hintLab", &SiegeWarJoinForm::hintLab)
        .Field("startTimeLab", &SiegeWarJoinForm::startTimeLab)
        .Field("nextStageTimeLab", &SiegeWarJoinForm::nextStageTimeLab)
        .Field("startTime", &SiegeWarJoinForm::startTime)
        .Field("endTime", &SiegeWarJoinForm::endTime)
        .Field("count", &SiegeWarJoinForm::count)
        .Field("spr", &SiegeWarJoinForm::spr)
        .Field("spr_Quality", &SiegeWarJoinForm::spr_Quality)
        .Field("bottomHint", &SiegeWarJoinForm::bottomHint)
        .Field("goCastellanInfo", &SiegeWarJoinForm::goCastellanInfo)
        .Field("goApply", &SiegeWarJoinForm::goApply)
        .Field("goApplyInfo", &SiegeWarJoinForm::goApplyInfo)
        .Field("selectedCastellanInfo", &SiegeWarJoinForm::selectedCastellanInfo)
        .Field("selectedApply", &SiegeWarJoinForm::selectedApply)
        .Field("selectedApplyInfo", &SiegeWarJoinForm::selectedApplyInfo)
        .Field("truce", &SiegeWarJoinForm::truce)
        .Field("notTruce", &SiegeWarJoinForm::notTruce)
        .Field("p1", &SiegeWarJoinForm::p1)
        .Field("p2", &SiegeWarJoinForm::p2)
        .Field("zeroAllianceLab", &SiegeWarJoinForm::zeroAllianceLab)
        .Field("notApply", &SiegeWarJoinForm::notApply)
        .Field("applied", &SiegeWarJoinForm::applied)
        .Field("btnExit", &SiegeWarJoinForm::btnExit)
        .Field("btnEnrollFor", &SiegeWarJoinForm::btnEnrollFor)
        .Field("btnMasterSubmit", &SiegeWarJoinForm::btnMasterSubmit);
}
