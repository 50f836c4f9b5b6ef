/*
 * Holds two sets of poses for a button and its panels, and either puts the objects at one set or
 * tweens them there. BeginTween flips isActive, starts the tweens, sends the begin message and
 * enables the component. OnFrame then watches the first panel's position tween, and when that has
 * ended it sends the message kept in curTweenFunction and disables the component.
 */
#include "ui/widgets/UIPositionTweener.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"

namespace CodeShare {

// Panels and poses are paired by index: with 3 panels and 2 poses, panels 0 and 1 are handled and
// panel 2 stays. Surplus poses are ignored without a warning, and references to objects that are
// gone are skipped.
void UIPositionTweener::ForEachPose(const TransStruct& button, const std::vector<TransStruct>& forms,
                                    const std::function<void(plaf::GameObject*, const TransStruct&)>& fn) {
    if (plaf::GameObject* b = m_Button.Get()) fn(b, button);
    if (forms.size() < m_Forms.size())
        plaf::Log::Warning("UIPositionTweener on \"" + GetGameObject()->Name() + "\": " + std::to_string(m_Forms.size()) +
                           " panels but " + std::to_string(forms.size()) + " poses; the extra panels stay");
    for (size_t i = 0; i < m_Forms.size() && i < forms.size(); ++i)
        if (plaf::GameObject* panel = m_Forms[i].Get()) fn(panel, forms[i]);
}

void UIPositionTweener::SetTrans(plaf::Transform& transform, const TransStruct& trans) {
    transform.SetLocalPosition(trans.pos);
    transform.SetLocalRotation(plaf::Euler(trans.rotation));
    transform.SetLocalScale(trans.scale);
}

UIPositionTweener::TransStruct UIPositionTweener::Capture(const plaf::Transform& t) {
    return {t.LocalPosition(), plaf::EulerAngles(t.LocalRotation()), t.LocalScale()};
}

void UIPositionTweener::OnFirstFrame() {
    if (isActive) SetStartPos();
    else SetEndPos();
    // At rest there is nothing to watch, so frame updates stay off until BeginTween.
    SetEnabled(false);
}

void UIPositionTweener::SetStartPos() {
    ForEachPose(m_BtnStartTrans, m_FormsStartTrans, [](plaf::GameObject* o, const TransStruct& t) { SetTrans(o->GetTransform(), t); });
}

void UIPositionTweener::SetEndPos() {
    ForEachPose(m_BtnEndTrans, m_FormsEndTrans, [](plaf::GameObject* o, const TransStruct& t) { SetTrans(o->GetTransform(), t); });
}

void UIPositionTweener::RefreshStartCoord() {
    if (plaf::GameObject* b = m_Button.Get()) m_BtnStartTrans = Capture(b->GetTransform());
    // The list is rebuilt at the panel count so that its indexes match m_Forms. A panel whose
    // object is gone gets an all-zero pose, scale included; a missing button keeps its former
    // pose.
    m_FormsStartTrans.assign(m_Forms.size(), TransStruct{});
    for (size_t i = 0; i < m_Forms.size(); ++i)
        if (plaf::GameObject* panel = m_Forms[i].Get()) m_FormsStartTrans[i] = Capture(panel->GetTransform());
}

void UIPositionTweener::RefreshEndCoord() {
    if (plaf::GameObject* b = m_Button.Get()) m_BtnEndTrans = Capture(b->GetTransform());
    m_FormsEndTrans.assign(m_Forms.size(), TransStruct{});
    for (size_t i = 0; i < m_Forms.size(); ++i)
        if (plaf::GameObject* panel = m_Forms[i].Get()) m_FormsEndTrans[i] = Capture(panel->GetTransform());
}

void UIPositionTweener::Send(const std::string& message) {
    // An empty name sends nothing, which makes each of the messages optional.
    if (m_Target && !message.empty()) plaf::SendUiMessage(m_Target.Get(), message, GetGameObject());
}

void UIPositionTweener::BeginTween(const std::string& fun) {
    bool was = isActive;
    // Flipped before the tweens start, so a call in mid-move already sees the new direction and
    // turns back. From true the objects go to the end poses, from false to the start poses.
    isActive = !was;
    auto tween = [this](plaf::GameObject* o, const TransStruct& t) { BeginTween(o, t); };
    if (was) {
        ForEachPose(m_BtnEndTrans, m_FormsEndTrans, tween);
        Send(m_ToEndBeginFunction);
        curTweenFunction = m_ToEndFunction;
    } else {
        ForEachPose(m_BtnStartTrans, m_FormsStartTrans, tween);
        // `fun` only replaces a begin message that is set: with m_toStartBeginFunction empty
        // nothing is sent, whatever the caller passes. On the way to the end poses `fun` is
        // ignored.
        if (!m_toStartBeginFunction.empty()) Send(fun.empty() ? m_toStartBeginFunction : fun);
        curTweenFunction = m_ToStartFunction;
    }
    SetEnabled(true);
}

void UIPositionTweener::BeginTween(plaf::GameObject* object, const TransStruct& dest) {
    if (!object) return;
    plaf::Tweener* moved = plaf::TweenPosition::Begin(object, duration, dest.pos);
    // This tween is the clock for the whole move; the rotation and scale tweens below get the same
    // duration.
    if (!m_Forms.empty() && object == m_Forms.front().Get()) mFirstPanelTween = plaf::Ref<plaf::Tweener>(moved);
    plaf::TweenRotation::Begin(object, duration, plaf::Euler(dest.rotation));
    plaf::TweenScale::Begin(object, duration, dest.scale);
}

void UIPositionTweener::OnFrame() {
    // Without panels there is no tween to watch, so no end message is sent.
    if (m_Forms.empty()) return;
    plaf::Tweener* first = mFirstPanelTween.Get();
    if (!first || first->Enabled()) return;
    Send(curTweenFunction);
    SetEnabled(false);
}

} // namespace CodeShare
