// The item windows and cells of this folder, registered with the component factory (the
// templates name them).
#pragma once

namespace ItemWindows {
void Register();
} // namespace ItemWindows
