// The long-lived quality controller made at start-up: a quality level and three switches for
// the shaders and the post effects (rain, normal maps through the shader level of detail, the
// main camera's bloom). The scene set-up re-checks it after every scene load. Main thread only.
#pragma once

#include <cstdint>

#include "platform/Component.h"

class QualityController : public plaf::Component {
public:
    enum class QualityLevel : int32_t { QL_LOW = 0, QL_MIDDLE = 1, QL_HIGH = 2 };

    static constexpr int kNormalMapLOD = 300;
    static constexpr int kNoNormalMapLOD = 200;

    // The controller, or null before the start-up makes one (and after it is destroyed).
    static QualityController* Instance();

    // Settable per object.
    QualityLevel qualityLevel = QualityLevel::QL_MIDDLE;

    void SetQuality(QualityLevel level);
    QualityLevel GetQuality() const { return qualityLevel; }
    // What a level changes beyond the three switches is not settled yet.
    void OnQulityChanged() {}
    void OnValidate() { OnQulityChanged(); }
    // The global keyword "ENABLE_RAIN".
    void SetUseRainEffect(bool use);
    // The highest shader level of detail: 300 with normal maps, 200 without.
    void SetUseNormalMap(bool use);
    // The main camera's bloom pass, when it has one.
    void SetUseBloom(bool use);
    void SetScreenScale() {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
