/*
 * Both panels are redrawn from OnFrame: each frame compares the server's clock with stored end
 * times, writes the seconds left into labels, switches between a first and a second view and lays
 * the label table out again. Packet readers, the map event and the period setters only change
 * fields, and a later frame draws the result. The callback installed in Awake resizes the
 * background whenever the table is laid out. Each class publishes its live panel through a static
 * pointer, set in Awake and dropped in OnDestroyed.
 */
#include "features/activities/hosting/SpecialMapPanels.h"

#include <chrono>
#include <string>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "app/GameTools.h"
#include "app/MPEventArgs.h"
#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/activities/hosting/HostingRequests.h"
#include "features/guild/Team.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClassFields.h"
#include "world/Hero.h"

namespace {

constexpr int kBackgroundMargin = 35;
// Seconds. The leader's period is counted from the leader's own reading of the clock, the other
// one from g_time (see SetOneTime).
constexpr int64_t kJuYiPeriod = 600, kJuYiLeaderPeriod = 599;
constexpr uint32_t kDiceText = 6660;
// The shortest spacing of the panel's hosting-info requests.
constexpr std::chrono::seconds kInfoSpacing{5};

int64_t NowSeconds() { return AppTime::RealServerTime(); }
// A span of seconds with every unit, at most two shown, no zero units, in colon form.
std::string SpanText(int64_t seconds) {
    return GameTools::GetTimeDesByTimeSpan(TimeSpanOfSeconds(seconds), -1, -1, 2, false, true);
}
// The background follows the label table: its height + 35 at every layout.
void FollowTable(const plaf::Ref<plaf::Table>& table, const plaf::Ref<plaf::Sprite>& bg) {
    plaf::Table* t = table.Get();
    if (!t) return;
    // The callback keeps references, not raw pointers, and looks both objects up at each layout,
    // so it does nothing once either is gone.
    t->onReposition = [table, bg] {
        plaf::Table* laid = table.Get();
        plaf::Sprite* sprite = bg.Get();
        if (!laid || !sprite) return;
        // Children without a Widget add nothing. Two widgets 20 and 30 high with padding.y 2 give
        // 24 + 34 = 58, so the background becomes 93 high.
        int height = 0;
        for (plaf::GameObject* child : laid->GetChildList())
            if (const auto* widget = child->GetComponent<plaf::Widget>()) height += widget->height + static_cast<int>(laid->padding.y) * 2;
        sprite->height = height + kBackgroundMargin;
    };
}
void Relayout(const plaf::Ref<plaf::Table>& table) {
    if (plaf::Table* t = table.Get()) t->Reposition();
}
} // namespace

// ---- Fairyland

zov_FairyLandTableView* zov_FairyLandTableView::instance = nullptr;

void zov_FairyLandTableView::Awake() {
    TableForm::Awake();
    instance = this;
    t_time = 0;
    PaperData();
    PaperData2();
    PaperDataBaiJU();
    FollowTable(m_lblTable, m_Bg);
}

void zov_FairyLandTableView::OnDestroyed() {
    // A newer panel may already have put itself here in its Awake; clearing without the test would
    // drop that one's pointer.
    if (instance == this) instance = nullptr;
    TableForm::OnDestroyed();
}

// OnFrame calls this on every frame while a time it needs is 0, so the two guards are what keeps
// the requests apart. With a reply after 1 s the next request waits for the 5 s spacing; with a
// reply after 7 s it goes out at the first call after that reply.
void zov_FairyLandTableView::PaperDataBaiJU() {
    const DateTime now = CTimeZoneMgr::curTime();
    if (mInfoPending || (mInfoSent != DateTime() && now - mInfoSent < kInfoSpacing)) return;
    mInfoSent = now;
    // Set before sending: a callback that ran inside the call would otherwise clear the mark first
    // and leave it set for good.
    mInfoPending = true;
    plaf::Ref<zov_FairyLandTableView> self(this);
    // The reply may come after the panel is gone, hence the reference. The mark is released
    // whatever the error code, so a failed request does not block later ones.
    const bool sent = HostingRequests::SendGetHostingTimeInfo([self](NetBuffer&, int32_t, bool) {
        if (zov_FairyLandTableView* view = self.Get()) view->mInfoPending = false;
    });
    if (!sent) mInfoPending = false;
}

