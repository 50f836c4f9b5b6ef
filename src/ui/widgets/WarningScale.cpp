#include "ui/widgets/WarningScale.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace CodeShare {

void WarningScale::OnFirstFrame() { m_startTime = static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

void WarningScale::OnFrame() {
    if (m_duration == 0) return;
    float now = static_cast<float>(plaf::Time::RealtimeSinceStartup());
    float t = std::min((now - m_startTime) / m_duration, 1.0f);
    GetTransform().SetLocalScale({m_targetXScale * t, 1, m_onlyX ? 1 : m_targetZScale * t});
}

} // namespace CodeShare
