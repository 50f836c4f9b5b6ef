// The eidolon hub, its pages and its cells as window-template classes.
#pragma once

namespace EidolonWindows {
void Register();
void Unregister();
} // namespace EidolonWindows
