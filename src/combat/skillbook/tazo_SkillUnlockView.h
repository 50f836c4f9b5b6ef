// The full skill unlock show: the opening effect plays, the content fades in, and the hero
// model casts the spell over and over. A tap once the content shows, or the auto-close
// 10 s after opening, starts closing: the background hides and the window leaves its stack.
#pragma once

#include "combat/skillbook/SkillUnlockShow.h"
#include "platform/LegacyAnimation.h"

namespace plaf {
class Panel;
}

class tazo_SkillUnlockView : public SkillUnlockShow {
public:
    plaf::Ref<plaf::Animation> mStartAnim;  // found under the opening effect
    plaf::Ref<plaf::Panel> pContent;
    bool bClosing = false;

    void OnOpen() override;
    void OnClose() override;
    void OnClickClose() override;

protected:
    bool IsClosing() const override { return bClosing; }

private:
    plaf::Task ShowRoutine();
};
