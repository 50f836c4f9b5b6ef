// Fills the application core's UI slots (AppHooks) with the window framework: the
// window manager's Init on the root's first frame and the main-stack queries.
#pragma once

namespace CodeShare {

void InstallUiAppHooks();

} // namespace CodeShare
