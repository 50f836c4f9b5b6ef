// The element-soul windows and cells, registered under their template names.
#pragma once

namespace SoulWindows {
void Register();
void Unregister();
} // namespace SoulWindows
