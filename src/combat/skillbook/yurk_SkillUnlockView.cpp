/*
 * Shows the unlocked spell on opening, then closes the window after a timed wait.
 */
#include "combat/skillbook/yurk_SkillUnlockView.h"

#include "platform/ui/Widget.h"

void yurk_SkillUnlockView::OnOpen() {
    SkillUnlockForm::OnOpen();
    // Ends a timer left from an earlier opening, which could otherwise close this show early.
    StopAllTasks();
    if (!sprSkillIcons.empty()) ShowSpellInfo(sprSkillIcons.front().Get(), nullptr);
    StartTask("WaitAndClose", WaitAndClose());
}

plaf::Task yurk_SkillUnlockView::WaitAndClose() {
    co_await plaf::WaitSeconds(F_WAIT_SHOW_TIME);
    SafeClose();
}
