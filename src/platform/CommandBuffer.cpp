/*
 * Replays the recorded steps in order, passing null for a texture freed since.
 */
#include "platform/CommandBuffer.h"

#include "platform/RenderTexture.h"
#include "platform/Shader.h"

namespace plaf {

void CommandBuffer::Execute() const {
    for (const Step& step : mSteps) Shader::SetGlobalTexture(step.property, step.texture.lock());
}

} // namespace plaf
