/*
 * Runs one tip cell from the ActivityTipsData that its item carries. OnReset takes the data,
 * OnFrame refreshes the time left or withdraws the tip, and the click handlers act on the same
 * data. Closing takes two steps: the first click only opens m_activityCloseView, and OnClickClose
 * there withdraws the tip just as OnFrame does.
 */
#include "features/activities/views/ActivityTipsSlot.h"

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/ServerValue.h"
#include "control/HeroController.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/SpawnRows.h"
#include "features/activities/ActivityTipsData.h"
#include "features/activities/ActivityTypes.h"
#include "frontend/settings/GameSetting.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kRedFortressJoinText = 15603;
constexpr uint32_t kJoinText = 14603;
constexpr uint32_t kCancelText = 800;
constexpr uint32_t kDontActivityPrompt = 3;  // MessageBox::DontPromptType::DONT_ACTIVITY_PROMPT
// Every bit but the lowest, the one for days, so 90000 seconds read as 25 hours rather than one
// day and one hour.
constexpr int32_t kAllButDays = ~1;

} // namespace

void ActivityTipsSlot::OnReset() {
    UIItemSlot::OnReset();
    m_data = GetItemData<ActivityTipsData>();
    // A cell without data gets an empty name, so the text of its previous item does not linger.
    if (plaf::Label* name = m_mapName.Get()) name->SetText(m_data ? m_data->m_mapName : std::string());
}

void ActivityTipsSlot::OnFrame() {
    UIItemSlot::OnFrame();
    if (!m_data) return;
    if (!m_data->IsNeedShow()) {
        m_data->SetCanShow(false, true);
        return;
    }
    const int64_t now = AppTime::RealServerTime();
    const auto end = static_cast<int64_t>(m_data->m_time);
    // From the end second on the last text stays; taking the tip away is left to the IsNeedShow
    // check above.
    if (now >= end) return;
    if (plaf::Label* time = m_time.Get())
        time->SetText(GameTools::GetTimeDesByTimeSpan(TimeSpanOfSeconds(SaturatingSub(end, now)), -1, kAllButDays, -1,
                                                      true, true));
}

void ActivityTipsSlot::OnClickGoActivityMap() {
    if (!m_data) return;
    const activity_prototype* row = DBMgr::Instance().tblActivityPrototype->GetEntry(m_data->m_activityProtoId);
    if (!row) return;
    // The NPC comes first, even for Red Fortress: its join box further down is reached only by a
    // row with no NPC.
    if (row->npcID != 0) {
        if (HeroController* controller = Hero::Instance().Controller()) controller->RunMoveToActivity(row->npcID, true);
        return;
    }
    if (row->id != static_cast<uint32_t>(VipServiceType::RedFortress)) {
        const MapTransmit* transmit = DBMgr::Instance().tblMapTransmit->GetEntry(row->mapID);
        const uint32_t here = AskHook(GameStatePort::Get().MAPID, 0u);
        // No request when the transmit row leads to the map the hero is already on. Without such a
        // row the request is still sent.
        if (transmit && transmit->toMapId == here) return;
        if (GameSession* session = GameSession::Instance()) session->SendTeleportDestination(row->mapID, true);
        return;
    }
    MessageManager::Instance().PopMsgBox(
        DataManager::GetText4UI(kRedFortressJoinText), DataManager::GetText4UI(kJoinText),
        [](MessageBox*) {
            // The session is looked up when the button is pressed, and the lambda captures
            // nothing, so it does not rely on this cell still existing.
            if (GameSession* session = GameSession::Instance()) session->SendRedFortressJoin();
        },
        DataManager::GetText4UI(kCancelText), nullptr, nullptr, nullptr, true, true);
}

void ActivityTipsSlot::OnClickCloseActivityTips() { plaf::SetActive(m_activityCloseView, true); }

void ActivityTipsSlot::OnClickCancel() { plaf::SetActive(m_activityCloseView, false); }

void ActivityTipsSlot::OnClickClose() {
    plaf::SetActive(m_activityCloseView, false);
    // The choice is stored only on this confirmed close; OnClickCancel leaves a ticked box without
    // effect.
    if (plaf::Toggle* toggle = m_notHint.Get(); toggle && toggle->Value())
        GameSetting::Instance().AddDontPrompt(kDontActivityPrompt);
    if (m_data) m_data->SetCanShow(false, true);
}

bool ActivityTipsSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickGoActivityMap") OnClickGoActivityMap();
    else if (message == "OnClickCloseActivityTips") OnClickCloseActivityTips();
    else if (message == "OnClickCancel") OnClickCancel();
    else if (message == "OnClickClose") OnClickClose();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
