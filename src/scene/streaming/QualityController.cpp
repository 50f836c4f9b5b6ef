/*
 * Keeps the current controller in a file-level pointer and passes each switch straight on to the
 * shaders or the bloom pass. The switches store nothing here and do not depend on the quality
 * level.
 */
#include "scene/streaming/QualityController.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Shader.h"
#include "scene/posteffect/PostEffectBloom.h"

namespace {
QualityController* gQualityController = nullptr;
}

QualityController* QualityController::Instance() { return gQualityController; }

void QualityController::OnCreated() { gQualityController = this; }

void QualityController::OnDestroyed() {
    // Only the registered controller clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (gQualityController == this) gQualityController = nullptr;
}

void QualityController::SetQuality(QualityLevel level) {
    qualityLevel = level;
    OnQulityChanged();
}

void QualityController::SetUseRainEffect(bool use) {
    if (use)
        plaf::Shader::EnableKeyword("ENABLE_RAIN");
    else
        plaf::Shader::DisableKeyword("ENABLE_RAIN");
}

void QualityController::SetUseNormalMap(bool use) {
    plaf::Shader::SetGlobalMaximumLOD(use ? kNormalMapLOD : kNoNormalMapLOD);
}

void QualityController::SetUseBloom(bool use) {
    plaf::Camera* main = plaf::Camera::Main();
    // Without a main camera or a bloom pass the call does nothing.
    if (PostEffectBloom* bloom = main ? main->GetGameObject()->GetComponent<PostEffectBloom>() : nullptr)
        bloom->SetEnabled(use);
}
