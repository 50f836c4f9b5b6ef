// The lighter skill unlock show, on a state-machine animator: after one second the icon fades
// in and the hero model casts the spell over and over. The close button closes it at once;
// 10 s after opening it asks its stack to close it. Closing releases the model view.
#pragma once

#include "combat/skillbook/SkillUnlockShow.h"
#include "platform/Animator.h"

class tazo_SkillUnlock : public SkillUnlockShow {
public:
    plaf::Ref<plaf::Animator> mStartAnim;  // found under the opening effect

    void OnOpen() override;
    void OnClose() override;
    void OnClickClose() override;

protected:
    void OnAutoCloseTime() override { IsMustClose(true); }

private:
    plaf::Task ShowRoutine();
};
