/*
 * Runs a countdown window from the frame callback. SetupArg takes the quest id and the auto-close
 * flag, OnReset looks up the quest log for that id, and OnFrame advances two separate timers, one
 * for closing and one for redrawing the text. The log pointer is borrowed from the hero's quest
 * storage, so it has to be checked against the storage before each use.
 */
#include "features/quests/yurk_QuestLimitTimeView.h"

#include <any>

#include "app/AppGame.h"
#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "platform/ui/RefSetters.h"
#include "ui/FormParamter.h"
#include "world/Hero.h"

namespace {

constexpr uint64_t kRemainText = 400200462;

// Without a game object the step is 0, so both timers stand still.
float RealStep() {
    const AppGame* game = AppGame::Instance();
    return game ? game->RealDeltaTime(false) : 0.0f;
}

} // namespace

void yurk_QuestLimitTimeView::SetupArg(const CodeShare::FormParamterPtr& p) {
    AnimationForm::SetupArg(p);
    if (!p) return;
    // The pointer form of any_cast gives null on another type instead of throwing. The id may come
    // as unsigned or as int; anything else sets it to 0, which OnReset treats as no quest.
    if (const auto* id = std::any_cast<uint32_t>(&p->mArg0)) nQuestId = *id;
    else if (const auto* n = std::any_cast<int>(&p->mArg0)) nQuestId = static_cast<uint32_t>(*n);
    else nQuestId = 0;
    // An argument of another type leaves autoClose as it was.
    if (const auto* flag = std::any_cast<int32_t>(&p->mArg1)) autoClose = *flag == 1;
}

void yurk_QuestLimitTimeView::OnOpen() {
    AnimationForm::OnOpen();
    m_autoCloseAcc = 0;
}

void yurk_QuestLimitTimeView::OnReset() {
    AnimationForm::OnReset();
    const QuestStorage* storage = Hero::Instance().GetQuestStorage();
    mQuestLog = storage && nQuestId != 0 ? storage->GetQuestLogByEntry(nQuestId) : nullptr;
}

void yurk_QuestLimitTimeView::OnClickClose() { IsMustClose(true); }

void yurk_QuestLimitTimeView::OnClickToQuest() {
    IsMustClose(true);
    Hero::Instance().TrackQuestByType(static_cast<uint32_t>(QuestClass::MainLine));
}

void yurk_QuestLimitTimeView::OnFrame() {
    AnimationForm::OnFrame();
    if (IsClosed()) return;
    const float step = RealStep();
    if (autoClose) {
        m_autoCloseAcc += step;
        if (m_autoCloseAcc >= AutoCloseDuration) {
            OnClickClose();
            return;
        }
    }
    m_acc += step;
    if (m_acc < m_interval) return;
    // Subtracting keeps the surplus, so the redraws do not drift: at 1.02 the next second starts
    // from 0.02.
    m_acc -= m_interval;
    // The bound log is looked up again: the storage may have dropped it since the redraw.
    const QuestStorage* storage = Hero::Instance().GetQuestStorage();
    // Compares the pointers without reading through the old one, which may no longer point to a
    // live log.
    if (mQuestLog && (!storage || storage->GetQuestLogByEntry(nQuestId) != mQuestLog)) mQuestLog = nullptr;
    const int64_t remaining = mQuestLog ? mQuestLog->GetQuestProp().questExpireTime - AppTime::RealServerTime() : -1;
    // Exactly 0 seconds left is still drawn; the window closes below that. The check also keeps a
    // negative value out of the unsigned cast below.
    if (!mQuestLog || remaining < 0) {
        CodeShare::Form::SafeClose(this, true);
        return;
    }
    plaf::SetText(lblDesc2, StringBuilderManager::FormatArgsOrKeep(
                                DataManager::GetTextById(kRemainText),
                                {GameTools::GetRemainTimeByTimeStamp(static_cast<uint32_t>(remaining), 1, "D2")},
                                "Quest limit time"));
}

bool yurk_QuestLimitTimeView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickClose") OnClickClose();
    else if (message == "OnClickToQuest") OnClickToQuest();
    else return false;
    return true;
}
