/*
 * Shows the queue place that the last LOGIN_PENDING event brought and a wait estimated from it. An
 * event rewrites both texts, while OnFrame rewrites only the time; as both work from m_pendingNum,
 * the estimate does not count down between events.
 */
#include "hud/LoginPendingBox.h"

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataNames.h"
#include "data/DataNumbers.h"
#include "net/GameSession.h"
#include "platform/Time.h"

void LoginPendingBox::OnMPEventHandler(const MPEventArgs& args) {
    AnimationForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::LOGIN_PENDING) return;
    // For this event type the UID field carries the place in the queue.
    m_pendingNum = static_cast<uint32_t>(args.UID);
    ShowCount();
    ShowTime();
}

void LoginPendingBox::OnFrame() {
    AnimationForm::OnFrame();
    // Unscaled time keeps the refresh at its pace when the game's time scale changes.
    m_lastUpdateTime += plaf::Time::UnscaledDeltaTime();
    if (m_lastUpdateTime <= 1.0f) return;
    m_lastUpdateTime = 0;
    ShowTime();
}

void LoginPendingBox::ShowCount() {
    if (plaf::Label* label = m_lblPendingCount.Get())
        label->SetText(StringBuilderManager::FormatArgs(DataNames::GetTextById(kPendingCountText), {FormatArg(m_pendingNum)}));
}

void LoginPendingBox::ShowTime() {
    plaf::Label* label = m_lblPendingTime.Get();
    if (!label) return;
    // Place 50 gives 25 seconds; place 12 gives the fixed 10.
    std::string remain = DataNumbers::GetRemainTime2(EstimateSeconds(m_pendingNum), "D2");
    label->SetText(StringBuilderManager::FormatArgs(DataNames::GetTextById(kPendingTimeText), {FormatArg(remain)}));
}

void LoginPendingBox::OnClickClose() {
    if (GameSession* session = GameSession::Instance()) session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    Form::SafeClose(GetFormType(), true, false);
}

bool LoginPendingBox::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickClose") return false;
    OnClickClose();
    return true;
}
