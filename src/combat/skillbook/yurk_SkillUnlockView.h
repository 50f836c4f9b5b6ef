// The short skill unlock show: its template (with the shown spell's icon in the first icon
// sprite) stays for half a second, then the window closes itself.
#pragma once

#include <vector>

#include "combat/skillbook/SkillUnlockForm.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class Sprite;
class Widget;
}
namespace CodeShare {
class UIItemGrid;
}

class yurk_SkillUnlockView : public SkillUnlockForm {
public:
    plaf::Ref<CodeShare::UIItemGrid> mGrid;
    std::vector<plaf::Ref<plaf::Sprite>> sprSkillIcons;
    plaf::Ref<plaf::Widget> widBack;
    float F_WAIT_SHOW_TIME = 0.5f;
    float F_MOVE_SKILL_TIME = 0.5f;

    void OnOpen() override;

private:
    plaf::Task WaitAndClose();
};
