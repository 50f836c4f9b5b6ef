#include "platform/RenderSettings.h"

namespace plaf {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() { Current() = RenderSettings{}; }

} // namespace plaf
