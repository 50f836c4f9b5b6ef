/*
 * Drives the popup from the reach queue in GameState with two named timers. An ACHIEVEMENT_REACH
 * event starts the repeating SetInfo timer, which takes one id per tick, and after the last id a
 * single delayed HideView takes over. HideView looks at the queue again and restarts the timer if
 * ids are waiting.
 */
#include "features/activities/views/AchievementTipsView.h"

#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "control/GameState.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/AchievementRows.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"

namespace {
constexpr float kShowSeconds = 2;
constexpr uint32_t kRewardText = 3401;
constexpr const char* kSetInfo = "SetInfo";
constexpr const char* kHideView = "HideView";
} // namespace

void zov_AchievementTipsView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // A running SetInfo timer reaches newly queued ids by itself, so a further event must not
    // start it again.
    if (args.Type != MPETypes::ACHIEVEMENT_REACH || IsInvoking(kSetInfo)) return;
    InvokeRepeating(kSetInfo, 0, kShowSeconds, [this] { SetInfo(); });
}

void zov_AchievementTipsView::SetInfo() {
    auto& queue = GameState::Instance().m_AchievementReachQueue;
    if (!queue.empty()) {
        m_id = queue.front();
        queue.pop_front();
        if (const achievement* row = DBMgr::Instance().tblAchievement->GetEntry(m_id)) {
            plaf::SetText(nameLbl, DataManager::GetAchievementAchievementTitle(row->id));
            if (!row->reward_num.empty())
                plaf::SetText(vauleLbl, DataManager::GetText4UI(kRewardText, {FormatArg(uint64_t{row->reward_num[0]})}));
            if (queue.empty()) {
                CancelInvoke(kSetInfo);
                Invoke(kHideView, kShowSeconds, [this] { HideView(); });
            }
            return;
        }
    }
    // Reached with an empty queue or an id the table lacks. If ids are still queued, HideView
    // restarts the timer, so one unknown id does not drop the rest.
    CancelInvoke(kSetInfo);
    HideView();
}

void zov_AchievementTipsView::HideView() {
    if (!GameState::Instance().m_AchievementReachQueue.empty()) {
        InvokeRepeating(kSetInfo, 0, kShowSeconds, [this] { SetInfo(); });
        return;
    }
    GetGameObject()->SetActive(false);
}
