// Grows an object from nothing to a target width (and depth) over a set time, once, from
// its first frame; the height stays 1.
#pragma once

#include "platform/Component.h"

namespace CodeShare {

class WarningScale : public plaf::Component {
public:
    float m_duration = 1;
    float m_targetXScale = 1;
    float m_targetZScale = 1;
    bool m_onlyX = false;
    float m_startTime = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace CodeShare
