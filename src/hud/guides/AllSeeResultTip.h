// A kill banner: the killer's and the defeated player's names and a kill-count picture. It
// slides in on its tween, stays for the given time and slides out, then parks out of sight.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

class AllSeeResultTip : public plaf::Component {
public:
    static constexpr const char* kReverseCall = "PlayTweenReverse";

    plaf::Ref<plaf::Sprite> _killNum;
    plaf::Ref<plaf::Label> _killerName;
    plaf::Ref<plaf::Label> _killedName;
    std::function<void()> _tweenFinished;  // run once the banner has left
    float _ShowTime = 0;
    plaf::Ref<plaf::Tweener> _tween;

    void Initialize(const std::string& killerName, const std::string& killedName, int32_t killNum, float showTime);

protected:
    void OnCreated() override;

private:
    void FindTween();
    void SetContent();
    void PlayTweenReverse();
    void OnFinished();
};
