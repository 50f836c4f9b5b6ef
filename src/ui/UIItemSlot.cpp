/*
 * Switches a cell between its selected and unselected looks, redraws it by its index and passes
 * clicks up to the list that holds it. Awake puts the visuals into the unselected state and
 * prepares the scale tween that OnSelected and UnSelected later start and stop. A click arrives as
 * a UI message and goes to the grid or table on the parent object, which does the selecting. A
 * negative nIndex marks a cell without a place, and OnReset hides it.
 */
#include "ui/UIItemSlot.h"

#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"
#include "ui/UIItemGrid.h"
#include "ui/lists/UIItemSlotTable.h"

namespace CodeShare {

namespace {
constexpr float kFadeSeconds = 0.15f;
}

void UIItemSlot::Awake() {
    if (plaf::Widget* highlight = mSelectSprite.Get()) {
        plaf::GameObject* hgo = highlight->GetGameObject();
        plaf::TweenScale* existing = hgo->GetComponent<plaf::TweenScale>();
        if (SelectSpriteScaleStyle != ScaleSelectSpriteStyle::None) {
            // A tween that comes with the template keeps its own range and duration; only its
            // style is set further down.
            if (!existing) {
                // Adds 4 units to each dimension whatever the size: 40 by 80 gives the factors 1.1
                // and 1.05, so 44 by 84.
                float fx = highlight->width != 0 ? 1 + 4.0f / highlight->width : 1.05f;
                float fy = highlight->height != 0 ? 1 + 4.0f / highlight->height : 1.05f;
                // One zero dimension also drops the other's own factor: 0 by 40 scales evenly by
                // 1.05.
                if (highlight->width == 0 || highlight->height == 0) fx = fy = 1.05f;
                existing = hgo->AddComponent<plaf::TweenScale>();
                existing->from = {1, 1, 1};
                existing->to = {fx, fy, 1};
                existing->duration = 0.5f;
                existing->SetEnabled(false);
            }
            m_tweenScale = plaf::Ref<plaf::TweenScale>(existing);
        } else {
            if (existing) plaf::GameObject::DestroyImmediate(existing);
            m_tweenScale = {};
        }
        if (plaf::TweenScale* tween = m_tweenScale.Get()) {
            tween->style = SelectSpriteScaleStyle == ScaleSelectSpriteStyle::once       ? plaf::Tweener::Style::Once
                           : SelectSpriteScaleStyle == ScaleSelectSpriteStyle::PingPong ? plaf::Tweener::Style::PingPong
                                                                                         : plaf::Tweener::Style::Loop;
        }
        // ShowHighlight picks between object state and alpha by the same flag, so instantTween has
        // to keep its value after Awake.
        if (instantTween) hgo->SetActive(false);
        else highlight->SetAlpha(0);
    }
    if (plaf::GameObject* on = m_SelectOnObj.Get()) on->SetActive(false);
    if (plaf::GameObject* off = m_SelectOffObj.Get()) off->SetActive(true);
}

void UIItemSlot::IsSelected(bool value) {
    if (value) OnSelected();
    else UnSelected();
    // Stored last, so an override of OnSelected or UnSelected still reads the previous state.
    // Equal values are not filtered: setting true twice restarts the animation.
    m_isSelected = value;
}

void UIItemSlot::ShowHighlight(bool show) {
    plaf::Widget* highlight = mSelectSprite.Get();
    if (!highlight) return;
    if (instantTween) highlight->GetGameObject()->SetActive(show);
    else plaf::TweenAlpha::Begin(highlight->GetGameObject(), kFadeSeconds, show ? 1.0f : 0.0f);
}

void UIItemSlot::OnSelected() {
    if (plaf::TweenScale* tween = m_tweenScale.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
        // Rewinds so that a cell selected again starts its scaling from the beginning.
        tween->ResetToBeginning();
    }
    ShowHighlight(true);
    if (plaf::GameObject* on = m_SelectOnObj.Get()) on->SetActive(true);
    if (plaf::GameObject* off = m_SelectOffObj.Get()) off->SetActive(false);
}

void UIItemSlot::UnSelected() {
    if (plaf::TweenScale* tween = m_tweenScale.Get()) tween->SetEnabled(false);
    ShowHighlight(false);
    if (plaf::GameObject* on = m_SelectOnObj.Get()) on->SetActive(false);
    if (plaf::GameObject* off = m_SelectOffObj.Get()) off->SetActive(true);
}

void UIItemSlot::ShowAsLoneCell() {
    nIndex = 0;
    GetGameObject()->SetActive(true);
}

void UIItemSlot::OnReset() {
    if (nIndex < 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (plaf::GameObject* back = bk.Get(); back && nIndex % 2 == 1)
        if (auto* sprite = back->GetComponent<plaf::Sprite>()) sprite->SetAlpha(0.01f);
    RefreshRedDot();
}

void UIItemSlot::RefreshRedDot() {
    if (plaf::GameObject* dot = m_RedDotBaseObj.Get()) dot->SetActive(IsShowRedDot());
}

void UIItemSlot::OnClickItem() {
    plaf::GameObject* parent = GetGameObject()->Parent();
    if (!parent) return;
    // Only the direct parent is asked, grid before table, so a cell wrapped in a further object
    // ignores the click.
    if (auto* grid = parent->GetComponent<UIItemGrid>()) grid->SelectItemSlot(this);
    else if (auto* table = parent->GetComponent<UIItemSlotTable>()) table->SelectItemSlot(this);
}

bool UIItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message != "OnClickItem") return false;
    OnClickItem();
    return true;
}

} // namespace CodeShare
