// The show of a game function just unlocked (or a preview of it), kind 220: the start
// animation, then the idle effect and the content fading in. An unlock closes itself 10 s
// after opening; a tap closes it only once the content has faded in (a preview at once).
#pragma once

#include "hud/guides/FunctionShowForm.h"
#include "platform/LegacyAnimation.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

class tazo_ShowFunctionUnlock : public FunctionShowForm {
public:
    plaf::Ref<plaf::Animation> mStartAnim;
    plaf::Ref<plaf::Panel> pContent;
    plaf::Ref<plaf::Label> lblName;
    plaf::Ref<plaf::Label> functionName;
    plaf::Ref<plaf::GameObject> gbInfoRoot1;
    plaf::Ref<plaf::GameObject> gbInfoRoot2;

    void OnOpen() override;
    void OnClose() override;
    void OnClickClose() override;

private:
    plaf::Task BeginShowInfo();
};
