/*
 * Plays the banner as one cycle on a single tween. Initialize fills the widgets, SetContent plays
 * forward and sets the named reverse call, PlayTweenReverse plays back, and OnFinished parks the
 * banner and reports. A new Initialize may come at any point of the cycle and starts it over.
 */
#include "hud/guides/AllSeeResultTip.h"

#include "platform/GameObject.h"

// The banner's tween, looked up on its object while none is kept.
void AllSeeResultTip::FindTween() {
    if (_tween) return;
    if (auto* tween = GetGameObject()->GetComponent<plaf::Tweener>()) _tween = plaf::Ref<plaf::Tweener>(tween);
}

void AllSeeResultTip::OnCreated() { FindTween(); }

void AllSeeResultTip::Initialize(const std::string& killerName, const std::string& killedName, int32_t killNum,
                                 float showTime) {
    FindTween();
    _ShowTime = showTime;
    if (plaf::Sprite* count = _killNum.Get()) count->spriteName = "Kill_" + std::to_string(killNum);
    if (plaf::Label* killer = _killerName.Get()) killer->SetText(killerName);
    if (plaf::Label* killed = _killedName.Get()) killed->SetText(killedName);
    SetContent();
}

void AllSeeResultTip::SetContent() {
    plaf::Tweener* tween = _tween.Get();
    if (!tween) return;
    // A banner that is sliding out still has its finish handler; left in place, it would park the
    // banner at the end of the new slide-in.
    tween->onFinished.clear();
    tween->PlayForward();
    CancelInvoke(kReverseCall);
    Invoke(kReverseCall, _ShowTime, [this] { PlayTweenReverse(); });
}

void AllSeeResultTip::PlayTweenReverse() {
    plaf::Tweener* tween = _tween.Get();
    if (!tween) return;
    tween->onFinished.clear();
    tween->PlayForward();
    // Added just before the reverse run, so that only the slide-out leads to OnFinished.
    tween->onFinished.push_back([this] { OnFinished(); });
    tween->PlayReverse();
}

void AllSeeResultTip::OnFinished() {
    GetTransform().SetLocalPosition({0, 500, 0});
    if (_tweenFinished) _tweenFinished();
}
