// The compose windows and the success-rate cell, registered with the component factory (the
// templates name them).
#pragma once

namespace ComposeWindows {
void Register();
} // namespace ComposeWindows
