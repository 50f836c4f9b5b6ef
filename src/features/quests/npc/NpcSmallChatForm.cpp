/*
 * Fills the window from the function's first branch text, then fits background and scroll area to
 * the label's height. Sizing runs only after the text was shown, since it reads that height.
 */
#include "features/quests/npc/NpcSmallChatForm.h"

#include <algorithm>

#include "app/GameTools.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"

namespace {
constexpr int kTextMargin = 270;    // background height over the text's
constexpr int kScrollMargin = 258;  // background height over the scroll area's
} // namespace

void NpcSmallChatForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    NpcFunctionForm::SetupArg(p);
    if (p) ReadNpcArgs(p->mArg0, p->mArg1, p->mArg2);
}

void NpcSmallChatForm::OnOpen() {
    NpcFunctionForm::OnOpen();
    if (ShowBranchText(contentLbl, npcFunc, 0)) SizeToText();
}

void NpcSmallChatForm::SizeToText() {
    const plaf::Label* text = contentLbl.Get();
    // A text 300 high gives a background of 570 and a scroll area of 312; a missing label counts
    // as 0 and gives 460.
    const int h = std::clamp((text ? text->height : 0) + kTextMargin, kMinHeight, kMaxHeight);
    if (plaf::Sprite* bg = m_bg.Get()) bg->height = h;
    if (plaf::Widget* area = m_scrollSize.Get()) area->height = h - kScrollMargin;
    plaf::ScrollView* view = m_scrollView.Get();
    if (!view) return;
    // The maximum is reached from a text height of 630.
    view->contentPivot = h == kMaxHeight ? plaf::UiPivot::Top : plaf::UiPivot::Center;
    // The reset runs later, when the view may be gone, so a Ref is captured and checked again.
    plaf::Ref<plaf::ScrollView> later(view);
    GameTools::WaitOneFarmeDo(
        [later] {
            if (plaf::ScrollView* v = later.Get()) v->ResetPosition();
        },
        2);
}