// The valid hosting time is shown as a span: kept within what a TimeSpan holds.
void zov_FairyLandTableView::ReadPaperDataBaiJU(NetBuffer& packet) {
    // The first value has to be read before the loop, which takes all the rest. Only whole values
    // count: 28 readable bytes give the valid time and two added values, and the last 4 bytes stay
    // unread.
    ValidHostingTime =
        servervalue::SecondsWithinSpan(packet.Read<uint64_t>(), "SMSG_GET_HOSTING_TIME_INFO", "valid hosting time");
    while (packet.ReadableSize() >= 8) HostingTime += packet.Read<uint64_t>();
    Dirty(true);
}

void zov_FairyLandTableView::ReadPaperDataBaiJuEXP(uint64_t exp) {
    // The argument is a gain, not a total: 100 and then 50 show as 150.
    HostingEXP += exp;
    Dirty(true);
}

void zov_FairyLandTableView::showDesNotEnough() {
    // Either sign is enough: the hero's id is the creator's, or the map-use event has reached this
    // panel.
    const bool mine = WhoisCreate == Hero::Instance().Guid() || IsUsemyMap;
    plaf::SetActive(m_MySelfmap, mine);
    plaf::SetActive(m_DontSelfmap, !mine);
}

void zov_FairyLandTableView::OnClickTarget() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm("Zov_StoreTableForm", nullptr);
}

void zov_FairyLandTableView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EVENT_USE_FAIRYLANMAP) IsUsemyMap = true;
}

bool zov_FairyLandTableView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickTarget") return false;
    OnClickTarget();
    return true;
}

void zov_FairyLandTableView::OnFrame() {
    TableForm::OnFrame();
    const int64_t now = NowSeconds();
    const auto opening = static_cast<int64_t>(DataManager::GetGlobalValueValue(global_value_Id::dungeonsSecretPlaceUseTimes));
    // Both conditions can hold in one frame; the second request is then stopped by the guards in
    // PaperDataBaiJU. m_AllTime also returns to 0 when its countdown below runs out, which starts
    // the requests again.
    if (m_CreateTime == 0) {
        PaperData();
        PaperDataBaiJU();
    }
    if (m_AllTime == 0) {
        PaperData2();
        PaperDataBaiJU();
    }
    const auto created = static_cast<int64_t>(m_CreateTime);
    // With creation at 1000, an opening of 60 and a use time of 600, the first view shows 30 s at
    // 1030. At 1060 the second view takes over, and its close time of 1660 leaves 600 s.
    if (now - created < opening) {
        plaf::SetActive(Beginview, true);
        plaf::SetActive(Nextview, false);
        plaf::SetText(m_TimeDesc, SpanText(created + opening - now));
    } else {
        plaf::SetActive(Beginview, false);
        plaf::SetActive(Nextview, true);
        m_CopyCloseTime = m_CreateTime + m_UseTime + static_cast<uint64_t>(opening);
        plaf::SetText(m_Time1Desc, SpanText(static_cast<int64_t>(m_CopyCloseTime) - now));
        // Unlike the other countdowns this one runs on frame time, not on the server's clock. The
        // test for 0 matters because the counter is unsigned and would wrap to a huge value.
        if (m_AllTime != 0) {
            t_time += plaf::Time::DeltaTime();
            if (t_time >= 1.0f) {
                --m_AllTime;
                t_time = 0;
            }
        }
        // Zero does not go through SpanText, which shows no zero units.
        plaf::SetText(m_Time2Desc, m_AllTime == 0 ? std::string("0") : SpanText(static_cast<int64_t>(m_AllTime)));
        showDesNotEnough();
        // One zero among the three is enough to hide the hosting figures and show m_HostNotEnough
        // instead.
        const bool enough = ValidHostingTime != 0 && HostingTime != 0 && m_AllTime != 0;
        plaf::SetActive(m_EnoughDesc, enough);
        plaf::SetActive(m_NotEnoughDesc, false);
        plaf::SetActive(m_HostNotEnough, !enough);
        if (enough) {
            plaf::SetText(m_baijuTime, SpanText(static_cast<int64_t>(ValidHostingTime)));
            plaf::SetText(m_baijuEX, std::to_string(HostingEXP));
        }
        Relayout(m_lblTable);
    }
    Relayout(m_lblTable);
}

