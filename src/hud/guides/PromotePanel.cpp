/*
 * Folds a list of methods out and in with scale tweens, guarded by isAnimating from the start of a
 * tween to its finish event. Button messages enter through ReceiveUiMessage, which leads to
 * OpenAnim or CloseAnim; picking a method also closes the list. Refreshes come from OnReset and
 * from opening, and both go through RefreshContent, which folds everything away while a map is
 * current.
 */
#include "hud/guides/PromotePanel.h"

#include <algorithm>

#include "app/MPEventArgs.h"
#include "app/MPETypes.h"
#include "data/DataIcons.h"
#include "data/DataManager.h"
#include "data/ports/GameStatePort.h"
#include "hud/HudHooks.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/RedDotManager.h"

namespace {

using plaf::SetActive;

} // namespace

void yurk_PromoteItemSlot::OnReset() {
    UIItemSlot::OnReset();
    // Data of another kind, or none, leaves mItemData null and the slot's widgets as they were.
    // OnSelectMethod relies on that null.
    mItemData = std::dynamic_pointer_cast<PromoteMethod>(nItemData);
    if (!mItemData) return;
    if (plaf::Sprite* icon = sprIcon.Get()) DataIcons::GetIconPath(mItemData->nIconId, icon, true);
    if (plaf::Label* name = lblName.Get()) name->SetText(DataManager::GetTextById(mItemData->nNameId));
    if (plaf::GameObject* dot = gbRedDot.Get()) dot->SetActive(RedDotManager::Instance().CheckNode(mItemData->nCondintion));
}

void PromotePanel::OnFirstFrame() {
    SetActive(gbContent, false);
    SetActive(gbPromoteBtn, false);
    if (CodeShare::UIItemGrid* grid = gridMethodList.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectMethod(slot); };
}

void PromotePanel::OnMPEventHandler(const MPEventArgs& args) {
    // A panel that is not active in the hierarchy ignores red-dot changes; OpenAnim refreshes the
    // content again when the list is unfolded.
    if (args.Type == MPETypes::RED_DOT_UPDATE && GetGameObject()->ActiveInHierarchy()) Dirty(false);
}

void PromotePanel::OnReset() {
    MPEventHandleDirtyNode::OnReset();
    RefreshContent();
}

void PromotePanel::RefreshContent() {
    if (AskHook<const MapInfo*>(GameStatePort::Get().CurrentMapInfo, nullptr)) {
        SetActive(gbPromoteBtn, false);
        SetActive(gbContent, false);
        // Hiding the content can stop a running tween before its finish event, so the flag is
        // cleared here too; otherwise the toggle would go on ignoring taps.
        isAnimating = false;
        return;
    }
    RefreshPromoteMethod();
}

void PromotePanel::RefreshPromoteMethod() {
    if (CodeShare::UIItemGrid* grid = gridMethodList.Get()) {
        CodeShare::UIItemDataList& list = grid->InitDataProvider();
        grid->DataProvider(&list);
        if (plaf::Widget* bg = sprBg.Get()) {
            // The background grows with the list up to four rows: with cells 80 high, two rows
            // give 182, and six rows give 342, the same as four.
            const int rows = std::min(static_cast<int>(list.size()), kMaxShownRows);
            bg->height = static_cast<int>(grid->cellHeight * static_cast<float>(rows) + kListBorder);
        }
    }
    SetActive(gbPromoteBtn, false);
    SetActive(gbRedPoint, false);
}

void PromotePanel::OnClickShowContent() {
    // A tap during a tween is dropped, not queued.
    if (isAnimating) return;
    const plaf::GameObject* content = gbContent.Get();
    if (content && content->ActiveSelf()) CloseAnim();
    else OpenAnim();
}

void PromotePanel::OpenAnim() {
    isAnimating = true;
    SetActive(gbContent, true);
    RefreshContent();
    plaf::GameObject* content = gbContent.Get();
    if (!content) return;
    if (CodeShare::UIItemGrid* grid = gridMethodList.Get()) grid->ResetScrollViewPosition();
    // Starting from the folded scale makes each opening run the whole way from 0.1 to 1, whatever
    // scale the content was left at.
    content->GetTransform().SetLocalScale(baseScale);
    plaf::TweenScale* tween = plaf::TweenScale::Begin(content, kFoldSeconds, {1, 1, 1});
    tween->method = plaf::Tweener::Method::EaseInOut;
    // The tween may outlast the panel, so the callback holds a Ref and tests it instead of using
    // this.
    plaf::Ref<PromotePanel> self(this);
    tween->onFinished = {[self] {
        if (PromotePanel* panel = self.Get()) panel->FinishOpenEvent();
    }};
}

void PromotePanel::CloseAnim() {
    // A folded list has nothing to fold; its tween would never run and the toggle would stay
    // blocked (the list's binding reports an empty selection while it is hidden).
    plaf::GameObject* content = gbContent.Get();
    if (!content || !content->ActiveInHierarchy()) return;
    isAnimating = true;
    content->GetTransform().SetLocalScale({1, 1, 1});
    plaf::TweenScale* tween = plaf::TweenScale::Begin(content, kFoldSeconds, baseScale);
    tween->method = plaf::Tweener::Method::EaseInOut;
    plaf::Ref<PromotePanel> self(this);
    tween->onFinished = {[self] {
        if (PromotePanel* panel = self.Get()) panel->FinishCloseEvent();
    }};
}

void PromotePanel::FinishCloseEvent() {
    // The content is hidden only after the shrink has ended; doing it in CloseAnim would cut the
    // animation off.
    SetActive(gbContent, false);
    isAnimating = false;
}

void PromotePanel::OnSelectMethod(CodeShare::UIItemSlot* slot) {
    auto* cell = dynamic_cast<yurk_PromoteItemSlot*>(slot);
    // An empty selection gives a null method and closes the list like an ordinary pick. Only a
    // method with jump source 814 leaves it open.
    const PromoteMethod* method = cell ? cell->mItemData.get() : nullptr;
    if (method && method->nJunpSource == kStayOpenJumpSource) return;
    CloseAnim();
}

void PromotePanel::OnClickCombatPromote() {
    RunHook(HudHooks::Get().ClearDeathMark);
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushForm("tazo_PlayerScoreForm", nullptr);
}

// Handlers are found by message name, so a new button needs its own branch here; an unknown name
// returns false.
bool PromotePanel::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickShowContent") OnClickShowContent();
    else if (message == "OnClickCombatPromote") OnClickCombatPromote();
    else return false;
    return true;
}
