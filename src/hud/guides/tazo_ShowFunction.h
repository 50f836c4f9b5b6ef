// The preview of the next game function (kind 220), opened by the main screen's next-function
// panel: the start animator found under its holder, then the idle effect restarted. A tap
// closes it at once; an unlock also closes itself after 10 s.
#pragma once

#include "hud/guides/FunctionShowForm.h"
#include "platform/Animator.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/UIModelView.h"

class tazo_ShowFunction : public FunctionShowForm {
public:
    plaf::Ref<plaf::Animator> mStartAnim;
    plaf::Ref<plaf::TextureWidget> functionlock;
    plaf::Ref<plaf::TextureWidget> mUITexture;
    plaf::Ref<plaf::Label> functionName;
    plaf::Ref<UIModelView> mUIModel;
    plaf::Ref<plaf::Label> m_label;

    void OnOpen() override;
    void OnClose() override;
    void OnClickClose() override { IsMustClose(true); }

private:
    plaf::Task BeginShowInfo();
};