void zov_FairyLandTableView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<zov_FairyLandTableView>("zov_FairyLandTableView");
    CodeShare::TableFormFields(b);
    b.Field("Beginview", &zov_FairyLandTableView::Beginview)
        .Field("Nextview", &zov_FairyLandTableView::Nextview)
        .Field("m_MySelfmap", &zov_FairyLandTableView::m_MySelfmap)
        .Field("m_DontSelfmap", &zov_FairyLandTableView::m_DontSelfmap)
        .Field("m_TimeDesc", &zov_FairyLandTableView::m_TimeDesc)
        .Field("m_Time1Desc", &zov_FairyLandTableView::m_Time1Desc)
        .Field("m_Time2Desc", &zov_FairyLandTableView::m_Time2Desc)
        .Field("m_NotEnoughDesc", &zov_FairyLandTableView::m_NotEnoughDesc)
        .Field("m_EnoughDesc", &zov_FairyLandTableView::m_EnoughDesc)
        .Field("m_HostNotEnough", &zov_FairyLandTableView::m_HostNotEnough)
        .Field("m_baijuTime", &zov_FairyLandTableView::m_baijuTime)
        .Field("m_baijuEX", &zov_FairyLandTableView::m_baijuEX)
        .Field("m_Bg", &zov_FairyLandTableView::m_Bg)
        .Field("m_lblTable", &zov_FairyLandTableView::m_lblTable);
}

// ---- JuYi Hall

zov_JuYiTingTableView* zov_JuYiTingTableView::instance = nullptr;
int64_t zov_JuYiTingTableView::g_time = 0;

void zov_JuYiTingTableView::Awake() {
    TableForm::Awake();
    instance = this;
    FollowTable(m_lblTable, m_Bg);
    SetOneTime();
}

void zov_JuYiTingTableView::OnDestroyed() {
    if (instance == this) instance = nullptr;
    TableForm::OnDestroyed();
}

// Fixes the end of the first period once, so g_time must be set before the call; Awake already
// makes one. At 1000 a leader gets 1599, while anyone else, a hero without a team included, gets
// 1600 from a g_time of 1000.
void zov_JuYiTingTableView::SetOneTime() {
    time = 0;
    IsTimeOneGo = true;
    IsTimeTwoGo = false;
    const Team* team = Hero::Instance().m_Team;
    time = team && team->IsTeamLeader() ? NowSeconds() + kJuYiLeaderPeriod : g_time + kJuYiPeriod;
}

void zov_JuYiTingTableView::SetTwoTime(uint32_t dicepoint) {
    // The first countdown is switched off here because OnFrame tests the two flags independently
    // and would otherwise run both.
    IsTimeOneGo = false;
    IsTimeTwoGo = true;
    time2 = NowSeconds() + kJuYiPeriod;
    plaf::SetText(m_Point, std::to_string(dicepoint) + DataManager::GetText4UI(kDiceText));
}

void zov_JuYiTingTableView::OnFrame() {
    TableForm::OnFrame();
    const int64_t now = NowSeconds();
    if (IsTimeOneGo) {
        plaf::SetActive(BeginObj, true);
        plaf::SetActive(NextObj, false);
        // With an end of 1600 the label still shows 1 s at 1599, and at 1600 the flag drops. The
        // view is not hidden then: it stays with its last text until SetTwoTime starts the second
        // period. The second countdown ends the same way.
        if (time - now < 1) {
            IsTimeOneGo = false;
        } else {
            plaf::SetText(m_Time1, SpanText(time - now));
            Relayout(m_lblTable);
        }
    }
    if (IsTimeTwoGo) {
        plaf::SetActive(BeginObj, false);
        plaf::SetActive(NextObj, true);
        if (time2 - now > 0) {
            plaf::SetText(m_Time2, SpanText(time2 - now));
            Relayout(m_lblTable);
        } else {
            IsTimeTwoGo = false;
        }
    }
}

void zov_JuYiTingTableView::Register(plaf::ComponentFactory& factory) {
    auto b = factory.Register<zov_JuYiTingTableView>("zov_JuYiTingTableView");
    CodeShare::TableFormFields(b);
    b.Field("BeginObj", &zov_JuYiTingTableView::BeginObj)
        .Field("NextObj", &zov_JuYiTingTableView::NextObj)
        .Field("m_Time1", &zov_JuYiTingTableView::m_Time1)
        .Field("m_Time2", &zov_JuYiTingTableView::m_Time2)
        .Field("m_Point", &zov_JuYiTingTableView::m_Point)
        .Field("m_npcName", &zov_JuYiTingTableView::m_npcName)
        .Field("m_lblTable", &zov_JuYiTingTableView::m_lblTable)
        .Field("m_Bg", &zov_JuYiTingTableView::m_Bg);
}
