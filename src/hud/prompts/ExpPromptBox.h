// One experience line: it rises from `from` to `to`, then fades out; it counts as free once
// its label is transparent.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Widget.h"

class ExpPromptBox : public plaf::Component {
public:
    static constexpr float FADE_OUT_TIME = 0.5f;

    plaf::Ref<plaf::Label> lblText;
    float fDurationTime = 0;  // s until the line counts as free

    bool bIsShowing() const;
    void Begin(const std::string& text, float speed, const plaf::Vector3& from, const plaf::Vector3& to);
    void Reset();

protected:
    void OnFrame() override;
};
